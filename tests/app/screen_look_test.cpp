// The program's screen as a whole: shadows, and what a resize of the
// terminal leaves of the views on it.
#include <gtest/gtest.h>

#include <functional>

#include "app_harness.h"
#include "screen_snapshot.h"

namespace {

using testutil::AppTest;

// d the desktop, m menus and status line, r their key letters, h the
// highlighted item, k its key letter, g what is off; F the edit window's
// frame, i its icons, T its text, s its scroll bars; B a box's frame, I
// its icon, b a button, y its key letter, L a label's key letter; S a
// shadow.
const testutil::TColourLegend Legend = {{'d', 0x71}, {'m', 0x70}, {'r', 0x74}, {'h', 0x20},
                                        {'k', 0x24}, {'g', 0x78}, {'F', 0x1F}, {'i', 0x1A},
                                        {'T', 0x1E}, {'s', 0x31}, {'B', 0x7F}, {'I', 0x7A},
                                        {'b', 0x2F}, {'y', 0x2E}, {'L', 0x7E}, {'S', 0x08}};

class ScreenLookTest : public AppTest {
 protected:
  // The screen now, to compare with a snapshot or another screen.
  tv::TScreenBuffer Snapshot() const { return Backend.Screen(); }
};

// Each box's shadow lets the desktop pattern and the boxes behind it show
// through in dark grey.
TEST_F(ScreenLookTest, ShadowsOfNestedMenusKeepWhatLiesUnder) {
  tv::TScreenBuffer screen;
  Run({[&] {
         Backend.PushKey(tv::kbAltO);
         Backend.PushKey(tv::kbEnter, 13);
         Backend.PushKey(tv::kbEnter, 13);
       },
       [&] {
         screen = Snapshot();
         Backend.PushKey(tv::kbEsc, 27);
         Backend.PushKey(tv::kbEsc, 27);
         Backend.PushKey(tv::kbEsc, 27);
       }});
  // The menus and their shadows: columns 12-42, rows 1-14.
  // clang-format off
  EXPECT_TRUE(testutil::RegionIs(
      screen, tv::TRect{12, 1, 43, 15},
      testutil::TScreenShot{
          {" ┌───────────────────────┐ ▒▒▒▒",
           " │ Newsletter options  ► │ ▒▒▒▒",
           " │ ┌────────────────────┐  ▒▒▒▒",
           " ├ │ Normal setup     ► │  ▒▒▒▒",
           " │ │ ┌─────────────────────┐ ▒▒",
           " └ └ │ From Label Color    │ ▒▒",
           "▒▒▒▒ │ Sysop's Name Color  │ ▒▒",
           "▒▒▒▒ │ Date/Time Color     │ ▒▒",
           "▒▒▒▒ │ Border Color        │ ▒▒",
           "▒▒▒▒ │ Newsletter Color    │ ▒▒",
           "▒▒▒▒ ├─────────────────────┤ ▒▒",
           "▒▒▒▒ │ Style of Newsletter │ ▒▒",
           "▒▒▒▒ └─────────────────────┘ ▒▒",
           "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"},
          {"mmmmmmmmmmmmmmmmmmmmmmmmmmmdddd",
           "mmhkhhhhhhhhhhhhhhhhhhhhhmmSSdd",
           "mmmmmmmmmmmmmmmmmmmmmmmmmmmSSdd",
           "mmmmhkhhhhhhhhhhhhhhhhhhmmSSSdd",
           "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmdd",
           "mmmmmmhkhhhhhhhhhhhhhhhhhhhmmSS",
           "ddSSmmmrmmmmmmmmmmmmmmmmmmmmmSS",
           "ddddmmmrmmmmmmmmmmmmmmmmmmmmmSS",
           "ddddmmmrmmmmmmmmmmmmmmmmmmmmmSS",
           "ddddmmmrmmmmmmmmmmmmmmmmmmmmmSS",
           "ddddmmmmmmmmmmmmmmmmmmmmmmmmmSS",
           "ddddmmmmrmmmmmmmmmmmmmmmmmmmmSS",
           "ddddmmmmmmmmmmmmmmmmmmmmmmmmmSS",
           "ddddddSSSSSSSSSSSSSSSSSSSSSSSSS"}},
      Legend));
  // clang-format on
}

// The save question over the edit window: the window's text under its
// shadow stays, dark grey on black.
TEST_F(ScreenLookTest, ShadowOfABoxKeepsTheWindowTextUnderIt) {
  tv::TScreenBuffer screen;
  Run({[&] {
         Backend.PushKey(tv::kbAltN);
         Backend.PushText("c");
         Backend.PushKey(tv::kbEnter, 13);
       },
       [&] {
         for (int line = 10; line < 27; ++line) {
           Backend.PushText("Line " + std::to_string(line) + std::string(60, '-') + "|");
           Backend.PushKey(tv::kbEnter, 13);
         }
         Backend.PushKey(tv::kbF5);
       },
       [&] {
         screen = Snapshot();
         Backend.PushText("n");
       }});
  // The box and its shadow: columns 20-61, rows 8-17.
  // clang-format off
  EXPECT_TRUE(testutil::RegionIs(
      screen, tv::TRect{20, 8, 62, 18},
      testutil::TScreenShot{
          {"╔═[■]════════ Information ═════════════╗--",
           "║                                      ║--",
           "║  Would you like to Save this         ║--",
           "║  Newsletter to Disk?                 ║--",
           "║                                      ║--",
           "║                                      ║--",
           "║           Yes   ▄     No    ▄        ║--",
           "║         ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀        ║--",
           "╚══════════════════════════════════════╝--",
           "------------------------------------------"},
          {"BBBIBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBTT",
           "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBSS",
           "BBBmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmBBSS",
           "BBBmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmBBSS",
           "BBBmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmBBSS",
           "BBBmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmBBSS",
           "BBBBBBBBBbbbybbbbbmBBhhhyhhhhhmBBBBBBBBBSS",
           "BBBBBBBBBmmmmmmmmmmBBmmmmmmmmmmBBBBBBBBBSS",
           "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBSS",
           "TTSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSS"}},
      Legend));
  // clang-format on
}

// Through a shrink of the terminal to 20x5 and a grow back to 80x25, a
// box and open menus keep their size: moved to stay on the small screen,
// and whole again, where they were, on the large one.
TEST_F(ScreenLookTest, BoxesAndMenusAreWholeAgainAfterAShrinkAndAGrow) {
  struct Case {
    const char* Name;
    std::function<void(testutil::StagedBackend&)> Open;
    testutil::TScreenShot Small;
  };
  const Case cases[] = {
      {"save question",
       [](testutil::StagedBackend& b) {
         b.PushKey(tv::kbAltN);
         b.PushText("c");
         b.PushKey(tv::kbEnter, 13);
         b.PushText("Text");
         b.PushKey(tv::kbF5);
       },
       testutil::TScreenShot{
           {"  Newsletter        ", "╔═[■]════════ Inform", "║                   ",
            "║  Would you like to", " F1 Help  F5 Done   "},
           {"mmrmmmmmmmmmmmmmmmmm", "BBBIBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB",
            "BBBmmmmmmmmmmmmmmmmm", "mrrmmmmmmmrrmmmmmmmm"}}},
      {"open menus",
       [](testutil::StagedBackend& b) {
         b.PushKey(tv::kbAltO);
         b.PushKey(tv::kbEnter, 13);
         b.PushKey(tv::kbEnter, 13);
       },
       testutil::TScreenShot{
           {" ┌──────────────────", " │ From Label Color ", " │ Sysop's Name Colo",
            " │ Date/Time Color  ", " │ Border Color     "},
           {"mmmmmmmmmmmmmmmmmmmm", "mmhkhhhhhhhhhhhhhhhh", "mmmrmmmmmmmmmmmmmmmm",
            "mmmrmmmmmmmmmmmmmmmm", "mmmrmmmmmmmmmmmmmmmm"}}},
      {"setup dialog",
       [](testutil::StagedBackend& b) {
         b.PushKey(tv::kbAltO);
         b.PushText("b");
       },
       testutil::TScreenShot{
           {"  Newsletter        ", "╔═[■]═══════════ Bre", "║                   ",
            "║   Toggles         ", " F1 Help  F5 Done   "},
           {"mmrmmmmmmmmmmmmmmmmm", "BBBIBBBBBBBBBBBBBBBB", "BBBBBBBBBBBBBBBBBBBB",
            "BBBmLmmmmmmBBBBBBBBB", "mrrmmmmmmmrrmmmmmmmm"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    App.reset();
    Backend.Width = 80;
    Backend.Height = 25;
    tv::TScreenBuffer before, small, after;
    Run({[&] { c.Open(Backend); },
         [&] {
           before = Snapshot();
           Backend.PushResize(20, 5);
         },
         [&] {
           small = Snapshot();
           Backend.PushResize(80, 25);
         },
         [&] {
           after = Snapshot();
           Backend.PushKey(tv::kbEsc, 27);
           Backend.PushKey(tv::kbEsc, 27);
           Backend.PushKey(tv::kbEsc, 27);
         }});
    EXPECT_TRUE(testutil::ScreenIs(small, c.Small, Legend));
    EXPECT_TRUE(testutil::ScreenIs(after, testutil::ShotOf(before, Legend), Legend));
  }
}

// Opened on a terminal one row high, the Utilities menu stands over the
// bar, cut to that row; when the terminal grows, it is whole again at its
// place under the bar.
TEST_F(ScreenLookTest, AMenuOpenedOnAOneRowScreenComesBackWholeUnderTheBar) {
  tv::TScreenBuffer screen;
  Run({[&] { Backend.PushResize(29, 1); }, [&] { Backend.PushKey(tv::kbAltU); },
       [&] { Backend.PushResize(80, 25); },
       [&] {
         screen = Snapshot();
         Backend.PushKey(tv::kbEsc, 27);
       }});
  // The menu and its shadow: columns 21-44, rows 1-5.
  // clang-format off
  EXPECT_TRUE(testutil::RegionIs(
      screen, tv::TRect{21, 1, 45, 6},
      testutil::TScreenShot{
          {" ┌──────────────────┐ ▒▒",
           " │ DOS Shell        │ ▒▒",
           " │ Change Directory │ ▒▒",
           " └──────────────────┘ ▒▒",
           "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒"},
          {"mmmmmmmmmmmmmmmmmmmmmmdd",
           "mmhkhhhhhhhhhhhhhhhhmmSS",
           "mmmrmmmmmmmmmmmmmmmmmmSS",
           "mmmmmmmmmmmmmmmmmmmmmmSS",
           "ddSSSSSSSSSSSSSSSSSSSSSS"}},
      Legend));
  // clang-format on
}

// The clock never covers a menu: hidden while the screen is too narrow
// for both, back as soon as there is room after the last menu.
TEST_F(ScreenLookTest, TheClockGivesWayToTheMenus) {
  struct Width {
    int Columns;
    std::string TopLine;
  };
  const Width widths[] = {
      {41, "  Newsletter  Options  Utilities         "},
      {42, "  Newsletter  Options  Utilities 09:05:03 "},
      {40, "  Newsletter  Options  Utilities        "},
      {80, "  Newsletter  Options  Utilities                                       09:05:03 "},
  };
  Backend.Clock = nullptr;  // the time stands still
  std::vector<std::string> seen;
  std::vector<std::function<void()>> stages;
  for (const Width& w : widths) {
    stages.push_back([&, w] {
      Backend.PushResize(w.Columns, 25);
      Backend.PushTimeout();
    });
    stages.push_back([&] { seen.push_back(Line(0)); });
  }
  Run(stages);
  ASSERT_EQ(seen.size(), std::size(widths));
  for (std::size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(seen[i], widths[i].TopLine) << widths[i].Columns << " columns";
}

// After a screen five columns wide, the clock is whole again at the right
// end of the top line.
TEST_F(ScreenLookTest, TheClockComesBackWholeAfterAVeryNarrowScreen) {
  tv::TScreenBuffer screen;
  Run({[&] { Backend.PushResize(5, 25); }, [&] { Backend.PushResize(80, 25); },
       [&] { screen = Snapshot(); }});
  EXPECT_TRUE(testutil::RegionIs(
      screen, tv::TRect{0, 0, 80, 1},  // the top line
      testutil::TScreenShot{
          {"  Newsletter  Options  Utilities                                       09:05:03 "},
          {"mmrmmmmmmmmmmmrmmmmmmmmrmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm"}},
      Legend));
}

}  // namespace
