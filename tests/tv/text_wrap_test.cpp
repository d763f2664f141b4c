/*
 * Checks how a message is broken into lines of a given width and how far a centred line is
 * indented. Each case holds a text, a width and the lines expected, and runs as a test of its own
 * through the parameterised WrapTextTest. An expected line pairs its text with a flag that says
 * whether it is centred; LineIndent turns that flag and the width into a number of blanks.
 */
#include "text_wrap.h"

#include <gtest/gtest.h>

#include "param_names.h"

namespace tv {
namespace {

struct WrapCase {
  std::string Text;
  int Width;
  std::vector<TWrappedLine> Expected;
};

// gtest finds this by argument lookup, so it must stay in the namespace of WrapCase. Failures then
// show the text and width instead of the raw bytes of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << '"' << c.Text << "\" in " << c.Width; }

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksAsExpected) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(WrapText(c.Text, c.Width), c.Expected)
      << "text: \"" << c.Text << "\" width " << c.Width;
}

// "aaa bbb" is 7 wide, so it stays whole at 7 and is broken at 6. Empty text and width 0 both give
// no lines at all, while an empty line inside a text is kept. The literal is split after \x03
// before "Brevium" because B is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    ::testing::Values(
        WrapCase{"", 35, {}}, WrapCase{"short", 35, {{"short", false}}},
        // Four spaces push the second sentence onto its own line.
        WrapCase{"Are you sure you want to Delete    the newsletter file(s)?",
                 35,
                 {{"Are you sure you want to Delete", false}, {"the newsletter file(s)?", false}}},
        // The first line fills the 35 columns exactly; the space after it breaks.
        WrapCase{"The path you entered doesn't exist!    Would you like to create it?",
                 35,
                 {{"The path you entered doesn't exist!", false},
                  {"Would you like to create it?", false}}},
        WrapCase{"When entering your newsletter,     DO NOT go beyond 255 characters!",
                 35,
                 {{"When entering your newsletter,", false},
                  {"DO NOT go beyond 255 characters!", false}}},
        WrapCase{"aaa bbb ccc", 7, {{"aaa bbb", false}, {"ccc", false}}},
        WrapCase{"aaa bbb ccc", 6, {{"aaa", false}, {"bbb", false}, {"ccc", false}}},
        // A word wider than the view is cut at the edge.
        WrapCase{
            "C:\\VERY\\LONG\\PATH", 6, {{"C:\\VER", false}, {"Y\\LONG", false}, {"\\PATH", false}}},
        WrapCase{
            "ab\ncd\r\nef\rgh", 10, {{"ab", false}, {"cd", false}, {"ef", false}, {"gh", false}}},
        WrapCase{"\n\x03"
                 "Brevium! v3.90 -> v4\n",
                 58,
                 {{"", false}, {"Brevium! v3.90 -> v4", true}}},
        // The centring mark holds for every piece of its line, not the next line.
        WrapCase{
            "\x03one two\nthree", 4, {{"one", true}, {"two", true}, {"thre", false}, {"e", false}}},
        WrapCase{"a\n\nb", 5, {{"a", false}, {"", false}, {"b", false}}}, WrapCase{"text", 0, {}}),
    [](const ::testing::TestParamInfo<WrapCase>& p) {
      // gtest wants unique names made of letters, digits and underscores. The texts alone would
      // not do: "aaa bbb ccc" occurs twice and one is empty.
      return testutil::CaseName(p.param.Text, p.index);
    });

// The indent is half the room left, rounded down: (58 - 20) / 2 = 19, and (6 - 3) / 2 = 1.
TEST(LineIndentTest, CentresOnlyMarkedLines) {
  EXPECT_EQ(LineIndent({"Brevium! v3.90 -> v4", true}, 58), 19);
  EXPECT_EQ(LineIndent({"Brevium! v3.90 -> v4", false}, 58), 0);
  EXPECT_EQ(LineIndent({"abc", true}, 6), 1);
  EXPECT_EQ(LineIndent({"abcdef", true}, 6), 0);
}

}  // namespace
}  // namespace tv
