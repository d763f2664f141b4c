#pragma once
// A headless application for the tests of windows, dialogs and message
// boxes: an 80 by 25 screen, the desktop on lines 1 to 23.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "clock.h"
#include "cp437.h"
#include "headless_backend.h"
#include "palette.h"
#include "program.h"

namespace tv::testing {

class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() : Clock({2024, 5, 17, 9, 5, 3, 0}), UseClock(Clock) {
    Backend.Clock = &Clock;
    App.InitViews();
  }

  // The screen as last sent, composed anew first.
  void Show() { App.FlushScreen(); }

  // Columns x .. x+len-1 of a row, as UTF-8.
  std::string Text(int x, int y, int len) const {
    std::string out;
    for (int i = 0; i < len; ++i) dos::AppendUtf8(out, dos::Cp437ToUnicode(Backend.Char(x + i, y)));
    return out;
  }

  // Runs the event loop until the script is used up and what it set off
  // (commands put by the views, the idle pass after each event) is done.
  void Settle() {
    while (!Backend.ScriptEmpty()) App.RunPass();
    for (int i = 0; i < 3; ++i) App.RunPass();
  }

  // A mouse press and release at a screen cell, as a person clicks.
  void Click(TPoint where) {
    Backend.PushMouse(evMouseDown, where);
    Backend.PushMouse(evMouseUp, where, 0);
  }

  // Every cell from x to x+len-1 of a row has the attribute.
  ::testing::AssertionResult RowAttr(int x, int y, int len, std::uint8_t attr) const {
    for (int i = 0; i < len; ++i)
      if (Backend.Attr(x + i, y) != attr)
        return ::testing::AssertionFailure()
               << "cell (" << x + i << "," << y << ") has attribute " << std::hex
               << int(Backend.Attr(x + i, y)) << ", expected " << int(attr);
    return ::testing::AssertionSuccess();
  }

  dos::FixedClock Clock;
  dos::ScopedClock UseClock;
  THeadlessBackend Backend{80, 25};
  TApplication App{Backend};
};

}  // namespace tv::testing
