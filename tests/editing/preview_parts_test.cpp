// The pieces of the preview: which rows show which line of the text, and
// where a line has gone after an edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "clock.h"
#include "cp437.h"
#include "line_follow.h"
#include "newsletter_preview.h"
#include "rip_text_preview.h"

namespace {

using namespace brevium;

struct FollowCase {
  const char* What;
  std::string Before, After;
  int Line, Expected;
};

TEST(FollowLine, FindsWhereALineWentToAfterAnEdit) {
  const std::string text = "a\r\nb\r\nc\r\nd\r\n";
  const FollowCase cases[] = {
      {"nothing changed", text, text, 2, 2},
      {"two lines put in above", text, "x\r\ny\r\n" + text, 2, 4},
      {"a line taken out above", text, "b\r\nc\r\nd\r\n", 3, 2},
      {"a line put in below", text, "a\r\nb\r\nc\r\nnew\r\nd\r\n", 1, 1},
      {"the line itself changed", text, "a\r\nB\r\nc\r\nd\r\n", 1, 1},
      {"a line after the changed one", text, "a\r\nB\r\nc\r\nd\r\n", 3, 3},
      {"everything replaced", text, "p\r\nq\r\n", 3, 3},
      {"a line beyond the text", text, "x\r\n" + text, 9, 9},
      {"lines ended by LF alone split alike", "a\nb\nc\n", "z\r\na\r\nb\r\nc\r\n", 2, 3},
  };
  for (const FollowCase& c : cases)
    EXPECT_EQ(FollowLine(c.Before, c.After, c.Line), c.Expected) << c.What;
}

TEST(BbsPreview, TagsEachRowWithTheLineOfTheTextItShows) {
  dos::FixedClock clock({2026, 12, 22, 9, 5, 3, 0});
  dos::ScopedClock useClock(clock);
  TNewsConfig settings = DefaultConfig();
  settings.AddCls = 0;
  const TPreviewPage page = BbsPreview("one\r\n\r\nthree", settings);
  // From:, the top of the frame, three lines, the bottom, the footer, the
  // pause.
  const std::vector<int> expected = {-1, -1, 0, 1, 2, -1, -1, -1};
  std::vector<int> tags;
  for (const TPreviewRow& row : page.Rows) tags.push_back(row.TextLine);
  EXPECT_EQ(tags, expected);
  ASSERT_EQ(page.Rows.size(), expected.size());
  EXPECT_EQ(page.Rows[2].Row.Cells[2].Char, 'o');
  EXPECT_TRUE(page.Rows.back().Row.Pause);
  EXPECT_EQ(page.Title, "NEWSLTR.BBS, style 1: Single-Line (Bordered)");
}

// A row as its text without the blanks at its end; "<pause>" for a pause.
std::string TextOf(const TPreviewRow& row) {
  if (row.Row.Pause) return "<pause>";
  std::string text;
  for (const view::TCell& cell : row.Row.Cells)
    dos::AppendUtf8(text, dos::Cp437ToUnicode(cell.Char));
  return text.erase(text.find_last_not_of(' ') + 1);
}

std::vector<std::string> TextsOf(const TPreviewPage& page) {
  std::vector<std::string> texts;
  for (const TPreviewRow& row : page.Rows) texts.push_back(TextOf(row));
  return texts;
}

class RipTextPreviewTest : public ::testing::Test {
 protected:
  RipTextPreviewTest() {
    Settings.AddCls = 0;
    Settings.RipEnabled = 1;
  }
  TPreviewPage PageOf(std::uint16_t style, std::string_view text) {
    Settings.RipStyle = style;
    return RipTextPreview(text, Settings);
  }
  dos::FixedClock Clock{{2024, 3, 7, 9, 5, 4, 0}};
  dos::ScopedClock UseClock{Clock};
  TNewsConfig Settings = DefaultConfig();
};

// The window clone: the title bar, the "From" and date buttons, the lines
// from x 20 (the third column), the Continue button, the pause.
TEST_F(RipTextPreviewTest, Style2ShowsItsTitleButtonsAndLines) {
  const TPreviewPage page = PageOf(2, "Hello\r\n\r\nBang!");
  const std::vector<std::string> expected = {
      "     Created by Brevium! v3.00                                             ▼  ▲",
      "                From: The Sysop                      03/07/24 - 09:05:04",
      "  Hello",
      "",
      "  Bang!",
      "                                                                    Continue",
      "<pause>",
  };
  EXPECT_EQ(TextsOf(page), expected);
  EXPECT_EQ(page.Title, "NEWSLTR.RIP text, RIP style 2: Windows Clone");
  ASSERT_EQ(page.Rows.size(), expected.size());
  // Blue writing on the light grey window, inside the blue frame.
  EXPECT_EQ(page.Rows[2].Row.Cells[2].Attribute, 0x71);
  EXPECT_EQ(page.Rows[2].Row.Cells[1].Attribute >> 4, 0x1);
  EXPECT_EQ(page.Rows[2].Row.Cells[0].Attribute >> 4, 0x7);
  // White on the blue title bar.
  EXPECT_EQ(page.Rows[0].Row.Cells[5].Attribute, 0x1F);
  // Each line's row knows its line; "Bang!" is the third.
  EXPECT_EQ(page.Rows[2].TextLine, 0);
  EXPECT_EQ(page.Rows[4].TextLine, 2);
}

// Computer paper: a punch hole on each stripe, black writing on the light
// grey and cyan stripes by turns, 13 lines to a page.
TEST_F(RipTextPreviewTest, Style3ShowsThePaperStripesAndHoles) {
  const TPreviewPage page = PageOf(3, "Hello\r\nWorld");
  std::vector<std::string> expected = {
      "O From: The Sysop                                         03/07/24 - 09:05:04", "O Hello",
      "O World"};
  for (int hole = 0; hole < 11; ++hole) expected.push_back("O");
  expected.push_back("  Created by TORVELD! v3.00");
  expected.push_back(
      "                                                                    Continue");
  expected.push_back("<pause>");
  EXPECT_EQ(TextsOf(page), expected);
  ASSERT_GE(page.Rows.size(), 3u);
  EXPECT_EQ(page.Rows[0].Row.Cells[2].Attribute, 0x70);
  EXPECT_EQ(page.Rows[1].Row.Cells[2].Attribute, 0x30);
  EXPECT_EQ(page.Rows[2].Row.Cells[2].Attribute, 0x70);
}

// The standard border: the BBS newsletter in the text window, as the
// board sends it, then the button below it.
TEST_F(RipTextPreviewTest, Style1ShowsTheBbsNewsletterInItsTextWindow) {
  const TPreviewPage page = PageOf(1, "Hello");
  ASSERT_EQ(page.Rows.size(), 8u);
  EXPECT_EQ(TextOf(page.Rows[0]), "");
  EXPECT_EQ(TextOf(page.Rows[1]),
            " From: The Sysop                                           03/07/24 - 09:05:04");
  EXPECT_EQ(TextOf(page.Rows[3]),
            "│ Hello                                                                       │");
  EXPECT_EQ(page.Rows[3].Row.Cells[2].Attribute, 0x03);
  EXPECT_EQ(page.Rows[3].TextLine, 0);
  EXPECT_EQ(TextOf(page.Rows[6]), "<pause>");
  // As callers see it: the board puts its name in place of the macro.
  EXPECT_EQ(TextOf(page.Rows[7]), "                                BBS - Newsletter");
}

// 19 lines in the window clone: a full page of 18, the pause, the next
// page's header and its one line.
TEST_F(RipTextPreviewTest, LongTextsGoOnOverPages) {
  std::string text;
  for (int i = 1; i <= 19; ++i) text += "Line " + std::to_string(i) + "\r\n";
  const std::vector<std::string> rows = TextsOf(PageOf(2, text));
  const auto pause = std::find(rows.begin(), rows.end(), "<pause>");
  ASSERT_NE(pause, rows.end());
  EXPECT_EQ(*(pause - 2), "  Line 18");
  EXPECT_EQ(*(pause + 1),
            "     Created by Brevium! v3.00                                             ▼  ▲");
  EXPECT_EQ(*(pause + 2), "  Line 19");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), "<pause>"), 2);
  EXPECT_EQ(rows.back(), "<pause>");
}

TEST_F(RipTextPreviewTest, AStyleThatWritesNothingShowsNothing) {
  const TPreviewPage page = PageOf(4, "Hello");
  EXPECT_TRUE(page.Rows.empty());
  EXPECT_EQ(page.Title, "NEWSLTR.RIP text, RIP style 4, which writes nothing");
}

// Texts of any bytes: every preview ends at the newsletter's last pause
// (unless the text ends itself), and its rows keep the order of the
// text's lines.
TEST_F(RipTextPreviewTest, AnyTextGivesRowsInTheOrderOfItsLines) {
  std::mt19937 random(1994);
  const std::string pieces[] = {"@PAUSE@", "@CLS@", "@0E@", "\r\n", "\n",   "\t",   "!",       "\\",
                                "|",       "@",     "x",    "\x1b", "\x1a", "\xC4", "@POS:79@"};
  for (int round = 0; round < 60; ++round) {
    std::string text;
    const int count = static_cast<int>(random() % 200);
    for (int i = 0; i < count; ++i) text += pieces[random() % std::size(pieces)];
    for (std::uint16_t style = 1; style <= 3; ++style) {
      Settings.BbsStyle = static_cast<std::uint16_t>(1 + random() % 7);
      const TPreviewPage pages[] = {PageOf(style, text), BbsPreview(text, Settings)};
      for (const TPreviewPage& page : pages) {
        SCOPED_TRACE(::testing::PrintToString(text) + " in " + page.Title);
        ASSERT_FALSE(page.Rows.empty());
        // Ctrl+Z ends the text for callers, as it does in DOS; RIP style
        // 1 ends in its button.
        const bool ended = text.find('\x1a') != std::string::npos;
        EXPECT_TRUE(page.Rows.back().Row.Pause || ended || (&page == &pages[0] && style == 1));
        int last = -1;
        for (const TPreviewRow& row : page.Rows) {
          if (row.TextLine < 0) continue;
          EXPECT_GE(row.TextLine, last);
          last = row.TextLine;
        }
      }
    }
  }
}

}  // namespace
