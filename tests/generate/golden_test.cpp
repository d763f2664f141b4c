// The writers against the files make_golden.py builds from the format
// descriptions.
#include <gtest/gtest.h>

#include "bbs_writer.h"
#include "clock.h"
#include "rip_writer.h"
#include "test_support.h"

namespace brevium {
namespace {

using testing::GoldenPath;
using testing::ReadBytes;
using testing::StringSink;
using testing::StringSource;

// The settings make_golden.py assumes.
TNewsConfig GoldenSettings() {
  // Fields not set below keep their DefaultConfig values, so a changed default can alter the
  // output just as a changed writer can.
  TNewsConfig settings = DefaultConfig();
  settings.FromLabelColor = 12;
  settings.SysopNameColor = 14;
  settings.DateTimeColor = 10;
  settings.BorderColor = 9;
  settings.NewsletterColor = 13;
  // The literal is split because a hex escape takes every hex digit that follows it: written in
  // one piece, \x81 would swallow the "b" and "e" of "ber".
  settings.FromName.Set(
      "Sysop \x8E\x81"
      "ber");
  settings.AddCls = 1;
  settings.AddNoStop = 1;
  settings.BbsStyle = 4;
  return settings;
}

std::string NumberedLines(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += "Line " + std::to_string(k) + "\r\n";
  return text;
}

// First differing line, for a readable failure.
std::string FirstDifference(const std::string& got, const std::string& want) {
  // Ends at the first differing byte, or at the shorter length when one text is the start of the
  // other.
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  // Steps back to the start of the line in `want`. For "ab\ncd" against "ab\ncx" the difference is
  // at 4, the search from 3 finds the line end at 2, and the excerpt starts at 3.
  const std::size_t from = want.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t start = from == std::string::npos ? 0 : from + 1;
  return "at byte " + std::to_string(at) + "\n want: " + want.substr(start, 100) +
         "\n got:  " + got.substr(start, 100);
}

struct GoldenCase {
  bool Rip;
  std::uint16_t Style;
  // A single "-" means empty input, since the empty string already selects the fixture file.
  std::string Text;  // empty: the fixture file; a name ending in .txt: that file
  const char* Golden;
};

// GoogleTest finds this by argument-dependent lookup and prints the file name instead of the raw
// bytes of the struct.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.Golden; }

// Holds the time still for each case, so output that depends on the clock is repeatable. Clock
// must stay declared before Scoped, which is built from it and destroyed first.
class Golden : public ::testing::TestWithParam<GoldenCase> {
 protected:
  dos::FixedClock Clock{testing::TestTime()};
  dos::ScopedClock Scoped{Clock};
};

TEST_P(Golden, WriterMatchesTheExpectedFile) {
  const GoldenCase& c = GetParam();
  const std::string want = ReadBytes(GoldenPath(c.Golden));
  // Stops the case here, so an unreadable or empty expected file is not reported as a difference
  // in the output.
  ASSERT_FALSE(want.empty()) << "missing " << GoldenPath(c.Golden);
  const bool fromFile = c.Text.empty() || c.Text.ends_with(".txt");
  const std::string text =
      fromFile ? ReadBytes(GoldenPath(c.Text.empty() ? "fixture.txt" : c.Text)) : c.Text;
  const TNewsConfig settings = GoldenSettings();
  StringSource input(text == "-" ? "" : text);
  StringSink output;
  if (c.Rip) {
    WriteRipNewsletter(c.Style, input, output, settings);
  } else {
    WriteBbsNewsletter(c.Style, input, output, settings);
  }
  // Compares with == inside EXPECT_TRUE so that a failure shows the short excerpt and not both
  // whole files.
  EXPECT_TRUE(output.Text == want) << c.Golden << " " << FirstDifference(output.Text, want);
}

// The numbered inputs come in pairs one line apart, 18 and 19 for RIP style 2, 13 and 14 for RIP
// style 3, so the output is pinned on both sides of each step.
INSTANTIATE_TEST_SUITE_P(
    Styles, Golden,
    ::testing::Values(
        GoldenCase{false, 1, "", "bbs_style1.txt"}, GoldenCase{false, 2, "", "bbs_style2.txt"},
        GoldenCase{false, 3, "", "bbs_style3.txt"}, GoldenCase{false, 4, "", "bbs_style4.txt"},
        GoldenCase{false, 5, "", "bbs_style5.txt"}, GoldenCase{false, 6, "", "bbs_style6.txt"},
        GoldenCase{false, 7, "", "bbs_style7.txt"}, GoldenCase{true, 1, "", "rip_style1.txt"},
        GoldenCase{true, 2, "", "rip_style2.txt"}, GoldenCase{true, 3, "", "rip_style3.txt"},
        GoldenCase{true, 2, NumberedLines(18), "rip_style2_lines18.txt"},
        GoldenCase{true, 2, NumberedLines(19), "rip_style2_lines19.txt"},
        GoldenCase{true, 3, NumberedLines(13), "rip_style3_lines13.txt"},
        GoldenCase{true, 3, NumberedLines(14), "rip_style3_lines14.txt"},
        GoldenCase{true, 2, "-", "rip_style2_empty.txt"},
        GoldenCase{true, 3, "-", "rip_style3_empty.txt"},
        GoldenCase{false, 1, "tabs.txt", "bbs_tabs_style1.txt"},
        GoldenCase{false, 2, "tabs.txt", "bbs_tabs_style2.txt"},
        GoldenCase{false, 3, "tabs.txt", "bbs_tabs_style3.txt"},
        GoldenCase{false, 4, "tabs.txt", "bbs_tabs_style4.txt"},
        GoldenCase{false, 5, "tabs.txt", "bbs_tabs_style5.txt"},
        GoldenCase{false, 6, "tabs.txt", "bbs_tabs_style6.txt"},
        GoldenCase{false, 7, "tabs.txt", "bbs_tabs_style7.txt"},
        GoldenCase{true, 1, "tabs.txt", "rip_tabs_style1.txt"},
        GoldenCase{true, 2, "tabs.txt", "rip_tabs_style2.txt"},
        GoldenCase{true, 3, "tabs.txt", "rip_tabs_style3.txt"}),
    [](const ::testing::TestParamInfo<GoldenCase>& param) {
      // Test names may not hold a dot, so "bbs_style1.txt" becomes "bbs_style1". Two cases must
      // not share a golden name, because test names have to be unique.
      std::string name = param.param.Golden;
      return name.substr(0, name.find('.'));
    });

}  // namespace
}  // namespace brevium
