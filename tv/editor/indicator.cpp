/*
 * Shows the cursor's line and column, counted from 1, over a stretch of frame line. SetValue and a
 * change of sfDragging trigger the redraw, and Draw works only from the stored Location, Modified
 * and the dragging state.
 */
#include "indicator.h"

#include <cstring>
#include <string>

namespace tv {

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { GrowMode = gfGrowLoY | gfGrowHiY; }

void TIndicator::Draw() {
  // Frame active and frame icons of the window.
  const bool dragging = GetState(sfDragging);
  const std::uint8_t color = MapColor(dragging ? 2 : 1);
  TDrawBuffer b(Size.X);
  b.MoveChar(0, dragging ? NormalFrame : DragFrame, color, Size.X);
  if (Modified) b.PutChar(0, ModifiedMark);
  std::string text(1, ' ');
  text += std::to_string(Location.Y + 1);
  text += ':';
  text += std::to_string(Location.X + 1);
  text += ' ';
  // The colon stays in column 8 while the numbers grow to both sides.
  const int colon = static_cast<int>(text.find(':'));
  int x = 8 - colon;
  if (x < 0) x = 0;
  b.MoveStr(x, text, color);
  WriteLine(0, 0, Size.X, 1, b);
}

const TPalette& TIndicator::GetPalette() const {
  static const TPalette palette("\x02\x03");
  return palette;
}

void TIndicator::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState == sfDragging) DrawView();
}

void TIndicator::SetValue(TPoint location, bool modified) {
  if (Location == location && Modified == modified) return;
  Location = location;
  Modified = modified;
  DrawView();
}

}  // namespace tv
