/*
 * Checks windows on the desktop: how the frame is drawn, and how icons, drags, keys and commands
 * act on the window. Most tests open windows through Open, feed events either straight to
 * App.HandleEvent or through clicks and the backend's queue, which Settle works off, and then look
 * at bounds, state or the desktop's count. Window bounds are in desktop coordinates, but the mouse
 * and the cells read back use screen rows, which are one greater. The count includes the desktop's
 * background, so it is one more than the open windows.
 */
#include "window.h"

#include "controls_fixture.h"

namespace tv {
namespace {

// A window that may refuse to close.
class StubbornWindow : public TWindow {
 public:
  using TWindow::TWindow;
  // Only cmClose is held back, and only while MayClose is false; every other command is accepted.
  bool Valid(std::uint16_t command) override { return command != cmClose || MayClose; }
  bool MayClose = false;
};

// n copies of a UTF-8 character.
std::string Rep(const std::string& c, int n) {
  // The character is a string because in UTF-8 it may take several bytes, which the repeat
  // constructor of std::string cannot handle.
  std::string s;
  for (int i = 0; i < n; ++i) s += c;
  return s;
}

class WindowTest : public testing::ControlsTest {
 protected:
  // The desktop owns the window. The pointer returned is only borrowed and must not be used once
  // the window has been closed or deleted.
  TWindow* Open(const TRect& bounds, std::string title, int number) {
    return static_cast<TWindow*>(
        App.DeskTop->Insert(std::make_unique<TWindow>(bounds, std::move(title), number)));
  }
};

// Desktop (10,2)-(40,12) is screen (10,3)-(40,13).
TEST_F(WindowTest, ActiveFrameHasDoubleLinesTitleNumberAndIcons) {
  Open(TRect(10, 2, 40, 12), "Notes", 1);
  Show();
  // Counting from column 10, the close icon falls on 13 and the zoom icon on 36; the click tests
  // below aim at these cells.
  EXPECT_EQ(Text(10, 3, 30), "╔═[■]══════ Notes ═════1═[↑]═╗");
  EXPECT_EQ(Text(10, 4, 30), "║                            ║");
  EXPECT_EQ(Text(10, 12, 30), "╚" + Rep("═", 27) + "─┘");
  EXPECT_TRUE(RowAttr(10, 3, 2, 0x1F));   // active frame
  EXPECT_TRUE(RowAttr(13, 3, 1, 0x1A));   // close icon
  EXPECT_TRUE(RowAttr(12, 3, 1, 0x1F));   // its bracket
  EXPECT_TRUE(RowAttr(21, 3, 7, 0x1F));   // " Notes "
  EXPECT_TRUE(RowAttr(36, 3, 1, 0x1A));   // zoom icon
  EXPECT_TRUE(RowAttr(38, 12, 2, 0x1A));  // resize corner
  // Its shadow, two columns right and one line down.
  EXPECT_TRUE(RowAttr(40, 4, 2, ShadowAttr));
  EXPECT_TRUE(RowAttr(12, 13, 30, ShadowAttr));
}

TEST_F(WindowTest, PassiveFrameHasSingleLinesAndNoIcons) {
  Open(TRect(10, 2, 40, 12), "Notes", 1);
  // Opening the second window takes the active state from the first. Title and number keep their
  // columns, 21 and 33, when the icons go.
  Open(TRect(50, 2, 70, 8), "Other", 0);
  Show();
  EXPECT_EQ(Text(10, 3, 30),
            "┌" + Rep("─", 10) + " Notes " + Rep("─", 5) + "1" + Rep("─", 5) + "┐");
  EXPECT_EQ(Text(10, 12, 30), "└" + Rep("─", 28) + "┘");
  EXPECT_TRUE(RowAttr(10, 3, 30, 0x17));
}

TEST_F(WindowTest, LongTitleIsShortenedToLeaveRoomForTheIcons) {
  Open(TRect(0, 0, 20, 6), "A very long title indeed", 0);
  Show();
  // Of the 20 columns, five go to the left corner with its icon and five to the right one. The
  // title gets the ten between, a blank on either side, so eight characters of it remain.
  EXPECT_EQ(Text(0, 1, 20), "╔═[■] A very l [↑]═╗");
}

TEST_F(WindowTest, SelectedWindowEnablesItsCommands) {
  EXPECT_FALSE(App.IsEnabled(cmClose));
  TWindow* w = Open(TRect(10, 2, 40, 12), "Notes", 1);
  EXPECT_TRUE(App.IsEnabled(cmClose));
  EXPECT_TRUE(App.IsEnabled(cmZoom));
  App.DeskTop->Delete(w);
  EXPECT_FALSE(App.IsEnabled(cmClose));
}

TEST_F(WindowTest, CloseIconClosesTheWindow) {
  Open(TRect(10, 2, 40, 12), "Notes", 1);
  ASSERT_EQ(App.DeskTop->Count(), 2);
  Click({13, 3});
  Settle();  // the click and the cmClose it issued
  EXPECT_EQ(App.DeskTop->Count(), 1);
}

TEST_F(WindowTest, WindowThatRefusesStaysOpen) {
  auto* w = static_cast<StubbornWindow*>(
      App.DeskTop->Insert(std::make_unique<StubbornWindow>(TRect(10, 2, 40, 12), "Mine", 0)));
  TEvent close = TEvent::Command(cmClose);
  App.HandleEvent(close);
  EXPECT_EQ(App.DeskTop->Count(), 2);
  w->MayClose = true;
  // The command is made anew because HandleEvent takes the event by reference and may have altered
  // it.
  close = TEvent::Command(cmClose);
  App.HandleEvent(close);
  EXPECT_EQ(App.DeskTop->Count(), 1);
}

TEST_F(WindowTest, CloseMeantForAnotherWindowIsLeftAlone) {
  TWindow* a = Open(TRect(10, 2, 40, 12), "A", 0);
  Open(TRect(50, 2, 70, 8), "B", 0);
  // The command names A while B, opened last, is the current window. B must not take it for its
  // own, and nothing closes.
  TEvent close = TEvent::Command(cmClose, a);
  App.HandleEvent(close);
  EXPECT_EQ(App.DeskTop->Count(), 3);  // the background and both windows
}

TEST_F(WindowTest, ZoomIconFillsTheDesktopAndBack) {
  TWindow* w = Open(TRect(10, 2, 40, 12), "Notes", 1);
  Click({36, 3});
  Settle();
  EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_TRUE(w->Zoomed());
  Show();
  EXPECT_EQ(Text(74, 1, 6), "═[↕]═╗");
  // The second Zoom brings back the bounds from before the first, so the window has to remember
  // them while it fills the desktop.
  w->Zoom();
  EXPECT_EQ(w->GetBounds(), TRect(10, 2, 40, 12));
}

TEST_F(WindowTest, DraggingTheTitleMovesTheWindow) {
  TWindow* w = Open(TRect(10, 2, 40, 12), "Notes", 1);
  // The window follows the pointer by the distance from where it was pressed: 15 to 20 and 3 to 5
  // move it by (5,2) with its size unchanged.
  Backend.PushMouse(evMouseDown, {15, 3});
  Backend.PushMouse(evMouseMove, {18, 4});
  Backend.PushMouse(evMouseMove, {20, 5});
  Backend.PushMouse(evMouseUp, {20, 5}, 0);
  Settle();
  EXPECT_EQ(w->GetBounds(), TRect(15, 4, 45, 14));
  EXPECT_FALSE(w->GetState(sfDragging));
}

TEST_F(WindowTest, DraggingAboveTheDesktopStopsAtItsTop) {
  TWindow* w = Open(TRect(10, 2, 40, 12), "Notes", 1);
  Backend.PushMouse(evMouseDown, {15, 3});
  // Three rows up would put the top at 2 - 3 = -1; it is held at 0.
  Backend.PushMouse(evMouseMove, {15, 0});
  Backend.PushMouse(evMouseUp, {15, 0}, 0);
  Settle();
  EXPECT_EQ(w->GetBounds().A.Y, 0);
}

TEST_F(WindowTest, DraggingTheCornerResizesWithinLimits) {
  TWindow* w = Open(TRect(10, 2, 40, 12), "Notes", 1);
  Backend.PushMouse(evMouseDown, {39, 12});
  // The corner moves by (5,3), so the far edges go from 40 to 45 and from 12 to 15. The second
  // drag therefore has to press at (44,15), where the corner now is.
  Backend.PushMouse(evMouseMove, {44, 15});
  Backend.PushMouse(evMouseUp, {44, 15}, 0);
  Settle();
  EXPECT_EQ(w->GetBounds(), TRect(10, 2, 45, 15));

  // Not smaller than the minimum window.
  Backend.PushMouse(evMouseDown, {44, 15});
  Backend.PushMouse(evMouseMove, {0, 1});
  Backend.PushMouse(evMouseUp, {0, 1}, 0);
  Settle();
  EXPECT_EQ(w->Size, MinWinSize);
}

// Selecting A must also take sfActive from B, so that only one of the two windows is drawn as
// active.
TEST_F(WindowTest, AltNumberSelectsTheWindow) {
  TWindow* a = Open(TRect(10, 2, 40, 12), "A", 1);
  TWindow* b = Open(TRect(50, 2, 70, 8), "B", 2);
  EXPECT_EQ(App.DeskTop->Current, b);
  TEvent key = TEvent::Key(kbAlt1, 0, kbAltShift);
  App.HandleEvent(key);
  EXPECT_EQ(App.DeskTop->Current, a);
  EXPECT_TRUE(a->GetState(sfActive));
  EXPECT_FALSE(b->GetState(sfActive));
}

}  // namespace
}  // namespace tv
