/*
 * Drives the application's event loop with a scripted backend and a settable clock, and checks
 * idling, termination, resizing, command sets, the cursor and the order of events. A test queues
 * input, lets the loop run, either in full or one pass at a time, and then reads what the
 * application, its views and the backend recorded. Views inserted into the desktop are reached
 * through the plain pointer that Insert returns. Several tests use small local views that count
 * the events they receive.
 */
#include "program.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

TEST_F(CoreTest, RunReturnsOnAltXFromTheStatusLine) {
  Backend.PushKey('q', 'q');
  RunScript();
  EXPECT_TRUE(Backend.ScriptEmpty());
  // Zero means the loop ended by a command; the tests of termination below find the signal's
  // number here.
  EXPECT_EQ(App.TerminatedBy, 0);
}

TEST_F(CoreTest, IdlePassesReturnEmptyEventsAfterBlockingUntilTheNextSecond) {
  // The waits are 750, 1000 and 1000 ms, which take the clock from 23:59:58.250 past midnight to
  // 00:00:01.000.
  Clock.Time.Millisecond = 250;
  Backend.PushTimeout();
  Backend.PushTimeout();
  Backend.PushTimeout();
  RunScript();
  EXPECT_EQ(Backend.TimeoutsSeen, 3);
  // The first wait lasts up to the next full second; the clock is then on it.
  EXPECT_EQ(Backend.LastTimeoutMs, 1000);
  EXPECT_EQ(Clock.Time.Hour, 0);  // 23:59:58.250 + 0.75 s + 2 s
  EXPECT_EQ(Clock.Time.Second, 1);
  EXPECT_EQ(Clock.Time.Millisecond, 0);
  // Every empty event still reached the application's HandleEvent, after Idle.
  int empty = 0;
  for (auto w : App.Seen) empty += w == evNothing;
  // Only a lower bound, because the loop may make other empty passes besides the three timeouts.
  EXPECT_GE(empty, 3);
  EXPECT_GE(App.Idles, 3);
}

TEST_F(CoreTest, WaitTimeoutEndsAtTheNextFullSecond) {
  struct Case {
    int Ms;
    int Timeout;
  } cases[] = {{0, 1000}, {1, 999}, {500, 500}, {999, 1}};
  // The wait is 1000 less the milliseconds already gone. On a full second it is 1000 and not 0, so
  // the loop does not spin.
  for (const auto& c : cases) {
    Clock.Time.Millisecond = c.Ms;
    Backend.PushTimeout();
    Drain();
    EXPECT_EQ(Backend.LastTimeoutMs, c.Timeout) << c.Ms;
  }
}

TEST_F(CoreTest, AScriptWithoutAltXEndsThroughTermination) {
  Backend.IdleLimit = 5;
  // Nothing in the script quits, so Run can return only through termination, which leaves 15 in
  // TerminatedBy.
  App.Run();
  EXPECT_EQ(App.TerminatedBy, 15);
  EXPECT_TRUE(App.Terminating());
}

// F2 starts a modal loop inside the application's own loop, so the termination event arrives in
// the inner one. That loop must end with cmCancel and the outer one must then end too, or Run
// would not return.
TEST_F(CoreTest, TerminationSignalEndsEveryModalLoop) {
  struct TLoop : TGroup {
    using TGroup::TGroup;
  };
  struct TApp : TTestApp {
    using TTestApp::TTestApp;
    void HandleEvent(TEvent& e) override {
      if (e.What == evKeyDown && e.KeyDown.KeyCode == kbF2) {
        // The group lives on the stack and ExecView gets only its address, so it must stay alive
        // until the modal loop has returned.
        TLoop loop(TRect(0, 0, 5, 5));
        DialogResult = DeskTop->ExecView(&loop);
        // Without this the base handler below would still see the F2 key.
        ClearEvent(e);
      }
      TTestApp::HandleEvent(e);
    }
    // Starts at 0, so finding cmCancel shows that ExecView did return.
    std::uint16_t DialogResult = 0;
  } app(Backend);
  Backend.PushKey(kbF2);
  Backend.PushTimeout();
  Backend.PushTerminate(1);
  app.Run();
  EXPECT_EQ(app.TerminatedBy, 1);
  EXPECT_EQ(app.DialogResult, cmCancel);
}

TEST_F(CoreTest, ResizeRelaysOutEveryView) {
  Backend.PushResize(100, 30);
  Drain();
  Show();
  EXPECT_EQ(App.Size, (TPoint{100, 30}));
  EXPECT_EQ(App.MenuBar->GetBounds(), TRect(0, 0, 100, 1));
  // The menu bar keeps row 0 and the status line row 29, which leaves 28 rows for the desktop. The
  // background's bounds are relative to the desktop and so start at 0.
  EXPECT_EQ(App.DeskTop->GetBounds(), TRect(0, 1, 100, 29));
  EXPECT_EQ(App.DeskTop->Background->GetBounds(), TRect(0, 0, 100, 28));
  EXPECT_EQ(App.StatusLine->GetBounds(), TRect(0, 29, 100, 30));
  EXPECT_EQ(Backend.Screen().Width, 100);
  EXPECT_EQ(Backend.Line(29).substr(0, 11), " F1 Help  A");
  EXPECT_EQ(Backend.Char(99, 28), 0xB1);
}

TEST_F(CoreTest, TinyAndEmptyScreensDoNotBreak) {
  for (TPoint s : {TPoint{20, 5}, TPoint{1, 1}, TPoint{0, 0}, TPoint{80, 25}}) {
    Backend.PushResize(s.X, s.Y);
    Drain();
    Show();
    EXPECT_EQ(Backend.Screen().Width, s.X);
    EXPECT_EQ(Backend.Screen().Height, s.Y);
  }
  // Ending on 80 by 25 shows that views squeezed to nothing by the smaller sizes get their full
  // bounds back.
  EXPECT_EQ(App.StatusLine->GetBounds(), TRect(0, 24, 80, 25));
  EXPECT_EQ(App.DeskTop->GetBounds(), TRect(0, 1, 80, 24));
}

TEST_F(CoreTest, CommandSetChangesAreBroadcastOnceOnTheNextIdlePass) {
  struct TCounter : TView {
    using TView::TView;
    void HandleEvent(TEvent& e) override {
      if (e.What == evBroadcast && e.Message.Command == cmCommandSetChanged) ++Seen;
    }
    int Seen = 0;
  };
  auto* counter = App.DeskTop->Insert(std::make_unique<TCounter>(TRect(0, 0, 1, 1)));
  // Opens the mask for broadcasts, so that the counter is sent them.
  counter->EventMask |= evBroadcast;
  App.RunPass();
  EXPECT_EQ(counter->Seen, 0);
  counter->DisableCommands({cmAlpha, cmBeta});
  EXPECT_FALSE(counter->CommandEnabled(cmAlpha));
  EXPECT_FALSE(App.IsEnabled(cmBeta));
  counter->DisableCommand(cmAlpha);  // no change
  App.RunPass();
  App.RunPass();
  // Two commands disabled together, a repeated disable and two passes still give one broadcast,
  // since the change is only noted and then sent once by the idle pass.
  EXPECT_EQ(counter->Seen, 1);
  counter->EnableCommand(cmAlpha);
  App.RunPass();
  EXPECT_EQ(counter->Seen, 2);
  EXPECT_TRUE(App.IsEnabled(cmAlpha));
}

TEST_F(CoreTest, WindowCommandsStartDisabled) {
  for (std::uint16_t c : {cmClose, cmZoom, cmResize, cmNext, cmPrev})
    EXPECT_FALSE(App.IsEnabled(c)) << c;
  for (std::uint16_t c :
       std::initializer_list<std::uint16_t>{cmQuit, cmMenu, cmHelp, cmAlpha, cmSave})
    EXPECT_TRUE(App.IsEnabled(c)) << c;
}

// ValidView reports a missing view and low memory through OutOfMemory, but stays silent when the
// view itself refuses. The counter therefore goes 1, 1, 2 and then 4, because InsertWindow and
// ExecuteDialog make the same check and add one each.
TEST_F(CoreTest, ValidViewRefusesNullLowMemoryAndInvalidViews) {
  struct TInvalid : TView {
    using TView::TView;
    bool Valid(std::uint16_t c) override { return c != cmValid; }
  };
  EXPECT_EQ(App.ValidView(std::unique_ptr<TView>()), nullptr);
  EXPECT_EQ(App.OutOfMemoryCalls, 1);
  EXPECT_EQ(App.ValidView(std::make_unique<TInvalid>(TRect(0, 0, 1, 1))), nullptr);
  EXPECT_EQ(App.OutOfMemoryCalls, 1);  // the view said why itself
  EXPECT_NE(App.ValidView(std::make_unique<TView>(TRect(0, 0, 1, 1))), nullptr);
  // Stays set for the rest of the test, so the valid views below are refused as well.
  App.SimulatedLowMemory = true;
  EXPECT_EQ(App.ValidView(std::make_unique<TView>(TRect(0, 0, 1, 1))), nullptr);
  EXPECT_EQ(App.OutOfMemoryCalls, 2);
  EXPECT_EQ(App.InsertWindow(std::make_unique<TView>(TRect(0, 0, 1, 1))), nullptr);
  EXPECT_EQ(App.ExecuteDialog(std::make_unique<TGroup>(TRect(0, 0, 1, 1)), nullptr), cmCancel);
  EXPECT_EQ(App.OutOfMemoryCalls, 4);
}

TEST_F(CoreTest, SuspendAndResumeHandTheTerminalOverAndRedraw) {
  Show();
  const int flushes = Backend.Flushes;
  App.Suspend();
  EXPECT_EQ(Backend.Suspends, 1);
  App.Resume();
  EXPECT_EQ(Backend.Resumes, 1);
  Show();
  // No view has changed since the first Show, so the extra flush comes from Resume asking for a
  // full redraw.
  EXPECT_GT(Backend.Flushes, flushes);
  EXPECT_EQ(Backend.Char(0, 1), 0xB1);
}

TEST_F(CoreTest, CursorOfTheFocusedViewReachesTheBackend) {
  struct TCursorView : TView {
    explicit TCursorView(const TRect& r) : TView(r) { Options |= ofSelectable; }
  };
  auto* v = App.DeskTop->Insert(std::make_unique<TCursorView>(TRect(5, 5, 15, 8)));
  v->Select();
  v->SetCursor(3, 1);
  Show();
  EXPECT_FALSE(Backend.Cursor().Visible);
  v->ShowCursor();
  Show();
  EXPECT_TRUE(Backend.Cursor().Visible);
  // The view's cell (3,1) plus its origin (5,5) is desktop (8,6), and the desktop starts at screen
  // row 1, which gives (8,7). The view inserted below covers just columns 7 and 8 of that desktop
  // row.
  EXPECT_EQ(Backend.Cursor().Where, (TPoint{8, 7}));
  EXPECT_FALSE(Backend.Cursor().Block);
  v->BlockCursor();
  Show();
  EXPECT_TRUE(Backend.Cursor().Block);
  // Covered by a view in front: hidden.
  App.DeskTop->Insert(std::make_unique<TView>(TRect(7, 6, 9, 7)));
  Show();
  EXPECT_FALSE(Backend.Cursor().Visible);
}

// Alt with a digit arrives as a broadcast that carries the number in InfoInt. The view answers
// only to 3, so Alt-2 must not add a second hit.
TEST_F(CoreTest, AltDigitSelectsAWindowByNumber) {
  struct TNumbered : TView {
    explicit TNumbered(const TRect& r) : TView(r) { EventMask |= evBroadcast; }
    void HandleEvent(TEvent& e) override {
      if (e.What == evBroadcast && e.Message.Command == cmSelectWindowNum &&
          e.Message.InfoInt == 3) {
        ++Hits;
        ClearEvent(e);
      }
    }
    int Hits = 0;
  };
  auto* w = App.DeskTop->Insert(std::make_unique<TNumbered>(TRect(0, 0, 1, 1)));
  Backend.PushKey(kbAlt3);
  Backend.PushKey(kbAlt2);
  Drain();
  EXPECT_EQ(w->Hits, 1);
}

TEST_F(CoreTest, QueuedEventsComeBeforeTheBackend) {
  Backend.PushKey('x', 'x');
  App.PutEvent(TEvent::Command(cmAlpha));
  App.RunPass();
  ASSERT_EQ(App.Commands.size(), 1u);
  EXPECT_EQ(App.Commands[0], cmAlpha);
  // One pass handles one event, so the key is still waiting although it was pushed first.
  EXPECT_FALSE(Backend.ScriptEmpty());
}

TEST_F(CoreTest, DesktopShowsTheBackgroundPattern) {
  Show();
  // Rows 1 to 23 are the desktop, between the menu bar and the status line.
  for (int y = 1; y < 24; ++y) {
    EXPECT_EQ(Backend.Char(0, y), 0xB1);
    EXPECT_EQ(Backend.Attr(79, y), 0x71);
  }
}

}  // namespace
}  // namespace tv::coretest

namespace tv::coretest {
namespace {

TEST_F(CoreTest, FrameworkBroadcastsDoNotRunTheApplicationsHandler) {
  // Drops what was recorded during setup, so that only events from this run are checked.
  App.Seen.clear();
  App.DisableCommand(cmAlpha);
  Backend.PushKey(kbAltF);  // the menu takes and gives back the focus
  Backend.PushTimeout();    // idle inside the menu: command set broadcast
  Backend.PushKey(kbEsc);
  Backend.PushKey(kbAltX);
  App.Run();
  for (auto w : App.Seen) EXPECT_NE(w, evBroadcast);
}

}  // namespace
}  // namespace tv::coretest

namespace tv::coretest {
namespace {

// While the button is down each timeout becomes an evMouseAuto event. The fourth timeout comes
// after the release and must not count.
TEST_F(CoreTest, HeldButtonRepeatsAsAutoEventsUntilReleased) {
  struct TAutoCounter : TView {
    explicit TAutoCounter(const TRect& r) : TView(r) { EventMask |= evMouseAuto; }
    void HandleEvent(TEvent& e) override {
      if (e.What == evMouseAuto) ++Autos;
    }
    int Autos = 0;
  };
  auto* v = App.DeskTop->Insert(std::make_unique<TAutoCounter>(TRect(0, 0, 10, 5)));
  // Screen (2,2) is desktop (2,1), which lies inside the view.
  Backend.PushMouse(evMouseDown, {2, 2});
  Backend.PushTimeout();
  Backend.PushTimeout();
  Backend.PushTimeout();
  Backend.PushMouse(evMouseUp, {2, 2}, 0);
  Backend.PushTimeout();
  Drain();
  EXPECT_EQ(v->Autos, 3);
  // By the rule of 1000 less the milliseconds, 700 means the clock stood at 300 ms when this wait
  // began.
  EXPECT_EQ(Backend.LastTimeoutMs, 700);  // released: waits for the next full second again
}

}  // namespace
}  // namespace tv::coretest
