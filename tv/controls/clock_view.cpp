/*
 * Draws the time as text and repaints only when that text changes. Update stores the new text and
 * Draw paints it, while KeepClear shows or hides the view after each change of bounds.
 */
#include "clock_view.h"

#include <algorithm>
#include <cstdio>

namespace tv {

namespace {

// Application palette entry 2: the menu bar's normal text.
const TPalette ClockPalette("\x02");

}  // namespace

std::string ClockText(const dos::DosDateTime& time) {
  char text[16];
  // The remainders bound each field, so the text fits the buffer whatever the time holds.
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.Hour % 100, time.Minute % 100,
                time.Second % 100);
  return text;
}

TClockView::TClockView(const TRect& bounds) : TView(bounds) { GrowMode = gfGrowLoX | gfGrowHiX; }

const TPalette& TClockView::GetPalette() const { return ClockPalette; }

void TClockView::Draw() {
  const std::uint8_t color = MapColor(1);
  TDrawBuffer b(std::max(Size.X, 1));
  b.MoveChar(0, ' ', color, Size.X);
  b.MoveStr(0, Text, color);
  WriteLine(0, 0, Size.X, 1, b);
}

void TClockView::KeepClear() {
  // Without a RoomFrom callback the visibility is left alone. If it returns 60, a clock starting
  // at column 60 shows and one at 59 hides.
  if (!RoomFrom) return;
  if (Origin.X >= RoomFrom())
    Show();
  else
    Hide();
}

void TClockView::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  KeepClear();
}

void TClockView::Update() {
  std::string now = ClockText(dos::CurrentClock().Now());
  if (now == Text) return;
  Text = std::move(now);
  DrawView();
}

}  // namespace tv
