/*
 * Runs the BBS writer on short texts held in memory and compares whole lines of its output, colour
 * codes and frame characters included. The fixture fixes the clock, since the header carries date
 * and time, and holds one settings record that a test changes before it writes. The output is
 * split at CR LF and the tests pick lines by index: with the default macros and one line of text
 * these are macro, header, top border, body, bottom border, footer and pause. Widths are measured
 * with the colour codes taken out.
 */
#include "bbs_writer.h"

#include <gtest/gtest.h>

#include <regex>

#include "clock.h"
#include "test_support.h"

namespace brevium {
namespace {

using testing::SplitCrLf;
using testing::StringSink;
using testing::StringSource;

class BbsWriter : public ::testing::Test {
 protected:
  // Declared before Scoped, which is built from it; members are destroyed in reverse order, so the
  // clock outlives its user.
  dos::FixedClock Clock{testing::TestTime()};
  dos::ScopedClock Scoped{Clock};
  TNewsConfig Settings = DefaultConfig();

  // Settings is read at the moment of the call, so a field must be changed first. The style goes
  // in as an argument of its own, and one settings record serves all styles.
  std::vector<std::string> Write(std::uint16_t style, const std::string& text) {
    StringSource input(text);
    StringSink output;
    WriteBbsNewsletter(style, input, output, Settings);
    return SplitCrLf(output.Text);
  }
};

// Columns on screen: colour codes take none.
std::size_t VisibleWidth(const std::string& line) {
  // Static, because building a regex is slow and the width loops come here more than a thousand
  // times. Two upper-case hex digits must stand between the @ signs: @0F@ counts as nothing, @CLS@
  // would count as five columns.
  static const std::regex code("@[0-9A-F][0-9A-F]@");
  return std::regex_replace(line, code, "").size();
}

const std::string Footer = std::string(24, ' ') + "@0F@Created by BREVIUM! v3.90 -> v4";

// The name and its blanks fill 52 columns: "The Sysop" has 9 characters, so 43 blanks follow. With
// 7 columns for the label and 19 for date and time the header is 78 wide, one less than the frame
// below it.
TEST_F(BbsWriter, ExampleNewsletter) {
  const std::vector<std::string> expected = {
      "@CLS@",
      "@07@ From: @0F@The Sysop" + std::string(43, ' ') + "@0B@03/07/24 - 09:05:04",
      "@01@\xDA" + std::string(77, '\xC4') + "\xBF",
      "@01@\xB3 @03@Hello" + std::string(71, ' ') + "@01@\xB3",
      "@01@\xC0" + std::string(77, '\xC4') + "\xD9",
      Footer,
      "@PAUSE@",
  };
  EXPECT_EQ(Write(1, "Hello\r\n"), expected);
}

TEST_F(BbsWriter, HeaderWidthForEveryNameLength) {
  for (std::size_t length = 0; length <= 32; ++length) {
    Settings.FromName.Set(std::string(length, 'n'));
    for (std::uint16_t style = 1; style <= 7; ++style) {
      const std::vector<std::string> lines = Write(style, "");
      ASSERT_GE(lines.size(), 2u);
      const std::string& header = lines[1];  // after "@CLS@"
      EXPECT_EQ(VisibleWidth(header), style == 7 ? 79u : 78u)
          << "style " << style << " name length " << length << ": " << header;
      // The name has 52 columns, or 42 in style 7, where the paper's edges take room. The longest
      // name, 32, still leaves 20 or 10 blanks, so the unsigned subtraction cannot wrap.
      const std::size_t blanks = (style == 7 ? 42 : 52) - length;
      // Style 7 has no colour code before the date, so there the name, the blanks and the date are
      // one unbroken run.
      const std::string gap = std::string(length, 'n') + std::string(blanks, ' ') +
                              (style == 7 ? "" : "@0B@") + "03/07/24";
      EXPECT_NE(header.find(gap), std::string::npos) << "style " << style << ": " << header;
    }
  }
}

// The lengths run from an empty line to past the cut, which comes at 75 characters, or 68 in style
// 7, so padding and cutting are both met.
TEST_F(BbsWriter, BodyLinesAre79ColumnsForEveryLength) {
  for (std::size_t length = 0; length <= 80; ++length) {
    for (std::uint16_t style = 1; style <= 7; ++style) {
      const std::vector<std::string> lines = Write(style, std::string(length, 't') + "\r\n");
      ASSERT_EQ(lines.size(), 7u);
      const std::string& body = lines[3];
      EXPECT_EQ(VisibleWidth(body), 79u) << "style " << style << " length " << length;
      const std::size_t shown = std::min<std::size_t>(length, style == 7 ? 68 : 75);
      // This search shows that nothing is lost before the cut, the next that nothing goes beyond
      // it: of 80 letters in style 1 a run of 75 is found and a run of 76 is not.
      EXPECT_NE(body.find(std::string(shown, 't')), std::string::npos);
      EXPECT_EQ(body.find(std::string(shown + 1, 't')), std::string::npos);
      EXPECT_EQ(VisibleWidth(lines[2]), 79u) << "top, style " << style;
      EXPECT_EQ(VisibleWidth(lines[4]), 79u) << "bottom, style " << style;
    }
  }
}

// Text is given without its line end; the test adds CR LF.
struct BodyCase {
  std::uint16_t Style;
  std::string Text;
  std::string Line;
};

TEST_F(BbsWriter, BodyLineOfEachStyle) {
  const std::string t75(75, 'w');
  // All sums come to 79 columns: a frame character, a blank, 76 cells and a frame character in
  // styles 1 to 4, two blanks and 77 cells in 5 and 6, and 6 + 68 + 5 on the paper of style 7.
  const BodyCase cases[] = {
      {1, "", "@01@\xB3 @03@" + std::string(76, ' ') + "@01@\xB3"},
      {2, "", "@01@\xBA @03@" + std::string(76, ' ') + "@01@\xBA"},
      {3, "", "@01@\xB3 @03@" + std::string(76, ' ') + "@01@\xB3"},
      {4, "", "@01@\xBA @03@" + std::string(76, ' ') + "@01@\xBA"},
      {5, "", "  @03@" + std::string(77, ' ')},
      {1, t75, "@01@\xB3 @03@" + t75 + " @01@\xB3"},
      {4, t75 + "xxxxx", "@01@\xBA @03@" + t75 + " @01@\xBA"},
      // the run of 76 - L blanks, then the final blank
      {5, t75, "  @03@" + t75 + "  "},
      {6, t75, "  @03@" + t75 + "  "},
      {7, std::string(68, 'p'), "@70@| o | " + std::string(68, 'p') + "| o |"},
      {7, std::string(69, 'p'), "@70@| o | " + std::string(68, 'p') + "| o |"},
      {7, "", "@70@| o | " + std::string(68, ' ') + "| o |"},
      // A TAB is the blanks to the next multiple of 8 before the line is
      // measured, cut and padded.
      {1, "a\tb", "@01@\xB3 @03@a       b" + std::string(67, ' ') + "@01@\xB3"},
      {5, "\t\t", "  @03@" + std::string(77, ' ')},
      {2, std::string(9, '\t') + "xyz", "@01@\xBA @03@" + std::string(72, ' ') + "xyz @01@\xBA"},
      {7, "\t" + std::string(70, 'p'),
       "@70@| o | " + std::string(8, ' ') + std::string(60, 'p') + "| o |"},
  };
  for (const BodyCase& c : cases) {
    const std::vector<std::string> lines = Write(c.Style, c.Text + "\r\n");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], c.Line) << "style " << c.Style << " text '" << c.Text << "'";
  }
}

TEST_F(BbsWriter, FramesOfEachStyle) {
  // 34 pairs of dash and blank make 68 columns, the width of the text on the paper, so the rule
  // lines up with the body lines.
  const std::string paperRule = "| o | " + [] {
    std::string dashes;
    for (int i = 0; i < 34; ++i) dashes += "- ";
    return dashes;
  }() + "| o |";
  struct FrameCase {
    std::uint16_t Style;
    std::string Top, Bottom;
  };
  const FrameCase cases[] = {
      {1, "@01@\xDA" + std::string(77, '\xC4') + "\xBF",
       "@01@\xC0" + std::string(77, '\xC4') + "\xD9"},
      {2, "@01@\xC9" + std::string(77, '\xCD') + "\xBB",
       "@01@\xC8" + std::string(77, '\xCD') + "\xBC"},
      {3, "@01@\xD5" + std::string(77, '\xCD') + "\xB8",
       "@01@\xD4" + std::string(77, '\xCD') + "\xBE"},
      {4, "@01@\xD6" + std::string(77, '\xC4') + "\xB7",
       "@01@\xD3" + std::string(77, '\xC4') + "\xBD"},
      {5, "@01@" + std::string(79, '\xC4'), "@01@" + std::string(79, '\xC4')},
      {6, "@01@" + std::string(79, '\xCD'), "@01@" + std::string(79, '\xCD')},
      // an empty text: the bottom has the colour the first line would have had
      {7, "@30@" + paperRule, "@70@" + paperRule + "@07@"},
  };
  for (const FrameCase& c : cases) {
    const std::vector<std::string> lines = Write(c.Style, "");
    // An empty text gives no body line at all, not a blank one, so the bottom border follows the
    // top one at index 3.
    ASSERT_EQ(lines.size(), 6u) << "style " << c.Style;
    EXPECT_EQ(lines[2], c.Top) << "style " << c.Style;
    EXPECT_EQ(lines[3], c.Bottom) << "style " << c.Style;
    EXPECT_EQ(lines[4], Footer);
    EXPECT_EQ(lines[5], "@PAUSE@");
  }
}

// The colour changes from line to line, header and borders included, so the bottom border's colour
// depends on the number of text lines: after three it is @30@, after none @70@.
TEST_F(BbsWriter, PaperStripesAlternateFromLightGrey) {
  const std::vector<std::string> lines = Write(7, "a\r\nb\r\nc\r\n");
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[1].substr(0, 4), "@70@");
  EXPECT_EQ(lines[2].substr(0, 4), "@30@");
  EXPECT_EQ(lines[3].substr(0, 4), "@70@");
  EXPECT_EQ(lines[4].substr(0, 4), "@30@");
  EXPECT_EQ(lines[5].substr(0, 4), "@70@");
  EXPECT_EQ(lines[6].substr(0, 4), "@30@");  // bottom: the next stripe
  EXPECT_EQ(lines[1],
            "@70@| o | From: The Sysop" + std::string(33, ' ') + "03/07/24 - 09:05:04 | o |");
}

TEST_F(BbsWriter, PaperIgnoresTheColourSettings) {
  const std::string text = "one\r\ntwo\r\n";
  const std::vector<std::string> plain = Write(7, text);
  Settings.FromLabelColor = 2;
  Settings.SysopNameColor = 4;
  Settings.DateTimeColor = 5;
  Settings.BorderColor = 6;
  Settings.NewsletterColor = 8;
  // The whole output is compared, so the footer may not take up these colours either.
  EXPECT_EQ(Write(7, text), plain);
}

TEST_F(BbsWriter, MacroLines) {
  struct MacroCase {
    std::uint8_t Cls, NoStop;
    std::vector<std::string> Head;
  };
  const MacroCase cases[] = {
      {1, 1, {"@CLS@", "@NOSTOP@"}},
      {1, 0, {"@CLS@"}},
      {0, 1, {"@NOSTOP@"}},
      {0, 0, {}},
      {2, 255, {}},  // toggles count only when exactly 1
  };
  for (const MacroCase& c : cases) {
    Settings.AddCls = c.Cls;
    Settings.AddNoStop = c.NoStop;
    const std::vector<std::string> lines = Write(1, "");
    // Without macros an empty newsletter has five lines: header, two borders, footer and pause.
    // The number of macros is therefore also the index of the header.
    ASSERT_EQ(lines.size(), 5u + c.Head.size());
    EXPECT_EQ(
        std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(c.Head.size())),
        c.Head);
    EXPECT_EQ(lines[c.Head.size()].substr(0, 11), "@07@ From: ");
  }
}

// Colour 14 is written as the hex digits 0E. The third text line is empty and must carry the code
// all the same.
TEST_F(BbsWriter, BodyColourOnEveryLine) {
  Settings.NewsletterColor = 14;
  const std::vector<std::string> lines = Write(2, "a\r\nb\r\n\r\n");
  ASSERT_EQ(lines.size(), 9u);
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(lines[i].substr(0, 10), "@01@\xBA @0E@") << i;
}

TEST_F(BbsWriter, StyleOutsideTheRangeIsWrittenAsStyleOne) {
  const std::string text = "x\r\n";
  const std::vector<std::string> one = Write(1, text);
  // 0 and 8 lie directly beside the styles 1 to 7, the others far outside.
  for (std::uint16_t style : std::vector<std::uint16_t>{0, 8, 9, 255, 65535})
    EXPECT_EQ(Write(style, text), one) << style;
}

TEST_F(BbsWriter, ColourOutsideTheRangeIsTheFieldsDefault) {
  const std::string text = "x\r\n";
  const std::vector<std::string> defaults = Write(1, text);
  // All five fields get the bad value together, so a single one used unchecked would change the
  // output.
  for (std::uint16_t bad : std::vector<std::uint16_t>{0, 16, 255, 65535}) {
    Settings.FromLabelColor = bad;
    Settings.SysopNameColor = bad;
    Settings.DateTimeColor = bad;
    Settings.BorderColor = bad;
    Settings.NewsletterColor = bad;
    EXPECT_EQ(Write(1, text), defaults) << bad;
  }
}

TEST_F(BbsWriter, NameLengthAboveCapacityCountsAsCapacity) {
  Settings.FromName.Set(std::string(32, 'N'));
  const std::vector<std::string> full = Write(1, "");
  // Changes the length alone and leaves the 32 stored characters as they are. Taken at its word,
  // 200 would reach far past the field and push the date out of its column.
  Settings.FromName.Length = 200;
  const std::vector<std::string> damaged = Write(1, "");
  EXPECT_EQ(damaged, full);
  EXPECT_EQ(VisibleWidth(damaged[1]), 78u);
}

// The last line, c, has no line end at all on the left side and must still come out as a whole
// line.
TEST_F(BbsWriter, LinesEndAtLfAloneToo) {
  EXPECT_EQ(Write(1, "a\nb\r\nc"), Write(1, "a\r\nb\r\nc\r\n"));
}

}  // namespace
}  // namespace brevium
