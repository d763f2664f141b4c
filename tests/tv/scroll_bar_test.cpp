/*
 * Exercises a scroll bar inside a window: where it sits, how it is drawn, how its value is clamped
 * and how mouse and keys move it. ScrollBarTest puts a window with a vertical bar and a Listener
 * on the desktop. Input goes in through Backend or Window->HandleEvent, and results are read from
 * Bar->Value, the drawn cells and the Listener's counters. Tests of the plain arithmetic build a
 * bare TScrollBar with no window around it.
 */
#include "scroll_bar.h"

#include "controls_fixture.h"
#include "window.h"

namespace tv {
namespace {

// Counts the broadcasts a scroll bar sends its owner.
class Listener : public TView {
 public:
  // The view adds broadcasts to its event mask to receive them. HandleEvent counts them without
  // clearing the event.
  Listener() : TView(TRect(1, 1, 2, 2)) { EventMask |= evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged) ++Changes;
    if (event.What == evBroadcast && event.Message.Command == cmScrollBarClicked) ++Clicks;
  }
  int Changes = 0;
  int Clicks = 0;
};

class ScrollBarTest : public testing::ControlsTest {
 protected:
  // The window and the listener are handed over as unique_ptr, so the raw pointers kept here own
  // nothing. The parameters are value 0, range 0 to 100, page step 10 and arrow step 1. The count
  // is cleared last, so that a change broadcast by the setup cannot leak into a test.
  ScrollBarTest() {
    Window = static_cast<TWindow*>(
        App.DeskTop->Insert(std::make_unique<TWindow>(TRect(0, 0, 30, 12), "Bars", 0)));
    Heard = Window->Insert(std::make_unique<Listener>());
    Bar = Window->StandardScrollBar(sbVertical | sbHandleKeyboard);
    Bar->SetParams(0, 0, 100, 10, 1);
    Heard->Changes = 0;
  }

  // The bar is column 29 of the screen, rows 2 to 11.
  static constexpr int BarX = 29;
  // GetBounds is relative to the window, which starts one screen row down: the bar's row 1 there
  // is row 2 for Backend and Text.
  static constexpr int BarTop = 2;

  TWindow* Window;
  Listener* Heard;
  TScrollBar* Bar;
};

TEST_F(ScrollBarTest, StandardBarSitsOnTheRightEdge) {
  EXPECT_EQ(Bar->GetBounds(), TRect(29, 1, 30, 11));
  EXPECT_TRUE(Bar->Vertical());
  TScrollBar* h = Window->StandardScrollBar(sbHorizontal);
  // Bounds exclude their far corner: columns 2 to 27 in the last of the window's 12 rows.
  EXPECT_EQ(h->GetBounds(), TRect(2, 11, 28, 12));
  EXPECT_FALSE(h->Vertical());
}

TEST_F(ScrollBarTest, DrawsArrowsPageAndIndicator) {
  Show();
  std::string column;
  for (int y = BarTop; y < BarTop + 10; ++y) column += Text(BarX, y, 1);
  EXPECT_EQ(column, "▲■▒▒▒▒▒▒▒▼");
  EXPECT_EQ(Backend.Attr(BarX, BarTop), 0x31);      // arrow
  EXPECT_EQ(Backend.Attr(BarX, BarTop + 2), 0x31);  // page
  EXPECT_EQ(Backend.Attr(BarX, BarTop + 1), 0x31);  // indicator

  // At the maximum the indicator stands at offset 8, the last cell before the lower arrow at
  // offset 9.
  Bar->SetValue(100);
  Show();
  column.clear();
  for (int y = BarTop; y < BarTop + 10; ++y) column += Text(BarX, y, 1);
  EXPECT_EQ(column, "▲▒▒▒▒▒▒▒■▼");
}

TEST_F(ScrollBarTest, HorizontalBarDrawsSidewaysArrows) {
  TScrollBar* h = Window->StandardScrollBar(sbHorizontal);
  h->SetParams(0, 0, 10, 5, 1);
  Show();
  EXPECT_EQ(Text(2, 12, 4), "◄■▒▒");
  EXPECT_EQ(Text(26, 12, 2), "▒►");
}

struct IndicatorCase {
  int Value;
  int Pos;
};

void PrintTo(const IndicatorCase& c, std::ostream* os) { *os << "value " << c.Value; }

class IndicatorTest : public ::testing::TestWithParam<IndicatorCase> {};

// Ten cells less two arrows leave positions 1 to 8, seven steps for a range of 100. Value 14 gives
// 14 * 7 / 100 = 0.98, which must round up to one step and land on 2; 50 gives 3.5 and lands on 5.
// Values outside the range, -5 and 500, end at 1 and 8.
TEST_P(IndicatorTest, IndicatorStandsForTheValue) {
  TScrollBar bar(TRect(0, 0, 1, 10));
  bar.SetParams(GetParam().Value, 0, 100, 10, 1);
  EXPECT_EQ(bar.IndicatorPos(), GetParam().Pos) << "value " << GetParam().Value;
}

INSTANTIATE_TEST_SUITE_P(Values, IndicatorTest,
                         ::testing::Values(IndicatorCase{0, 1}, IndicatorCase{14, 2},
                                           IndicatorCase{50, 5}, IndicatorCase{99, 8},
                                           IndicatorCase{100, 8}, IndicatorCase{-5, 1},
                                           IndicatorCase{500, 8}),
                         [](const ::testing::TestParamInfo<IndicatorCase>& p) {
                           // Test names may not contain a minus sign, so -5 becomes ValueMinus5.
                           const int v = p.param.Value;
                           return (v < 0 ? "ValueMinus" : "Value") + std::to_string(v < 0 ? -v : v);
                         });

TEST(ScrollBarRangeTest, ValueStaysInTheRange) {
  TScrollBar bar(TRect(0, 0, 1, 10));
  bar.SetParams(50, 0, 10, 1, 1);
  EXPECT_EQ(bar.Value, 10);
  bar.SetRange(20, 5);  // an empty range collapses onto its minimum
  EXPECT_EQ(bar.MinVal, 20);
  EXPECT_EQ(bar.MaxVal, 20);
  EXPECT_EQ(bar.Value, 20);
  // With equal ends there is no span to divide by, yet the indicator still needs a place.
  EXPECT_EQ(bar.IndicatorPos(), 1);
}

struct ClickCase {
  std::string Name;
  int Start;
  int Row;  // 0..9 along the bar
  int Expected;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.Name; }

class ScrollBarClickTest : public ScrollBarTest, public ::testing::WithParamInterface<ClickCase> {};

// A press between the arrows pages towards it: from 50 the indicator is at row 5, so row 2 goes up
// to 40; from 0 it is at row 1, so row 5 goes down to 10.
TEST_P(ScrollBarClickTest, ClickMovesTheValue) {
  const ClickCase& c = GetParam();
  Bar->SetValue(c.Start);
  // Moving to the start value can broadcast a change as well, which must not be counted with the
  // click's.
  Heard->Changes = 0;
  Backend.PushMouse(evMouseDown, {BarX, BarTop + c.Row});
  Backend.PushMouse(evMouseUp, {BarX, BarTop + c.Row}, 0);
  Settle();
  EXPECT_EQ(Bar->Value, c.Expected);
  // An arrow pressed at the end of the range still reports a click, but no change.
  EXPECT_EQ(Heard->Changes, c.Expected != c.Start ? 1 : 0);
  EXPECT_EQ(Heard->Clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarClickTest,
    ::testing::Values(ClickCase{"DownArrow", 0, 9, 1}, ClickCase{"UpArrow", 5, 0, 4},
                      ClickCase{"UpArrowAtTop", 0, 0, 0}, ClickCase{"PageDown", 0, 5, 10},
                      ClickCase{"PageUp", 50, 2, 40}, ClickCase{"DownArrowAtEnd", 100, 9, 100}),
    [](const ::testing::TestParamInfo<ClickCase>& p) { return p.param.Name; });

// Value 0 puts the indicator at offset 1, where the press takes hold of it. The two moves
// broadcast one change each, the press and the release none.
TEST_F(ScrollBarTest, DraggingTheIndicatorSetsTheValue) {
  Backend.PushMouse(evMouseDown, {BarX, BarTop + 1});
  Backend.PushMouse(evMouseMove, {BarX, BarTop + 5});
  Backend.PushMouse(evMouseMove, {BarX, BarTop + 8});
  Backend.PushMouse(evMouseUp, {BarX, BarTop + 8}, 0);
  Settle();
  EXPECT_EQ(Bar->Value, 100);
  EXPECT_EQ(Heard->Changes, 2);
}

struct KeyCase {
  std::uint16_t Key;
  int Start;
  int Expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << "key " << c.Key << " from " << c.Start; }

class ScrollBarKeyTest : public ScrollBarTest, public ::testing::WithParamInterface<KeyCase> {};

// The event goes straight to the window, which passes it on to the bar made with sbHandleKeyboard.
// PgUp from 5 would reach -5 and stops at 0; Left means nothing to a vertical bar, so 7 stays.
TEST_P(ScrollBarKeyTest, KeysMoveTheValue) {
  Bar->SetValue(GetParam().Start);
  TEvent e = TEvent::Key(GetParam().Key);
  Window->HandleEvent(e);
  EXPECT_EQ(Bar->Value, GetParam().Expected) << "key " << GetParam().Key;
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrollBarKeyTest,
                         ::testing::Values(KeyCase{kbDown, 0, 1}, KeyCase{kbUp, 5, 4},
                                           KeyCase{kbPgDn, 0, 10}, KeyCase{kbPgUp, 5, 0},
                                           KeyCase{kbCtrlPgDn, 3, 100}, KeyCase{kbCtrlPgUp, 30, 0},
                                           KeyCase{kbLeft, 7, 7}),
                         [](const ::testing::TestParamInfo<KeyCase>& p) {
                           return "Key" + std::to_string(p.param.Key) + "From" +
                                  std::to_string(p.param.Start);
                         });

}  // namespace
}  // namespace tv
