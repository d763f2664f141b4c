// Mouse reports: X10, SGR and urxvt's, as presses, releases, moves and wheel
// turns, with double clicks.
#include <array>

#include "key_decoder.h"

namespace tv {

void TKeyDecoder::PushMouse(int code, int x, int y, bool release, std::int64_t nowMs) {
  TEvent e;
  e.Mouse.Where = {x, y};
  if (code & 4) e.Mouse.ShiftState |= kbShift;
  if (code & 8) e.Mouse.ShiftState |= kbAltShift;
  if (code & 16) e.Mouse.ShiftState |= kbCtrlShift;
  const bool motion = code & 32;
  const int low = code & 3;
  if (code & 64) {
    if (code & 128) return;  // extra buttons 8-11
    if (low >= 2) return;    // horizontal wheel: nothing scrolls sideways
    e.What = evMouseWheel;
    e.Mouse.Wheel = low == 0 ? mwUp : mwDown;
    e.Mouse.Buttons = Buttons;
    Events.push_back(e);
    return;
  }
  if (code & 128) return;
  static constexpr std::array<std::uint8_t, 3> Button{mbLeftButton, mbMiddleButton, mbRightButton};
  if (motion) {
    e.What = evMouseMove;
    e.Mouse.EventFlags = meMouseMoved;
    e.Mouse.Buttons = Buttons;
    Events.push_back(e);
    return;
  }
  if (low == 3 || release) {
    // X10 releases do not say which button: all of them are up.
    if (low == 3)
      Buttons = 0;
    else
      Buttons = std::uint8_t(Buttons & ~Button[std::size_t(low)]);
    e.What = evMouseUp;
    e.Mouse.Buttons = Buttons;
    Events.push_back(e);
    return;
  }
  const std::uint8_t button = Button[std::size_t(low)];
  Buttons |= button;
  e.What = evMouseDown;
  e.Mouse.Buttons = Buttons;
  const bool twice = button == LastClickButton && e.Mouse.Where == LastClickWhere &&
                     nowMs - LastClickTime <= DoubleClickMs && !LastClickWasDouble;
  if (twice) e.Mouse.EventFlags |= meDoubleClick;
  LastClickWasDouble = twice;
  LastClickButton = button;
  LastClickWhere = e.Mouse.Where;
  LastClickTime = nowMs;
  Events.push_back(e);
}

// X10 mouse: CSI M and three bytes, each offset by 32.
TKeyDecoder::Parse TKeyDecoder::DecodeX10Mouse(std::size_t start, std::size_t& used,
                                               std::int64_t nowMs) {
  if (start + 4 > Pending.size()) return Parse::NeedMore;
  const int cb = std::uint8_t(Pending[start + 1]) - 32;
  const int cx = std::uint8_t(Pending[start + 2]) - 33;
  const int cy = std::uint8_t(Pending[start + 3]) - 33;
  used = start + 4;
  if (cb >= 0 && cx >= 0 && cy >= 0) PushMouse(cb, cx, cy, false, nowMs);
  return Parse::Done;
}

}  // namespace tv
