// Wildcat! text and the rows of cells a caller's screen shows for it.
#include "caller_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp437.h"

namespace view {
namespace {

// A row as its text without the blanks at its end, "<pause>" for a pause.
std::vector<std::string> Texts(const std::vector<TCallerRow>& rows) {
  std::vector<std::string> texts;
  for (const TCallerRow& row : rows) {
    // A pause row stands for a wait and not for text, so its cells are not looked at.
    if (row.Pause) {
      texts.push_back("<pause>");
      continue;
    }
    std::string text;
    // Cells hold code page 437 bytes. Turning them into UTF-8 lets the cases write box characters
    // and glyphs as they look.
    for (const TCell& cell : row.Cells) dos::AppendUtf8(text, dos::Cp437ToUnicode(cell.Char));
    // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased and the row becomes "".
    text.erase(text.find_last_not_of(' ') + 1);
    texts.push_back(text);
  }
  return texts;
}

struct RowsCase {
  const char* What;
  std::string Input;
  std::vector<std::string> Expected;
};

// A pause ends the row but keeps the column: in "a@MORE@b" the b lands in column 1 of a new row,
// hence " b". A line feed alone does go back to column 0: after two tabs the column is 16, and 70
// more characters from there would reach 86 and wrap, yet the case expects them in one row.
// Positions count from 1, so @POS:10@ leaves nine blanks before the x.
TEST(CallerScreen, DrawsTheRowsACallerSees) {
  const RowsCase cases[] = {
      {"plain lines", "one\r\ntwo\r\n", {"one", "two"}},
      {"a last line without its end", "one\r\ntwo", {"one", "two"}},
      {"an empty line", "\r\n\r\nx", {"", "", "x"}},
      {"colour codes take no column", "@0F@Hi @03@there", {"Hi there"}},
      {"a line of 85 columns wraps at 80",
       std::string(85, 'x'),
       {std::string(80, 'x'), std::string(5, 'x')}},
      {"80 columns and a line end make one row",
       std::string(80, 'y') + "\r\nz",
       {std::string(80, 'y'), "z"}},
      {"a pause on its own line", "a\r\n@PAUSE@\r\nb", {"a", "<pause>", "b"}},
      {"a pause after text", "a@MORE@b", {"a", "<pause>", " b"}},
      {"two pauses", "@PAUSE@@WAIT@", {"<pause>", "<pause>"}},
      {"a pause after a full row",
       std::string(80, 'x') + "@PAUSE@y",
       {std::string(80, 'x'), "<pause>", "y"}},
      {"a line feed alone starts a line", "ab\ncd\n\tx\n", {"ab", "cd", "        x"}},
      {"a pause after a line fed alone",
       "\t\t\n" + std::string(70, 'x') + "@MORE@y",
       {"", std::string(70, 'x'), "<pause>", std::string(70, ' ') + "y"}},
      {"the screen cleared at the start", "@CLS@\r\nx", {"", "x"}},
      {"the screen cleared inside a line", "ab@CLS@cd", {"ab", "cd"}},
      {"macros that show nothing", "@NOSTOP@@BEEP@x@HANGUP@", {"x"}},
      {"a tab to the next multiple of 8", "a\tb", {"a       b"}},
      {"a position macro", "@POS:10@x", {"         x"}},
      {"control bytes as their glyphs", "\x01\x1b\x7f", {"☺←⌂"}},
      {"code page 437 box characters", "\xC9\xCD\xBB", {"╔═╗"}},
      {"an at sign that is no code", "mail@home", {"mail@home"}},
  };
  for (const RowsCase& c : cases) EXPECT_EQ(Texts(CallerRowsOf(c.Input)), c.Expected) << c.What;
}

// The two hex digits of a code are the attribute itself, background first. Hi fills columns 0 and
// 1, the blank and x columns 2 and 3, y column 4, so columns 5 and 6 are already part of the
// cleared rest.
TEST(CallerScreen, CellsTakeTheColoursOfTheCodes) {
  const std::vector<TCallerRow> rows = CallerRowsOf("@1E@Hi@07@ x@C0@y@0F@@CLREOL@");
  // Fatal, because the lines below index rows[0].
  ASSERT_EQ(rows.size(), 1u);
  const std::uint8_t expected[] = {0x1E, 0x1E, 0x07, 0x07, 0xC0, 0x0F, 0x0F};
  for (std::size_t x = 0; x < std::size(expected); ++x)
    EXPECT_EQ(rows[0].Cells[x].Attribute, expected[x]) << "column " << x;
  // The rest of the line was cleared in white on black, the code's colour.
  EXPECT_EQ(rows[0].Cells[79].Attribute, 0x0F);
  EXPECT_EQ(rows[0].Cells[79].Char, ' ');
}

// The screen must hold back "@4" until the next piece completes the code as @4A@; shown at once,
// it would put an at sign in the first cell. No code precedes b, so its 0x4A can only come from
// the line before.
TEST(CallerScreen, ColoursGoOnOverLineEndsAndPieces) {
  TCallerScreen screen;
  screen.Feed("@4");  // a code cut between two pieces
  screen.Feed("A@a\r\n");
  screen.Feed("b");
  screen.Finish();
  ASSERT_EQ(screen.Rows().size(), 2u);
  EXPECT_EQ(screen.Rows()[0].Cells[0].Attribute, 0x4A);
  EXPECT_EQ(screen.Rows()[1].Cells[0].Attribute, 0x4A);
  EXPECT_EQ(screen.Rows()[1].Cells[0].Char, 'b');
}

// The count starts at 0 and includes rows made by wrapping: 81 characters begun on row 1 spill one
// onto row 2, and the line end moves the cursor to row 3.
TEST(CallerScreen, CursorRowCountsTheRowsBegun) {
  TCallerScreen screen;
  EXPECT_EQ(screen.CursorRow(), 0u);
  screen.Feed("one\r\n");
  EXPECT_EQ(screen.CursorRow(), 1u);
  screen.Feed(std::string(81, 'x') + "\r\n");
  EXPECT_EQ(screen.CursorRow(), 3u);
}

}  // namespace
}  // namespace view
