/*
 * Paints the patterned background and manages the windows in front of it, cycling them on commands
 * and refitting them when the desktop changes size. The background is inserted first and so lies
 * at the back of the subview list, which runs from back to front; both commands rely on that
 * order.
 */
#include "desktop.h"

#include <algorithm>
#include <vector>

#include "draw_buffer.h"

namespace tv {

TBackground::TBackground(const TRect& bounds, std::uint8_t pattern)
    : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b(Size.X);
  b.MoveChar(0, Pattern, MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

const TPalette& TBackground::GetPalette() const {
  static const TPalette palette("\x01");
  return palette;
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  Background =
      static_cast<TBackground*>(Insert(std::make_unique<TBackground>(GetExtent(), DefaultPattern)));
}

void TDeskTop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmNext:
      // The current window goes to the back; the next one comes forward.
      if (Current && FindNext(false)) {
        // Remembered because SelectNext makes another view current.
        TView* back = Current;
        SelectNext(false);
        back->PutInFrontOf(Background);
      }
      ClearEvent(event);
      break;
    case cmPrev:
      if (Current && FindNext(true)) {
        TView* v = First();
        // The back-most window (just in front of the background) comes forward.
        TView* candidate = v ? NextOf(v) : nullptr;
        if (candidate && candidate != Current) candidate->Select();
      }
      ClearEvent(event);
      break;
    default: break;
  }
}

void TDeskTop::ChangeBounds(const TRect& bounds) {
  const TRect oldExtent = GetExtent();
  // Collected before the group resizes, since that call gives the subviews new bounds and the
  // comparison with the old extent would no longer hold.
  std::vector<TView*> filling;
  ForEach([&](TView* v) {
    if (v != Background && v->GetBounds() == oldExtent) filling.push_back(v);
  });
  TGroup::ChangeBounds(bounds);
  ForEach([&](TView* v) {
    if (v == Background) return;
    if (std::find(filling.begin(), filling.end(), v) != filling.end()) {
      v->ChangeBounds(GetExtent());
      return;
    }
    TRect r = v->GetBounds();
    // On a desktop 60 wide, a window from 50 to 70 gets dx = -10 and ends at 40 to 60.
    const int dx = r.B.X > Size.X ? Size.X - r.B.X : 0;
    const int dy = r.B.Y > Size.Y ? Size.Y - r.B.Y : 0;
    r.Move(dx, dy);
    // Done last so that the top left corner wins when a window is too large: 0 to 70 first moves
    // to -10 to 60, then back to 0 to 70.
    r.Move(r.A.X < 0 ? -r.A.X : 0, r.A.Y < 0 ? -r.A.Y : 0);
    if (r != v->GetBounds()) v->ChangeBounds(r);
  });
}

}  // namespace tv
