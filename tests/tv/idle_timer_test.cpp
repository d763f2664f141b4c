// Timers that run in the idle pass once input has paused for their delay.
#include "idle_timer.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

TEST_F(CoreTest, TheLoopWaitsNoLongerThanTheNearestTimer) {
  int runs = 0;
  TIdleTimer timer(App, [&] { ++runs; });
  Clock.Time.Millisecond = 0;
  timer.Start(150);
  Backend.PushTimeout();
  Drain();
  EXPECT_EQ(Backend.LastTimeoutMs, 150);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(timer.Running());
  // Once run, it waits for nothing: the loop sleeps to the next second.
  Backend.PushTimeout();
  Drain();
  EXPECT_EQ(Backend.LastTimeoutMs, 850);
  EXPECT_EQ(runs, 1);
}

TEST_F(CoreTest, ATimerStartedAgainWaitsItsWholeDelayAgain) {
  int runs = 0;
  TIdleTimer timer(App, [&] { ++runs; });
  Clock.Time.Millisecond = 100;
  timer.Start(150);
  Clock.Time.Millisecond = 200;  // a key 100 ms later starts it again
  timer.Start(150);
  App.Idle();
  EXPECT_EQ(timer.MsLeft(), 150);
  Clock.Time.Millisecond = 300;
  App.Idle();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(timer.MsLeft(), 50);
  Clock.Time.Millisecond = 350;
  App.Idle();
  EXPECT_EQ(runs, 1);
}

TEST_F(CoreTest, AStoppedOrDestroyedTimerDoesNotRun) {
  int runs = 0;
  TIdleTimer stopped(App, [&] { ++runs; });
  stopped.Start(0);
  stopped.Stop();
  EXPECT_EQ(stopped.MsLeft(), -1);
  {
    TIdleTimer gone(App, [&] { ++runs; });
    gone.Start(0);
  }
  App.Idle();
  EXPECT_EQ(runs, 0);
}

TEST_F(CoreTest, AClockSetBackDelaysATimerNoLongerThanItsDelay) {
  TIdleTimer timer(App, [] {});
  timer.Start(150);
  Clock.Time.Hour -= 1;
  EXPECT_EQ(timer.MsLeft(), 150);
}

// A view's timer goes with the view, after the program's members.
TEST(IdleTimer, AViewsTimerMayOutliveTheProgramsMembers) {
  struct TTimedView : TView {
    TTimedView(TProgram& program) : TView(TRect(0, 0, 1, 1)), Timer(program, [] {}) {}
    TIdleTimer Timer;
  };
  THeadlessBackend backend{80, 25};
  auto app = std::make_unique<TTestApp>(backend);
  app->DeskTop->Insert(std::make_unique<TTimedView>(*app));
  app.reset();
  SUCCEED();
}

}  // namespace
}  // namespace tv::coretest
