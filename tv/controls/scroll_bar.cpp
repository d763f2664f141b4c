/*
 * Maps a value range onto a row or column of cells and turns presses, wheel and keys into new
 * values. TrackMouse finds the part hit with PartAt and moves by ScrollStep, or follows the mouse
 * with ValueAt while the indicator is dragged. Changes of the value go through SetParams, which
 * clamps, stores, redraws and then tells the owner. A value that stays the same sends no
 * broadcast, so a view and its bar can update each other without going round for ever.
 */
#include "scroll_bar.h"

#include <algorithm>

#include "group.h"

namespace tv {

namespace {

// Page area, arrows, indicator.
const TPalette ScrollBarPalette("\x04\x05\x05");

constexpr std::uint8_t PageChar = 0xB1;
constexpr std::uint8_t IndicatorChar = 0xFE;
constexpr std::uint8_t UpArrowChar = 0x1E;
constexpr std::uint8_t DownArrowChar = 0x1F;
constexpr std::uint8_t LeftArrowChar = 0x11;
constexpr std::uint8_t RightArrowChar = 0x10;

// Lines a wheel notch scrolls.
constexpr int WheelLines = 3;

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // Vertical() needs the size set by the base class. The two edges across the bar move together,
  // so it keeps its thickness; a vertical bar that grew wider than one column would count as
  // horizontal.
  GrowMode = Vertical() ? std::uint8_t(gfGrowLoX | gfGrowHiX | gfGrowHiY)
                        : std::uint8_t(gfGrowLoY | gfGrowHiX | gfGrowHiY);
  EventMask |= evMouseWheel;
}

const TPalette& TScrollBar::GetPalette() const { return ScrollBarPalette; }

// Spreads the range over the cells between the arrows, rounded to the nearest. With length 10 and
// values 0 to 100 there are 7 steps: value 50 gives (350 + 50) / 100 + 1 = 5, value 100 gives 8.
// An empty range keeps the indicator in cell 1.
int TScrollBar::IndicatorPos() const {
  const int len = Length();
  if (len < 3 || MaxVal <= MinVal) return 1;
  const int track = len - 3;
  const long range = long(MaxVal) - MinVal;
  return int((long(Value - MinVal) * track + range / 2) / range) + 1;
}

// Reverses IndicatorPos up to rounding: with length 10 and values 0 to 100, cell 5 gives 403 / 7 =
// 57, whose indicator is again in cell 5. The end cells give exactly MinVal and MaxVal. A length
// of 3 has to leave early, as its track of 0 would be divided by.
int TScrollBar::ValueAt(int along) const {
  const int len = Length();
  if (len <= 3 || MaxVal <= MinVal || along <= 1) return MinVal;
  if (along >= len - 2) return MaxVal;
  const int track = len - 3;
  const long range = long(MaxVal) - MinVal;
  return MinVal + int((long(along - 1) * range + track / 2) / track);
}

// The vertical parts are numbered 4 above the horizontal ones, so sbPageLeft (2) becomes sbPageUp
// (6). The indicator has one number for both directions and skips the addition.
int TScrollBar::PartAt(int along) const {
  const int base = Vertical() ? sbUpArrow : sbLeftArrow;
  int part;
  if (along <= 0)
    part = sbLeftArrow;
  else if (along >= Length() - 1)
    part = sbRightArrow;
  else if (along == IndicatorPos())
    return sbIndicator;
  else
    part = along < IndicatorPos() ? sbPageLeft : sbPageRight;
  return base + part;
}

void TScrollBar::Draw() {
  const int len = Length();
  const std::uint8_t page = MapColor(1);
  const std::uint8_t arrows = MapColor(2);
  const std::uint8_t indicator = MapColor(3);
  TDrawBuffer b(std::max(len, 1));
  b.MoveChar(0, PageChar, page, len);
  if (len >= 2) {
    b.MoveChar(0, Vertical() ? UpArrowChar : LeftArrowChar, arrows, 1);
    b.MoveChar(len - 1, Vertical() ? DownArrowChar : RightArrowChar, arrows, 1);
  }
  if (len >= 3) b.MoveChar(IndicatorPos(), IndicatorChar, indicator, 1);
  if (Vertical()) {
    // The buffer holds the bar as one line, so a vertical bar is written cell by cell.
    for (int y = 0; y < len; ++y) WriteBuf(0, y, 1, 1, &b[y]);
  } else {
    WriteLine(0, 0, len, 1, b);
  }
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

// The part number holds the answer in its bits: 2 means page, 1 means forward. sbPageDown (7)
// gives +PgStep and sbUpArrow (4) gives -ArStep. TrackMouse deals with the indicator before it
// gets here.
int TScrollBar::ScrollStep(int part) const {
  const int step = (part & 2) ? PgStep : ArStep;
  return (part & 1) ? step : -step;
}

// A reversed range shrinks to minValue alone. All fields are stored before ScrollDraw, because
// receivers of the broadcast read Value at once. Narrowing the range can itself change the value:
// 8 with a new maximum of 5 becomes 5 and is reported.
void TScrollBar::SetParams(int value, int minValue, int maxValue, int pageStep, int arrowStep) {
  if (maxValue < minValue) maxValue = minValue;
  value = std::clamp(value, minValue, maxValue);
  const bool valueChanged = value != Value;
  const bool changed = valueChanged || minValue != MinVal || maxValue != MaxVal;
  Value = value;
  MinVal = minValue;
  MaxVal = maxValue;
  PgStep = pageStep;
  ArStep = arrowStep;
  if (changed) DrawView();
  if (valueChanged) ScrollDraw();
}

void TScrollBar::SetRange(int minValue, int maxValue) {
  SetParams(Value, minValue, maxValue, PgStep, ArStep);
}
void TScrollBar::SetValue(int value) { SetParams(value, MinVal, MaxVal, PgStep, ArStep); }

void TScrollBar::TrackMouse(TEvent& event) {
  auto along = [this](const TEvent& e) {
    const TPoint p = MakeLocal(e.Mouse.Where);
    return Vertical() ? p.Y : p.X;
  };
  // The part is fixed at the press. Paging therefore pauses when the indicator reaches the mouse,
  // as PartAt then gives another part.
  const int part = PartAt(along(event));
  if (part == sbIndicator) {
    while (MouseEvent(event, evMouseMove | evMouseAuto)) SetValue(ValueAt(along(event)));
    return;
  }
  SetValue(Value + ScrollStep(part));
  // Held down, the arrows and the page area repeat while the mouse stays on them.
  while (MouseEvent(event, evMouseAuto)) {
    if (MouseInView(event.Mouse.Where) && PartAt(along(event)) == part)
      SetValue(Value + ScrollStep(part));
  }
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      // Sent before tracking, which keeps control until the button is released.
      Message(Owner, evBroadcast, cmScrollBarClicked, this);
      TrackMouse(event);
      ClearEvent(event);
      break;
    case evMouseWheel:
      // A positive wheel count lowers the value; SetValue clamps at both ends.
      SetValue(Value - event.Mouse.Wheel * WheelLines * ArStep);
      ClearEvent(event);
      break;
    case evKeyDown: {
      // A hidden bar leaves keys alone.
      if (!GetState(sfVisible)) break;
      int next = Value;
      const std::uint16_t key = event.KeyDown.KeyCode;
      if (Vertical()) {
        switch (key) {
          case kbUp: next = Value - ArStep; break;
          case kbDown: next = Value + ArStep; break;
          case kbPgUp: next = Value - PgStep; break;
          case kbPgDn: next = Value + PgStep; break;
          case kbCtrlPgUp: next = MinVal; break;
          case kbCtrlPgDn: next = MaxVal; break;
          default: return;
        }
      } else {
        switch (key) {
          case kbLeft: next = Value - ArStep; break;
          case kbRight: next = Value + ArStep; break;
          case kbCtrlLeft: next = Value - PgStep; break;
          case kbCtrlRight: next = Value + PgStep; break;
          case kbHome: next = MinVal; break;
          case kbEnd: next = MaxVal; break;
          default: return;
        }
      }
      // The key is used up even when the value is already at its end.
      SetValue(next);
      ClearEvent(event);
      break;
    }
    default: break;
  }
}

}  // namespace tv
