/*
 * Checks a text buffer that holds at most 65520 bytes: edits at arbitrary places, the count of
 * line breaks, growth of the storage, and moves by character, word, line and column. Positions are
 * byte offsets into the whole text, so CR LF takes two of them even where a move treats it as one
 * step, and ranges leave out their end. The table tests build a new buffer for each row through
 * Make and compare the positions it answers with. No buffer is shared between tests, so they can
 * run in any order.
 */
#include "text_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

// EXPECT_TRUE is used because the ASSERT_ macros return without a value, which a function
// returning a buffer cannot do. After a failure the test goes on with whatever the buffer holds.
TTextBuffer Make(std::string_view text) {
  TTextBuffer b;
  EXPECT_TRUE(b.SetText(text));
  return b;
}

TEST(TextBuffer, ReplaceKeepsTextAcrossGapMoves) {
  TTextBuffer b;
  ASSERT_TRUE(b.Replace(0, 0, "hello world"));
  // The edits jump between middle, start and end to make the gap travel: "hello, world", "Jello,
  // world", "Jello, world!", and at last the blank at 6 is removed.
  ASSERT_TRUE(b.Replace(5, 5, ","));
  ASSERT_TRUE(b.Replace(0, 1, "J"));
  ASSERT_TRUE(b.Replace(12, 12, "!"));
  ASSERT_TRUE(b.Replace(6, 7, ""));
  EXPECT_EQ(b.Text(), "Jello,world!");
  EXPECT_EQ(b.Slice(3, 8), "lo,wo");
  EXPECT_EQ(b.At(11), '!');
}

TEST(TextBuffer, CountsLineFeedsThroughEdits) {
  TTextBuffer b = Make("a\r\nb\r\nc");
  EXPECT_EQ(b.Breaks(), 2u);
  ASSERT_TRUE(b.Replace(1, 4, ""));  // "a" + "\r\n" + "b" removed after a
  EXPECT_EQ(b.Text(), "a\r\nc");
  EXPECT_EQ(b.Breaks(), 1u);
  // The inserted text brings three line feeds, two bare and one after a CR, to the one already
  // there. The range 0 to 2 below covers only "x\n", hence 1.
  ASSERT_TRUE(b.Replace(0, 0, "x\n\ny\r\n"));
  EXPECT_EQ(b.Breaks(), 4u);
  EXPECT_EQ(b.CountBreaks(0, b.Length()), 4u);
  EXPECT_EQ(b.CountBreaks(0, 2), 1u);
}

TEST(TextBuffer, LimitIs65520Bytes) {
  TTextBuffer b;
  ASSERT_TRUE(b.SetText(std::string(65519, 'x')));
  EXPECT_TRUE(b.Replace(10, 10, "y"));
  EXPECT_EQ(b.Length(), 65520u);
  // A refused edit must leave length and contents as they were, which the next two checks confirm.
  // What counts is the size after the edit: two bytes for two still fit a full buffer, three for
  // one do not.
  EXPECT_FALSE(b.Replace(10, 10, "z"));
  EXPECT_EQ(b.Length(), 65520u);
  EXPECT_EQ(b.At(10), 'y');
  EXPECT_TRUE(b.Replace(0, 2, "ab"));  // same size still fits
  EXPECT_FALSE(b.Replace(0, 1, "abc"));
  EXPECT_LE(b.Capacity(), TTextBuffer::MaxSize);
}

// One byte already takes 4096, and a single byte more than that takes 8192.
TEST(TextBuffer, GrowsInSteps) {
  TTextBuffer b;
  ASSERT_TRUE(b.SetText("x"));
  EXPECT_EQ(b.Capacity(), 4096u);
  ASSERT_TRUE(b.SetText(std::string(4097, 'x')));
  EXPECT_EQ(b.Capacity(), 8192u);
}

struct NavCase {
  const char* Text;
  std::size_t Pos;
  std::size_t LineStart, LineEnd, NextLine, PrevLine, NextChar, PrevChar;
};

// On the first line PrevLine stays at 0, and on the last one NextLine gives the end of the text.
// From 4, the start of "cd", PrevChar goes back to 2, over both bytes of the line end.
TEST(TextBuffer, LineNavigation) {
  const NavCase cases[] = {
      // text                 pos  start end next prev nextc prevc
      {"ab\r\ncd\r\nef", 0, 0, 2, 4, 0, 1, 0},
      {"ab\r\ncd\r\nef", 2, 0, 2, 4, 0, 4, 1},  // CR LF is one step
      {"ab\r\ncd\r\nef", 4, 4, 6, 8, 0, 5, 2},
      {"ab\r\ncd\r\nef", 9, 8, 10, 10, 4, 10, 8},
      {"ab\r\ncd\r\nef", 10, 8, 10, 10, 4, 10, 9},
      {"ab\r\n", 4, 4, 4, 4, 0, 4, 2},  // empty last line
      {"a\nb", 0, 0, 1, 2, 0, 1, 0},    // LF alone ends a line
      {"a\rb", 0, 0, 3, 3, 0, 1, 0},    // CR alone does not
      {"", 0, 0, 0, 0, 0, 0, 0},
  };
  for (const NavCase& c : cases) {
    TTextBuffer b = Make(c.Text);
    SCOPED_TRACE(testing::Message() << "text \"" << c.Text << "\" pos " << c.Pos);
    EXPECT_EQ(b.LineStart(c.Pos), c.LineStart);
    EXPECT_EQ(b.LineEnd(c.Pos), c.LineEnd);
    EXPECT_EQ(b.NextLine(c.Pos), c.NextLine);
    EXPECT_EQ(b.PrevLine(c.Pos), c.PrevLine);
    EXPECT_EQ(b.NextChar(c.Pos), c.NextChar);
    EXPECT_EQ(b.PrevChar(c.Pos), c.PrevChar);
  }
}

TEST(TextBuffer, LinesAreFoundWhereverTheGapStands) {
  const std::string text = "ab\r\ncd\r\nef";
  // Indexed by position, 0 to 10. Position 3, between CR and LF, still belongs to the first line,
  // which starts at 0 and ends at 2.
  const std::size_t starts[] = {0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8};
  const std::size_t ends[] = {2, 2, 2, 2, 6, 6, 6, 6, 10, 10, 10};
  // The gap visits every place, both ends and the middle of each CR LF included, since a search
  // for a line end may have to cross it there.
  for (std::size_t gap = 0; gap <= text.size(); ++gap) {
    TTextBuffer b = Make(text);
    // An edit at `gap` leaves the gap there.
    ASSERT_TRUE(b.Replace(gap, gap, "x"));
    ASSERT_TRUE(b.Replace(gap, gap + 1, ""));
    for (std::size_t pos = 0; pos <= text.size(); ++pos) {
      SCOPED_TRACE(testing::Message() << "gap " << gap << " pos " << pos);
      EXPECT_EQ(b.LineStart(pos), starts[pos]);
      EXPECT_EQ(b.LineEnd(pos), ends[pos]);
    }
  }
}

struct WordCase {
  const char* Text;
  std::size_t Pos;
  std::size_t Next, Prev;
};

// NextWord lands on the start of the following word or at the end of the text: in "ab, cd" it
// passes comma and blank to 4. Digits and the underscore belong to a word, so "x_1+y" goes from 0
// to 4.
TEST(TextBuffer, WordMoves) {
  const WordCase cases[] = {
      {"one two  three", 0, 4, 0},  {"one two  three", 4, 9, 0},   {"one two  three", 5, 9, 4},
      {"one two  three", 9, 14, 4}, {"one two  three", 14, 14, 9}, {"ab, cd", 0, 4, 0},
      {"ab\r\ncd", 2, 4, 0},                                  // over the line end
      {"ab\r\ncd", 4, 6, 0},        {"caf\x82 ok", 0, 5, 0},  // CP437 e-acute belongs to the word
      {"x_1+y", 0, 4, 0},
  };
  for (const WordCase& c : cases) {
    TTextBuffer b = Make(c.Text);
    SCOPED_TRACE(testing::Message() << "text \"" << c.Text << "\" pos " << c.Pos);
    EXPECT_EQ(b.NextWord(c.Pos), c.Next);
    EXPECT_EQ(b.PrevWord(c.Pos), c.Prev);
  }
}

TEST(TextBuffer, WordAroundPosition) {
  TTextBuffer b = Make("say hello, world");
  EXPECT_EQ(b.WordStart(6), 4u);
  EXPECT_EQ(b.WordEnd(6), 9u);
  EXPECT_EQ(b.WordStart(9), 4u);  // just behind the word still touches it
  // Position 10 is the blank after the comma and touches no word, so the end is the position
  // itself.
  EXPECT_EQ(b.WordEnd(10), 10u);
}

struct ColumnCase {
  const char* Text;
  std::size_t Pos;
  int Column;
};

// Both directions are checked with the same numbers: in "abc\tx" the tab starts at column 3 and
// reaches 8, so position 4 is column 8 and column 8 is position 4.
TEST(TextBuffer, TabsReachTheNextMultipleOfEight) {
  const ColumnCase cases[] = {
      {"\tx", 1, 8},     {"abc\tx", 4, 8},     {"abcdefgh\tx", 9, 16},
      {"a\t\tb", 3, 16}, {"abcdefg\tx", 8, 8}, {"plain", 5, 5},
  };
  for (const ColumnCase& c : cases) {
    TTextBuffer b = Make(c.Text);
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(b.Column(0, c.Pos), c.Column);
    EXPECT_EQ(b.PosAtColumn(0, c.Column), c.Pos);
  }
}

// The tab at position 2 covers columns 2 to 7, so column 5 gives the tab itself and column 8 the
// "c" behind it. The first argument is where the line starts, 7 for "xy".
TEST(TextBuffer, ColumnInsideATabLandsBeforeIt) {
  TTextBuffer b = Make("ab\tcd\r\nxy");
  EXPECT_EQ(b.PosAtColumn(0, 5), 2u);
  EXPECT_EQ(b.PosAtColumn(0, 8), 3u);
  EXPECT_EQ(b.PosAtColumn(0, 99), 5u);  // the line's end, not the next line
  EXPECT_EQ(b.PosAtColumn(7, 1), 8u);
}

// The lines start at 0, 4, 8 and 12. The result is the start of the line reached, held at the
// first and last line, and a move by 0 still goes from 5 back to 4.
TEST(TextBuffer, MoveLines) {
  TTextBuffer b = Make("l0\r\nl1\r\nl2\r\nl3");
  EXPECT_EQ(b.MoveLines(0, 2), 8u);
  EXPECT_EQ(b.MoveLines(0, 10), 12u);
  EXPECT_EQ(b.MoveLines(13, -1), 8u);
  EXPECT_EQ(b.MoveLines(13, -10), 0u);
  EXPECT_EQ(b.MoveLines(5, 0), 4u);
}

}  // namespace
}  // namespace tv
