/*
 * Checks where LayoutMessageBox puts a box, its text and its buttons, given a text, a button count
 * and a desktop size. The numbers build on each other: the wrapped lines decide the height, and
 * the height places the buttons and centres the box. The tests move from the standard box to texts
 * that make it taller, then wider, then cut. Bounds is relative to the desktop, the text and
 * button rectangles to the box.
 */
#include "message_box_layout.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

TEST(MessageBoxLayoutTest, StandardBoxIsCentredOnTheDesktop) {
  const TMessageBoxLayout l =
      LayoutMessageBox("Not enough memory for this operation.", 1, {80, 23});
  // The box is 40 by 9, so it starts at (80 - 40) / 2 = 20 and (23 - 9) / 2 = 7.
  EXPECT_EQ(l.Bounds, TRect(20, 7, 60, 16));
  EXPECT_EQ(l.TextBounds, TRect(3, 2, 38, 6));
  ASSERT_EQ(l.Buttons.size(), 1u);
  EXPECT_EQ(l.Buttons[0], TRect(15, 6, 25, 8));
  EXPECT_FALSE(l.Cut);
  ASSERT_EQ(l.Lines.size(), 2u);
  EXPECT_EQ(l.Lines[0].Text, "Not enough memory for this");
  EXPECT_EQ(l.Lines[1].Text, "operation.");
}

struct ButtonCase {
  int Count;
  std::vector<int> Lefts;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.Count << " buttons"; }

class MessageBoxButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

// Buttons are 10 wide with a gap of 2. Two take 22 columns, so the first starts at (40 - 22) / 2 =
// 9 and the second at 9 + 12 = 21.
TEST_P(MessageBoxButtonsTest, ButtonsStandCentredTwoColumnsApart) {
  const ButtonCase& c = GetParam();
  const TMessageBoxLayout l = LayoutMessageBox("x", c.Count, {80, 23});
  ASSERT_EQ(l.Buttons.size(), c.Lefts.size()) << c.Count << " buttons";
  for (std::size_t i = 0; i < c.Lefts.size(); ++i) {
    EXPECT_EQ(l.Buttons[i].A.X, c.Lefts[i]) << c.Count << " buttons, button " << i;
    EXPECT_EQ(l.Buttons[i].Width(), 10);
    EXPECT_EQ(l.Buttons[i].A.Y, 6);
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, MessageBoxButtonsTest,
                         ::testing::Values(ButtonCase{1, {15}}, ButtonCase{2, {9, 21}},
                                           ButtonCase{3, {3, 15, 27}}),
                         [](const ::testing::TestParamInfo<ButtonCase>& p) {
                           return std::to_string(p.param.Count) + "Buttons";
                         });

TEST(MessageBoxLayoutTest, LongTextMakesTheBoxTaller) {
  const std::string text =
      "Error writing file "
      "C:\\BBS\\NEWSLETTERS\\CURRENT\\ISSUES\\WEEKLY\\ARCHIVE\\2024\\BREVIUM.CFG. "
      "The disk is write-protected or the directory is read-only. "
      "Access denied (error 5).";
  const TMessageBoxLayout l = LayoutMessageBox(text, 1, {80, 23});
  ASSERT_GT(l.Lines.size(), 4u);
  const int lines = int(l.Lines.size());
  EXPECT_EQ(l.Bounds.Width(), 40);
  // Five rows hold no text: the frame and a blank row above, two button rows and the frame below.
  EXPECT_EQ(l.Bounds.Height(), lines + 5);
  EXPECT_EQ(l.TextBounds.Height(), lines);
  EXPECT_EQ(l.Buttons[0].A.Y, l.Bounds.Height() - 3);
  EXPECT_EQ(l.Bounds.A.Y, (23 - l.Bounds.Height()) / 2);
  EXPECT_FALSE(l.Cut);
  std::string joined;
  for (const TWrappedLine& line : l.Lines) joined += line.Text;
  EXPECT_NE(joined.find("(error 5)."), std::string::npos);
}

TEST(MessageBoxLayoutTest, NeverTallerThanTheDesktopGrowsWiderFirst) {
  const std::string text(600, 'x');  // 18 lines at 35 columns
  const TMessageBoxLayout l = LayoutMessageBox(text, 1, {80, 12});
  EXPECT_LE(l.Bounds.Height(), 12);
  EXPECT_GT(l.Bounds.Width(), 40);
  EXPECT_LE(l.Bounds.Width(), 80);
  EXPECT_GE(l.Bounds.A.X, 0);
  EXPECT_GE(l.Bounds.A.Y, 0);
}

TEST(MessageBoxLayoutTest, TextBeyondTheLargestBoxEndsInDots) {
  const std::string text(2000, 'y');
  const TMessageBoxLayout l = LayoutMessageBox(text, 2, {80, 23});
  EXPECT_TRUE(l.Cut);
  EXPECT_EQ(l.Bounds, TRect(0, 0, 80, 23));
  // 23 rows less those five leave 18 lines, and 18 lines of at most 80 letters cannot hold 2000.
  ASSERT_EQ(l.Lines.size(), 18u);
  const std::string& last = l.Lines.back().Text;
  EXPECT_EQ(last.size(), std::size_t(l.TextBounds.Width()));
  EXPECT_EQ(last.substr(last.size() - 3), "...");
}

}  // namespace
}  // namespace tv
