/*
 * Checks how a time becomes clock text, and how the view shows that text on a headless screen. The
 * fixture puts the view in the top right corner of the application, and a fixed clock lets the
 * tests set the time themselves. The tests that read cells call Update first, to take the new
 * time, and then Show, to compose the screen.
 */
#include "clock_view.h"

#include "controls_fixture.h"
#include "param_names.h"

namespace tv {
namespace {

struct ClockCase {
  dos::DosDateTime Time;
  std::string Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the expected text for a case
// instead of its raw bytes.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.Expected; }

class ClockTextTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTextTest, TwoDigitsEachWithColons) {
  const dos::DosDateTime& t = GetParam().Time;
  EXPECT_EQ(ClockText(t), GetParam().Expected) << t.Hour << ":" << t.Minute << ":" << t.Second;
}

// The case with 999 milliseconds pins that they are dropped, not rounded up: 9:05:03.999 stays
// 09:05:03.
INSTANTIATE_TEST_SUITE_P(Times, ClockTextTest,
                         ::testing::Values(ClockCase{{2024, 1, 1, 0, 0, 0, 0}, "00:00:00"},
                                           ClockCase{{2024, 1, 1, 9, 5, 3, 999}, "09:05:03"},
                                           ClockCase{{2024, 1, 1, 12, 30, 45, 0}, "12:30:45"},
                                           ClockCase{{2024, 12, 31, 23, 59, 59, 0}, "23:59:59"}),
                         [](const ::testing::TestParamInfo<ClockCase>& p) {
                           return testutil::CaseName("At " + p.param.Expected, p.index);
                         });

// Counts the times the screen composition draws it.
class CountingClock : public TClockView {
 public:
  using TClockView::TClockView;
  void Draw() override {
    ++Draws;
    TClockView::Draw();
  }
  int Draws = 0;
};

class ClockViewTest : public testing::ControlsTest {
 protected:
  ClockViewTest() {
    TRect r = App.GetExtent();
    // On the 80-column screen this gives columns 71 to 79: eight for the text and one blank after
    // it.
    r.A.X = r.B.X - 9;
    r.B.Y = r.A.Y + 1;
    View = App.Insert(std::make_unique<CountingClock>(r));
  }
  CountingClock* View;
};

TEST_F(ClockViewTest, ShowsTheTimeInTheLastNineColumnsOfTheTopLine) {
  EXPECT_EQ(View->Shown(), "");  // no time before the first update
  View->Update();
  Show();
  EXPECT_EQ(Text(71, 0, 9), "09:05:03 ");
  EXPECT_TRUE(RowAttr(71, 0, 9, 0x70));
}

TEST_F(ClockViewTest, RedrawsOnlyWhenTheTextChanges) {
  // Draw calls are counted: the check's second composition would count too.
  App.CheckDamage = false;
  View->Update();
  Show();
  const int drawn = View->Draws;

  // The same second, later within it: nothing to draw.
  Clock.Time.Millisecond = 600;
  View->Update();
  Show();
  EXPECT_EQ(View->Draws, drawn);

  Clock.AdvanceSeconds(1);
  View->Update();
  Show();
  EXPECT_EQ(View->Draws, drawn + 1);
  EXPECT_EQ(Text(71, 0, 8), "09:05:04");
}

TEST_F(ClockViewTest, RollsOverMidnight) {
  Clock.Set({2024, 12, 31, 23, 59, 59, 0});
  View->Update();
  Show();
  EXPECT_EQ(Text(71, 0, 8), "23:59:59");
  Clock.AdvanceSeconds(1);
  View->Update();
  Show();
  EXPECT_EQ(Text(71, 0, 8), "00:00:00");
}

TEST_F(ClockViewTest, FollowsTheRightEdgeWhenTheScreenGrows) {
  Backend.PushResize(100, 30);
  // Alt-X follows the resize, so Run handles the new size before it ends; the nine columns are
  // then 91 to 99.
  Backend.PushKey(kbAltX, 0, kbAltShift);
  App.Run();
  EXPECT_EQ(View->GetBounds(), TRect(91, 0, 100, 1));
}

}  // namespace
}  // namespace tv
