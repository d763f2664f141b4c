#include "desktop.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

// A window stand-in: selectable, comes to the front when selected.
class TWin : public TView {
 public:
  explicit TWin(const TRect& r) : TView(r) { Options |= ofSelectable | ofTopSelect; }
};

TEST_F(CoreTest, NewWindowsBecomeCurrentAndComeToTheFront) {
  auto* a = App.DeskTop->Insert(std::make_unique<TWin>(TRect(0, 0, 10, 5)));
  EXPECT_EQ(App.DeskTop->Current, a);
  auto* b = App.DeskTop->Insert(std::make_unique<TWin>(TRect(5, 2, 15, 7)));
  EXPECT_EQ(App.DeskTop->Current, b);
  EXPECT_FALSE(a->GetState(sfSelected));
  a->Select();
  EXPECT_EQ(App.DeskTop->Last(), a);
  EXPECT_TRUE(a->GetState(sfFocused));
}

TEST_F(CoreTest, NextAndPrevCycleTheWindows) {
  auto* a = App.DeskTop->Insert(std::make_unique<TWin>(TRect(0, 0, 10, 5)));
  auto* b = App.DeskTop->Insert(std::make_unique<TWin>(TRect(1, 1, 11, 6)));
  auto* c = App.DeskTop->Insert(std::make_unique<TWin>(TRect(2, 2, 12, 7)));
  App.EnableCommands({cmNext, cmPrev});
  EXPECT_EQ(App.DeskTop->Current, c);
  Message(&App, evCommand, cmNext, nullptr);
  EXPECT_EQ(App.DeskTop->Current, b);
  EXPECT_EQ(App.DeskTop->NextOf(App.DeskTop->Background), c);  // sent to the back
  Message(&App, evCommand, cmNext, nullptr);
  EXPECT_EQ(App.DeskTop->Current, a);
  Message(&App, evCommand, cmPrev, nullptr);
  EXPECT_EQ(App.DeskTop->Current, b);
  EXPECT_EQ(App.DeskTop->Last(), b);
}

TEST_F(CoreTest, ResizeKeepsFullWindowsFullAndOthersOnTheScreen) {
  auto* full = App.DeskTop->Insert(std::make_unique<TWin>(App.DeskTop->GetExtent()));
  auto* corner = App.DeskTop->Insert(std::make_unique<TWin>(TRect(60, 15, 80, 23)));
  Backend.PushResize(40, 12);
  Drain();
  EXPECT_EQ(full->GetBounds(), TRect(0, 0, 40, 10));
  EXPECT_EQ(corner->GetBounds(), TRect(20, 2, 40, 10));
  Backend.PushResize(100, 40);
  Drain();
  EXPECT_EQ(full->GetBounds(), TRect(0, 0, 100, 38));
  // Back where it stood before the shrink pushed it.
  EXPECT_EQ(corner->GetBounds(), TRect(60, 15, 80, 23));
  // Moved by the user while pushed, it stays where it was put.
  Backend.PushResize(40, 12);
  Drain();
  corner->MoveTo(5, 1);
  Backend.PushResize(80, 25);
  Drain();
  EXPECT_EQ(corner->GetBounds(), TRect(5, 1, 25, 9));
  // Through a terminal of one line and back.
  Backend.PushResize(10, 1);
  Backend.PushResize(80, 25);
  Drain();
  EXPECT_EQ(full->GetBounds(), TRect(0, 0, 80, 23));
}

}  // namespace
}  // namespace tv::coretest
