/*
 * Keeps an offset, Delta, into content of size Limit and holds it in step with up to two scroll
 * bars. The wheel and the bars' broadcasts lead to ScrollTo, while a new limit or size goes
 * through SetLimit; both clamp Delta, then update the bars and redraw. UpdatingBars marks
 * broadcasts caused by the scroller itself.
 */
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

// Content 100 wide in a view of 80 can shift by 20; content that fits cannot shift.
TPoint TScroller::MaxDelta() const {
  return {std::max(Limit.X - Size.X, 0), std::max(Limit.Y - Size.Y, 0)};
}

// The bars are set one after the other. Without the flag, the first one's broadcast would make
// ScrollTo read the old value of the second and undo half the move.
void TScroller::UpdateBars() {
  // The bars tell us of their new values; those are ours already.
  UpdatingBars = true;
  const TPoint max = MaxDelta();
  if (HScrollBar) HScrollBar->SetParams(Delta.X, 0, max.X, std::max(Size.X - 1, 1), 1);
  if (VScrollBar) VScrollBar->SetParams(Delta.Y, 0, max.Y, std::max(Size.Y - 1, 1), 1);
  UpdatingBars = false;
}

void TScroller::SetLimit(int x, int y) {
  Limit = {std::max(x, 0), std::max(y, 0)};
  const TPoint max = MaxDelta();
  Delta = {std::min(Delta.X, max.X), std::min(Delta.Y, max.Y)};
  UpdateBars();
  DrawView();
}

void TScroller::ScrollTo(int x, int y) {
  const TPoint max = MaxDelta();
  const TPoint next{std::clamp(x, 0, max.X), std::clamp(y, 0, max.Y)};
  if (next == Delta) return;
  Delta = next;
  UpdateBars();
  DrawView();
}

void TScroller::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  // The limit is unchanged, but the largest offset depends on the size, so Delta and the page
  // steps are worked out again.
  SetLimit(Limit.X, Limit.Y);
}

void TScroller::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfSelected)) DrawView();
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evMouseWheel) {
    ScrollTo(Delta.X, Delta.Y - event.Mouse.Wheel * WheelLines);
    ClearEvent(event);
  } else if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
             !UpdatingBars && event.Message.InfoPtr != nullptr &&
             (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar)) {
    // A direction without a bar keeps its present offset.
    ScrollTo(HScrollBar ? HScrollBar->Value : Delta.X, VScrollBar ? VScrollBar->Value : Delta.Y);
  }
}

}  // namespace tv
