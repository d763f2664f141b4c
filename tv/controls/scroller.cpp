#include "scroller.h"

#include <algorithm>

namespace tv {

namespace {
const TPalette ScrollerPalette("\x06\x07");
}  // namespace

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
  Options |= ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
}

const TPalette& TScroller::GetPalette() const { return ScrollerPalette; }

TPoint TScroller::MaxDelta() const {
  return {std::max(Limit.x - Size.x, 0), std::max(Limit.y - Size.y, 0)};
}

void TScroller::UpdateBars() {
  // The bars tell us of their new values; those are ours already.
  UpdatingBars = true;
  const TPoint max = MaxDelta();
  if (HScrollBar) HScrollBar->SetParams(Delta.x, 0, max.x, std::max(Size.x - 1, 1), 1);
  if (VScrollBar) VScrollBar->SetParams(Delta.y, 0, max.y, std::max(Size.y - 1, 1), 1);
  UpdatingBars = false;
}

void TScroller::SetLimit(int x, int y) {
  Limit = {std::max(x, 0), std::max(y, 0)};
  const TPoint max = MaxDelta();
  Delta = {std::min(Delta.x, max.x), std::min(Delta.y, max.y)};
  UpdateBars();
  DrawView();
}

void TScroller::ScrollTo(int x, int y) {
  const TPoint max = MaxDelta();
  const TPoint next{std::clamp(x, 0, max.x), std::clamp(y, 0, max.y)};
  if (next == Delta) return;
  Delta = next;
  UpdateBars();
  DrawView();
}

void TScroller::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  SetLimit(Limit.x, Limit.y);
}

void TScroller::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfSelected)) DrawView();
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseWheel) {
    ScrollTo(Delta.x, Delta.y - event.mouse.wheel * WheelLines);
    ClearEvent(event);
  } else if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
             !UpdatingBars && event.message.infoPtr != nullptr &&
             (event.message.infoPtr == HScrollBar || event.message.infoPtr == VScrollBar)) {
    ScrollTo(HScrollBar ? HScrollBar->Value : Delta.x, VScrollBar ? VScrollBar->Value : Delta.y);
  }
}

}  // namespace tv
