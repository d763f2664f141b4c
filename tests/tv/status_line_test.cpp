/*
 * Checks the status line at the bottom of the screen: its drawing, the commands its keys and mouse
 * presses issue, and the items it picks for a help context. Most tests script input into Backend,
 * run the application and compare the commands recorded in App.Commands. Disabling a command greys
 * its item and stops both its key and its mouse press from issuing it.
 */
#include "status_line.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

// " F1 Help " 0..8, " Alt-X Exit " 9..20, " F10 Menu " 21..30, " F9 Other " 31..40
using Commands = std::vector<std::uint16_t>;

TEST_F(CoreTest, StatusLineShowsItemsWithHighlightedKeys) {
  Show();
  EXPECT_EQ(Text(0, 24, 42), " F1 Help  Alt-X Exit  F10 Menu  F9 Other  ");
  // AttrLine gives two hex digits per cell, so 20 characters cover ten cells: a blank in 70, the
  // two cells of F1 in 74, the rest in 70.
  EXPECT_EQ(Backend.AttrLine(24).substr(0, 2 * 10), "70747470707070707070");
  EXPECT_EQ(Backend.Attr(79, 24), 0x70);
}

TEST_F(CoreTest, StatusLineGreysDisabledItems) {
  App.DisableCommand(cmStatusOnly);
  Show();
  // The whole item turns grey, its key name included, while F10 beside it keeps its key colour.
  for (int x = 31; x <= 40; ++x) EXPECT_EQ(Backend.Attr(x, 24), 0x78) << x;
  EXPECT_EQ(Backend.Attr(22, 24), 0x74);
}

TEST_F(CoreTest, StatusLineKeysIssueEnabledCommandsOnly) {
  Backend.PushKey(kbF9);
  Backend.PushKey(kbF1);
  RunScript();
  EXPECT_EQ(App.Commands, (Commands{cmStatusOnly, cmHelp}));

  App.Commands.clear();
  App.Seen.clear();
  App.DisableCommand(cmStatusOnly);
  Backend.PushKey(kbF9);
  RunScript();
  EXPECT_EQ(App.Commands, Commands{});
  // The key passes on as a key.
  EXPECT_NE(std::find(App.Seen.begin(), App.Seen.end(), evKeyDown), App.Seen.end());
}

// cmAlpha is queued behind Alt-X, so its arrival shows that the loop went on after the refused
// quit. The idle limit is what lets Run return.
TEST_F(CoreTest, DisabledQuitKeepsRunning) {
  App.DisableCommand(cmQuit);
  Backend.PushKey(kbAltX);
  Backend.PushEvent(TEvent::Command(cmAlpha));
  Backend.IdleLimit = 3;
  App.Run();
  EXPECT_EQ(App.Commands, Commands{cmAlpha});
  EXPECT_EQ(App.TerminatedBy, 15);  // only the test's safety net ended it
}

TEST_F(CoreTest, PressWithAnyMouseButtonIssuesTheItemsCommand) {
  struct Case {
    std::uint8_t Button;
    TPoint Press;
    TPoint Release;
    Commands Expected;
  } cases[] = {
      {mbLeftButton, {33, 24}, {33, 24}, {cmStatusOnly}},
      {mbRightButton, {35, 24}, {40, 24}, {cmStatusOnly}},
      {mbMiddleButton, {2, 24}, {2, 24}, {cmHelp}},
      {mbLeftButton, {33, 24}, {60, 24}, {}},       // released away from it
      {mbLeftButton, {33, 24}, {3, 24}, {cmHelp}},  // released on another item
      {mbLeftButton, {60, 24}, {60, 24}, {}},       // no item there
  };
  // Alt-X ends each run, so every case gets its own backend and application with an empty command
  // list. The item under the release decides, not the one under the press: 33 to 3 gives cmHelp,
  // and 35 to 40 stays within the F9 item.
  for (const auto& c : cases) {
    THeadlessBackend backend;
    TTestApp app(backend);
    backend.PushMouse(evMouseDown, c.Press, c.Button);
    backend.PushMouse(evMouseMove, c.Release, c.Button);
    backend.PushMouse(evMouseUp, c.Release, 0);
    backend.PushKey(kbAltX);
    app.Run();
    EXPECT_EQ(app.Commands, c.Expected) << c.Press.X << "->" << c.Release.X;
  }
}

TEST_F(CoreTest, PressOnAGreyItemDoesNothing) {
  App.DisableCommand(cmStatusOnly);
  Backend.PushClick({33, 24});
  RunScript();
  EXPECT_EQ(App.Commands, Commands{});
}

TEST_F(CoreTest, StatusLineWorksWhileAModalViewRuns) {
  struct TModal : TGroup {
    using TGroup::TGroup;
    // The command is noted before ClearEvent, which wipes the event. EndModal is what makes
    // ExecView return to the test.
    void HandleEvent(TEvent& e) override {
      TGroup::HandleEvent(e);
      if (e.What == evCommand) {
        Got = e.Message.Command;
        EndModal(cmOK);
        ClearEvent(e);
      }
    }
    std::uint16_t Got = 0;
  } dialog(TRect(0, 0, 10, 5));
  Backend.PushClick({2, 24});
  App.DeskTop->ExecView(&dialog);
  EXPECT_EQ(dialog.Got, cmHelp);
}

class THintLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(std::uint16_t ctx) override { return ctx == 3 ? "Three" : ""; }
};

// The definitions cover contexts 0 and 1 to 5. Context 3 picks the second and adds its hint, 9
// matches neither and leaves the row blank, and 0 picks the first without a hint.
TEST_F(CoreTest, StatusLineFollowsTheHelpContextOfTheTopView) {
  struct TCtx : TView {
    TCtx(const TRect& r, std::uint16_t h) : TView(r) {
      // Selectable, so that the inserted view can become the current one whose context counts.
      Options |= ofSelectable;
      HelpCtx = h;
    }
  };
  auto* line = App.Insert(std::make_unique<THintLine>(
      TRect(0, 23, 80, 24), std::vector<TStatusDef>{{0, 0, {{"~A~ Zero", kbNoKey, cmAlpha}}},
                                                    {1, 5, {{"~B~ Some", kbNoKey, cmBeta}}}}));
  auto* v = App.DeskTop->Insert(std::make_unique<TCtx>(TRect(0, 0, 1, 1), 3));
  // The application is not run here, so the modal view is set by hand before Update looks for the
  // context.
  App.ModalView = &App;
  line->Update();
  EXPECT_EQ(line->ShownCtx, 3);
  Show();
  EXPECT_EQ(Text(0, 23, 17), " B Some │ Three  ");
  v->HelpCtx = 9;
  line->Update();
  Show();
  EXPECT_EQ(Text(0, 23, 9), "         ");
  v->HelpCtx = 0;
  line->Update();
  Show();
  EXPECT_EQ(Text(0, 23, 9), " A Zero  ");
  // " A Zero " fills columns 0 to 7, so column 3 hits item 0 and column 9 hits nothing.
  EXPECT_EQ(line->ItemAt(3), 0);
  EXPECT_EQ(line->ItemAt(9), -1);
}

}  // namespace
}  // namespace tv::coretest
