/*
 * Plays scripted keys and mouse events through the program's menu bar and checks the commands that
 * come out, the cells drawn and the help context. Input is queued in the backend first, and Run
 * then plays it and returns the commands received. An open menu is gone once the script has ended,
 * so its look is checked in snapshots queued between the events. The two tests that loop over
 * cases or screen sizes build their own backend and program for each round.
 */
#include "menu.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

// The bar: "  First  Second "; the First box spans columns 0..13 from
// line 1: Alpha on line 2, a separator, Beta on 4, More on 5.
class MenuTest : public CoreTest {
 protected:
  // Queue the input before calling this. The commands come back as a copy, so a later run can't
  // change an earlier result.
  std::vector<std::uint16_t> Run() {
    RunScript();
    return App.Commands;
  }
  // at() throws for a snapshot that was not taken, so tests check the number of snapshots first.
  std::string SnapText(std::size_t snap, int x, int y, int len) const {
    return CellText(Backend.Snapshots.at(snap), x, y, len);
  }
  std::uint8_t SnapAttr(std::size_t snap, int x, int y) const {
    return Backend.Snapshots.at(snap).At(x, y).Attr;
  }
  static constexpr const char* Pattern = "\xE2\x96\x92";  // CP437 0xB1
};

using Commands = std::vector<std::uint16_t>;

TEST_F(MenuTest, BarShowsItemsWithHotLetters) {
  Show();
  EXPECT_EQ(Text(0, 0, 17), "  First  Second  ");
  // Hot letters differ from the rest in the foreground half of the attribute: 4 instead of 0 on
  // background 7.
  EXPECT_EQ(Backend.Attr(2, 0), 0x74);  // F
  EXPECT_EQ(Backend.Attr(3, 0), 0x70);
  EXPECT_EQ(Backend.Attr(9, 0), 0x74);  // S
}

TEST_F(MenuTest, KeyboardChoices) {
  // With two menus, Left from First wraps to Second, whose entries are Gamma and the shortcut
  // item, so Down and Enter give cmShortcut. Up from Alpha wraps to More, Enter opens its box and
  // "d" takes Deep. Hot letters work in either case, as 'd' and 'D' show.
  struct Case {
    const char* Name;
    std::vector<TEvent> Keys;
    Commands Expected;
  } cases[] = {
      {"Alt+letter, Enter", {TEvent::Key(kbAltF), TEvent::Key(kbEnter)}, {cmAlpha}},
      {"arrow skips the separator",
       {TEvent::Key(kbAltF), TEvent::Key(kbDown), TEvent::Key(kbEnter)},
       {cmBeta}},
      {"up wraps to the last",
       {TEvent::Key(kbAltF), TEvent::Key(kbUp), TEvent::Key(kbEnter), TEvent::Key('d', 'd')},
       {cmDeep}},
      {"hot letter in the box", {TEvent::Key(kbAltF), TEvent::Key('b', 'b')}, {cmBeta}},
      {"nested submenu",
       {TEvent::Key(kbAltF), TEvent::Key('m', 'm'), TEvent::Key('D', 'D')},
       {cmDeep}},
      {"right goes to the next menu",
       {TEvent::Key(kbAltF), TEvent::Key(kbRight), TEvent::Key(kbEnter)},
       {cmGamma}},
      {"left wraps to the last menu",
       {TEvent::Key(kbAltF), TEvent::Key(kbLeft), TEvent::Key(kbDown), TEvent::Key(kbEnter)},
       {cmShortcut}},
      {"other Alt+letter switches menu",
       {TEvent::Key(kbAltF), TEvent::Key(kbAltS), TEvent::Key('g', 'g')},
       {cmGamma}},
      {"Esc closes", {TEvent::Key(kbAltF), TEvent::Key(kbEsc), TEvent::Key(kbEnter)}, {}},
      {"Esc in a nested box closes only it",
       {TEvent::Key(kbAltF), TEvent::Key('m', 'm'), TEvent::Key(kbEsc), TEvent::Key('a', 'a')},
       {cmAlpha}},
      {"F10 highlights without opening",
       {TEvent::Key(kbF10), TEvent::Key(kbDown), TEvent::Key(kbEnter)},
       {cmAlpha}},
      {"F10 then Enter opens",
       {TEvent::Key(kbF10), TEvent::Key(kbRight), TEvent::Key(kbEnter), TEvent::Key(kbEnter)},
       {cmGamma}},
      {"shortcut key without the menu", {TEvent::Key(kbF3)}, {cmShortcut}},
  };
  for (const auto& c : cases) {
    THeadlessBackend backend;
    TTestApp app(backend);
    for (const auto& k : c.Keys) backend.PushEvent(k);
    // Closes what a case leaves open, so that Alt+X can end Run.
    backend.PushKey(kbEsc);
    backend.PushKey(kbEsc);
    backend.PushKey(kbAltX);
    app.Run();
    EXPECT_EQ(app.Commands, c.Expected) << c.Name;
    EXPECT_EQ(app.ModalView, nullptr) << c.Name;
  }
}

TEST_F(MenuTest, OpenBoxIsDrawnWithFrameShadowAndHighlight) {
  Backend.PushKey(kbAltF);
  // Queued between the two keys, so the screen is kept while the box is open.
  Backend.PushSnapshot();
  Backend.PushKey(kbEsc);
  Run();
  ASSERT_EQ(Backend.Snapshots.size(), 1u);
  EXPECT_EQ(SnapText(0, 0, 1, 14), " ┌──────────┐ ");
  EXPECT_EQ(SnapText(0, 0, 2, 14), " │ Alpha    │ ");
  EXPECT_EQ(SnapText(0, 0, 3, 14), " ├──────────┤ ");
  EXPECT_EQ(SnapText(0, 0, 4, 14), " │ Beta  F3 │ ");
  EXPECT_EQ(SnapText(0, 0, 5, 14), " │ More   ► │ ");
  EXPECT_EQ(SnapText(0, 0, 6, 14), " └──────────┘ ");
  EXPECT_EQ(SnapAttr(0, 2, 0), 0x24);  // bar item selected, hot letter
  EXPECT_EQ(SnapAttr(0, 3, 0), 0x20);
  EXPECT_EQ(SnapAttr(0, 3, 2), 0x24);  // Alpha highlighted
  EXPECT_EQ(SnapAttr(0, 4, 2), 0x20);
  EXPECT_EQ(SnapAttr(0, 4, 4), 0x70);  // Beta normal
  EXPECT_EQ(SnapAttr(0, 14, 2), ShadowAttr);
  EXPECT_EQ(SnapAttr(0, 2, 7), ShadowAttr);
  // Closed again afterwards.
  Show();
  // The desktop pattern is back where the box stood.
  EXPECT_EQ(Text(0, 2, 3), std::string(Pattern) + Pattern + Pattern);
  EXPECT_EQ(Backend.Attr(3, 0), 0x70);
}

TEST_F(MenuTest, DisabledItemsAreGreyAndCannotBeChosen) {
  App.DisableCommand(cmAlpha);
  Backend.PushKey(kbAltF);
  // Three ways to choose Alpha, by Enter, hot letter and click, must all do nothing and leave the
  // box open, which the snapshot then proves.
  Backend.PushKey(kbEnter);  // on Alpha: nothing
  Backend.PushKey('a', 'a');
  Backend.PushMouse(evMouseDown, {4, 2});
  Backend.PushMouse(evMouseUp, {4, 2}, 0);
  Backend.PushSnapshot();  // still open
  Backend.PushKey(kbEsc);
  EXPECT_EQ(Run(), Commands{});
  ASSERT_EQ(Backend.Snapshots.size(), 1u);
  EXPECT_EQ(SnapText(0, 0, 2, 8), " │ Alpha");
  // Column 3 is the hot letter: on a disabled item it loses its own colour, which would be 0x24
  // here.
  EXPECT_EQ(SnapAttr(0, 3, 2), 0x28);  // selected and disabled
  EXPECT_EQ(SnapAttr(0, 4, 4), 0x70);  // Beta enabled
  // The same keys now give the command, so it was the disabled state that held it back.
  App.EnableCommand(cmAlpha);
  Backend.PushKey(kbAltF);
  Backend.PushKey(kbEnter);
  EXPECT_EQ(Run(), Commands{cmAlpha});
}

TEST_F(MenuTest, DisabledShortcutDoesNothing) {
  // F3 works without an open menu, so the disabled state has to be respected on that path too.
  App.DisableCommand(cmShortcut);
  Backend.PushKey(kbF3);
  EXPECT_EQ(Run(), Commands{});
}

TEST_F(MenuTest, MouseClickOnBarThenOnItem) {
  Backend.PushClick({10, 0});  // "Second": opens and stays open
  Backend.PushSnapshot();
  Backend.PushClick({10, 2});  // Gamma
  EXPECT_EQ(Run(), Commands{cmGamma});
  ASSERT_EQ(Backend.Snapshots.size(), 1u);
  EXPECT_EQ(SnapText(0, 7, 2, 8), " │ Gamma");
}

TEST_F(MenuTest, MouseDragDownAndRelease) {
  Backend.PushMouse(evMouseDown, {3, 0});
  Backend.PushMouse(evMouseMove, {3, 2}, mbLeftButton);
  Backend.PushMouse(evMouseMove, {3, 4}, mbLeftButton);
  Backend.PushMouse(evMouseUp, {3, 4}, 0);
  EXPECT_EQ(Run(), Commands{cmBeta});
}

TEST_F(MenuTest, MouseDragAcrossTheBarSwitchesMenus) {
  Backend.PushMouse(evMouseDown, {3, 0});
  Backend.PushMouse(evMouseMove, {11, 0}, mbLeftButton);
  Backend.PushMouse(evMouseMove, {11, 3}, mbLeftButton);
  Backend.PushMouse(evMouseUp, {11, 3}, 0);
  EXPECT_EQ(Run(), Commands{cmShortcut});
}

TEST_F(MenuTest, ClickOutsideClosesWithoutCommand) {
  Backend.PushKey(kbAltF);
  Backend.PushClick({50, 12});
  // With the menu closed, Enter finds no item to choose.
  Backend.PushKey(kbEnter);
  EXPECT_EQ(Run(), Commands{});
}

TEST_F(MenuTest, HelpContextFollowsTheHighlightedItem) {
  Backend.PushKey(kbAltF);
  Backend.PushTimeout();
  Backend.PushKey('m', 'm');
  Backend.PushTimeout();
  // Closes the More box alone, so Right then moves from First to Second. No timeout is queued
  // between these two keys, yet hcFirstMenu is expected: idle passes also run between events.
  Backend.PushKey(kbEsc);
  Backend.PushKey(kbRight);
  Backend.PushTimeout();
  Backend.PushKey(kbEsc);
  Backend.PushTimeout();
  Run();
  std::vector<std::uint16_t> ctx;
  // Several idle passes can see the same context, so repeats in a row are folded into one.
  for (auto h : App.IdleHelpCtx)
    if (ctx.empty() || ctx.back() != h) ctx.push_back(h);
  // Before the menu, in First, in More, back in First, in Second, closed.
  EXPECT_EQ(ctx, (std::vector<std::uint16_t>{hcNoContext, hcFirstMenu, hcDeepItem, hcFirstMenu,
                                             hcSecondMenu, hcNoContext}));
}

TEST_F(MenuTest, IdleAndClockRunWhileAMenuIsOpen) {
  Backend.PushKey(kbAltF);
  Backend.PushTimeout();
  Backend.PushTimeout();
  Backend.PushKey(kbEsc);
  const int before = App.Idles;
  Run();
  // A lower limit and not an exact count, since idle passes are not tied to the two timeouts
  // alone.
  EXPECT_GE(App.Idles - before, 2);
  EXPECT_EQ(Clock.Time.Second, 0);  // 23:59:58 + 2 s
}

TEST_F(MenuTest, MovingTheHighlightRedrawsBothItems) {
  Show();
  App.DisableCommand(cmAlpha);
  Backend.PushKey(kbAltF);
  Backend.PushSnapshot();
  Backend.PushKey(kbDown);
  Backend.PushSnapshot();
  Backend.PushKey(kbEsc);
  Run();
  // Column 4 is the second letter of an item, so no hot letter colour gets in the way. Alpha goes
  // from highlighted and disabled, 0x28, to plain and disabled, 0x78, while Beta takes the
  // highlight.
  EXPECT_EQ(SnapAttr(0, 4, 2), 0x28);
  EXPECT_EQ(SnapAttr(1, 4, 2), 0x78);
  EXPECT_EQ(SnapAttr(1, 4, 4), 0x20);
}

}  // namespace
}  // namespace tv::coretest

namespace tv::coretest {
namespace {

TEST(MenuTinyTest, MenusOnTinyScreensStayInside) {
  // The First box needs 14 columns and 6 lines, more than any of these screens has in height, and
  // the last two are also too narrow for it. Menus must still open, close and let the program end.
  for (TPoint s : {TPoint{20, 5}, TPoint{6, 2}, TPoint{1, 1}}) {
    THeadlessBackend backend(s.X, s.Y);
    TTestApp app(backend);
    backend.PushKey(kbAltF);
    backend.PushKey('m', 'm');
    backend.PushSnapshot();
    // One Esc for the More box and one for First, before Alt+X ends the program.
    backend.PushKey(kbEsc);
    backend.PushKey(kbEsc);
    backend.PushKey(kbAltX);
    app.Run();
    EXPECT_EQ(app.ModalView, nullptr);
    ASSERT_EQ(backend.Snapshots.size(), 1u);
    EXPECT_EQ(backend.Snapshots[0].Width, s.X);
  }
}

}  // namespace
}  // namespace tv::coretest
