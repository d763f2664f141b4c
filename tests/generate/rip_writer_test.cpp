/*
 * Checks the RIP writer from two sides: how one text command is escaped and broken over lines, and
 * what whole newsletters look like in each style. The first group goes through a helper that calls
 * the text routine into a string and splits it at CR LF, so expected values are plain lists of
 * lines. The second group uses a fixture with a fixed clock and default settings that a test may
 * change before writing. Numbered input lines are then found again by their coordinates, which
 * shows the spacing, the page length and the pauses.
 */
#include "rip_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bbs_writer.h"
#include "clock.h"
#include "test_support.h"

namespace brevium {
namespace {

using testing::SplitCrLf;
using testing::StringSink;
using testing::StringSource;

// The column arrives as finished base-36 text and the row as a number that the writer converts.
// Even an empty text gives one line, the bare command head.
std::vector<std::string> RipText(std::string_view x, unsigned y, const std::string& text) {
  StringSink output;
  WriteRipText(output, x, y, text);
  return SplitCrLf(output.Text);
}

struct TextCase {
  const char* Name;
  std::string Text;
  std::vector<std::string> Lines;
};

// The length that counts is the one after escaping, where "!", "|" and the backslash take two
// characters each. Up to 72 characters stay on one line. From 73 on, the line is cut after 71 and
// closed with a backslash, and everything left goes on a second line, however long it is.
TEST(WriteRipText, BreaksOnceAndEscapes) {
  const std::string a71(71, 'a');
  // Row 77 is 2 * 36 + 5, hence "25". The head is 7 characters, so a broken line is 7 + 71 + 1 =
  // 79 wide.
  const std::string head = "!|@0K25";
  const TextCase cases[] = {
      {"empty", "", {head}},
      {"short", "Hello", {head + "Hello"}},
      {"bang", "Hi!", {head + "Hi\\!"}},
      {"two bangs", "!!", {head + "\\!\\!"}},
      {"pipe", "plain: a|b", {head + "plain: a\\|b"}},
      {"backslash", "C:\\BBS", {head + "C:\\\\BBS"}},
      {"72 plain", std::string(72, 'b'), {head + std::string(72, 'b')}},
      {"73 plain", a71 + "xy", {head + a71 + "\\", "xy"}},
      {"75 plain", a71 + "wxyz", {head + a71 + "\\", "wxyz"}},
      {"72 after escaping", std::string(70, 'c') + "!", {head + std::string(70, 'c') + "\\!"}},
      // 73 after escaping and ending in an escape pair: whole on one line
      {"73 ending in \\!", a71 + "!", {head + a71 + "\\!"}},
      {"73 ending in \\|", a71 + "|", {head + a71 + "\\|"}},
      {"73 ending in \\\\", a71 + "\\", {head + a71 + "\\\\"}},
      // the break would fall inside the pair: it moves one earlier
      {"pair at 71", std::string(70, 'd') + "!xyz", {head + std::string(70, 'd') + "\\", "\\!xyz"}},
      {"pipe at 71",
       std::string(70, 'd') + "|abcd",
       {head + std::string(70, 'd') + "\\", "\\|abcd"}},
      // the pair just after the break stays whole on the next line
      {"pair at 72", a71 + "!z", {head + a71 + "\\", "\\!z"}},
      {"only one break",
       std::string(75, 'e') + std::string(75, 'f'),
       {head + std::string(71, 'e') + "\\", "eeee" + std::string(75, 'f')}},
      {"75 bangs",
       std::string(75, '!'),
       {head +
            [] {
              std::string s;
              // 75 bangs escape to 150 characters. A cut after 71 would split the 36th pair, so it
              // moves to 70, which is 35 whole pairs.
              for (int i = 0; i < 35; ++i) s += "\\!";
              return s;
            }() +
            "\\",
        [] {
          std::string s;
          // The other 40 pairs make 80 characters and still stay on one line, because a text is
          // broken only once.
          for (int i = 0; i < 40; ++i) s += "\\!";
          return s;
        }()}},
  };
  for (const TextCase& c : cases) EXPECT_EQ(RipText("0K", 77, c.Text), c.Lines) << c.Name;
}

TEST(WriteRipText, FirstLineOfABreakIs79Columns) {
  // 73 is the shortest plain text that breaks and leaves 2 characters for the second line; 150
  // leaves 79.
  for (std::size_t length = 73; length <= 150; ++length) {
    const std::vector<std::string> lines = RipText("0K", 77, std::string(length, 'q'));
    ASSERT_EQ(lines.size(), 2u) << length;
    EXPECT_EQ(lines[0].size(), 79u) << length;
    EXPECT_EQ(lines[1].size(), length - 71) << length;
  }
}

// 264 is 7 * 36 + 12, so "7C". 1295 is 35 * 36 + 35, the largest number two base-36 digits can
// hold.
TEST(WriteRipText, CoordinatesAreMegaNums) {
  EXPECT_EQ(RipText("0K", 6, "x"), std::vector<std::string>{"!|@0K06x"});
  EXPECT_EQ(RipText("0K", 264, "x"), std::vector<std::string>{"!|@0K7Cx"});
  EXPECT_EQ(RipText("AB", 1295, ""), std::vector<std::string>{"!|@ABZZ"});
}

// Googletest builds a new fixture for each test, so a change to the settings does not reach the
// next one. The clock must stay declared above the object that is constructed from it, since
// members are initialised in the order of their declaration.
class RipWriter : public ::testing::Test {
 protected:
  dos::FixedClock Clock{testing::TestTime()};
  dos::ScopedClock Scoped{Clock};
  TNewsConfig Settings = DefaultConfig();

  // The style is an argument of its own, so these tests choose it without touching the settings'
  // RIP style.
  std::string Write(std::uint16_t style, const std::string& text) {
    StringSource input(text);
    StringSink output;
    WriteRipNewsletter(style, input, output, Settings);
    return output.Text;
  }
};

std::string NumberedLines(int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) text += "Line " + std::to_string(k) + "\r\n";
  return text;
}

// The text commands of "Line k" in order, by their coordinates.
std::vector<std::string> LineCoordinates(const std::string& output) {
  std::vector<std::string> found;
  for (const std::string& line : SplitCrLf(output)) {
    const std::size_t at = line.find("Line ");
    // Position 7 is right behind "!|@0K" and the two row digits, so only commands whose text
    // begins with "Line " count. The digits at 5 and 6 are kept.
    if (line.rfind("!|@0K", 0) == 0 && at == 7) found.push_back(line.substr(5, 2));
  }
  return found;
}

// Rows start at 77 and go down by 11: "2G" is 88, and the 18th line is at 77 + 17 * 11 = 264,
// "7C". The 19th is back at the top, so a page holds 18 lines.
TEST_F(RipWriter, PagePositionsOfStyleTwo) {
  const std::vector<std::string> coordinates = LineCoordinates(Write(2, NumberedLines(19)));
  ASSERT_EQ(coordinates.size(), 19u);
  EXPECT_EQ(coordinates[0], "25");
  EXPECT_EQ(coordinates[1], "2G");
  EXPECT_EQ(coordinates[17], "7C");
  EXPECT_EQ(coordinates[18], "25");
}

// Rows start at 26 and go down by 20, so the 13th line is at 26 + 12 * 20 = 266, "7E", and the
// 14th opens a new page.
TEST_F(RipWriter, PagePositionsOfStyleThree) {
  const std::vector<std::string> coordinates = LineCoordinates(Write(3, NumberedLines(14)));
  ASSERT_EQ(coordinates.size(), 14u);
  EXPECT_EQ(coordinates[0], "0Q");
  EXPECT_EQ(coordinates[1], "1A");
  EXPECT_EQ(coordinates[12], "7E");
  EXPECT_EQ(coordinates[13], "0Q");
}

// The pauses come to the line count divided by the page length, rounded down, plus one. In style
// 2, 17 lines give 1, 18 give 2 and 36 give 3: a page that is exactly full pauses although no text
// line follows it.
TEST_F(RipWriter, FullPageBreaksBeforeTheClosingLines) {
  struct PageCase {
    std::uint16_t Style;
    int Lines;
    std::size_t Pauses;
  };
  const PageCase cases[] = {{2, 17, 1}, {2, 18, 2}, {2, 19, 2}, {2, 36, 3}, {2, 37, 3},
                            {3, 12, 1}, {3, 13, 2}, {3, 14, 2}, {3, 26, 3}, {3, 27, 3}};
  for (const PageCase& c : cases) {
    const std::vector<std::string> lines = SplitCrLf(Write(c.Style, NumberedLines(c.Lines)));
    std::size_t pauses = 0;
    for (const std::string& line : lines) pauses += line == "!|@0008@PAUSE@";
    EXPECT_EQ(pauses, c.Pauses) << "style " << c.Style << ", " << c.Lines << " lines";
  }
}

TEST_F(RipWriter, StyleOneIsTheFrameAndTheBbsNewsletter) {
  Settings.AddCls = 1;
  Settings.BbsStyle = 3;
  const std::string text = "one!\r\ntwo|\r\n";
  StringSource input(text);
  StringSink bbs;
  WriteBbsNewsletter(3, input, bbs, Settings);
  const std::string rip = Write(1, text);
  // Guards the subtraction below, which would wrap around if the RIP output were the shorter one.
  ASSERT_GT(rip.size(), bbs.Text.size());
  // The tail must equal the BBS writer's output byte for byte, so the "!" and "|" of the text are
  // not escaped in this style.
  EXPECT_EQ(rip.substr(rip.size() - bbs.Text.size()), bbs.Text);
  // the empty line after the scene, then "@CLS@"
  EXPECT_NE(rip.find("!|w05042D0U11|#|#|#\r\n\r\n@CLS@\r\n"), std::string::npos);
}

TEST_F(RipWriter, StyleOneWithADamagedBbsStyleUsesStyleOne) {
  Settings.BbsStyle = 1;
  const std::string good = Write(1, "x\r\n");
  Settings.BbsStyle = 99;
  EXPECT_EQ(Write(1, "x\r\n"), good);
}

TEST_F(RipWriter, StyleOutsideTheRangeWritesNothing) {
  // The values are zero, the first number past the last style, one further out and the largest
  // 16-bit number.
  for (std::uint16_t style : std::vector<std::uint16_t>{0, 4, 7, 65535})
    EXPECT_EQ(Write(style, "text\r\n"), "") << style;
}

TEST_F(RipWriter, TabsAreBlanksToTheNextMultipleOfEight) {
  // "a" fills column 0, so its tab adds 7 blanks to reach column 8. Ten tabs from column 0 give 80
  // blanks, which show the cut to 75 as well as the break.
  const std::vector<std::string> lines = SplitCrLf(Write(2, "a\tb\r\n" + std::string(10, '\t')));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "!|@0K25a       b"), lines.end());
  // 80 columns of blanks, cut to 75 and broken after 71.
  const auto at = std::find(lines.begin(), lines.end(), "!|@0K2G" + std::string(71, ' ') + "\\");
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at + 1), "    ");
}

TEST_F(RipWriter, PaperFromLineIsAlwaysBroken) {
  for (std::size_t length = 0; length <= 32; ++length) {
    Settings.FromName.Set(std::string(length, 'n'));
    const std::vector<std::string> lines = SplitCrLf(Write(3, ""));
    ASSERT_GT(lines.size(), 11u);
    EXPECT_EQ(lines[10].size(), 79u) << length;
    EXPECT_EQ(lines[10].substr(0, 13), "!|@0K06From: ");
    // "5:04" is the end of the clock's "09:05:04". With 71 characters before it the text is 75
    // long for every name length, so the break always falls inside the time.
    EXPECT_EQ(lines[11], "5:04") << length;
  }
}

TEST_F(RipWriter, WindowsFromButtonPadsTheName) {
  for (std::size_t length = 0; length <= 32; ++length) {
    Settings.FromName.Set(std::string(length, 'n'));
    const std::vector<std::string> lines = SplitCrLf(Write(2, ""));
    ASSERT_GT(lines.size(), 8u);
    // Name and blanks together are always 32 characters, so the label keeps its length from an
    // empty name to a full one.
    EXPECT_EQ(lines[7], "!|1U0S0X9V1J0000<>From: " + std::string(length, 'n') +
                            std::string(32 - length, ' ') + "<>");
    EXPECT_EQ(lines[8], "!|1UBO0XGJ1J0000<>03/07/24 - 09:05:04<>");
  }
}

}  // namespace
}  // namespace brevium
