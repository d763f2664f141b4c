/*
 * Pins down the exact bytes sent to a terminal to bring it from what it shows to a new screen.
 * EncodeFrame compares the screen with a TShownScreen, returns the bytes and updates that record,
 * so a test usually encodes a first frame, changes some cells and compares the second result. The
 * same TShownScreen must go through successive calls, because it carries the cells, colours,
 * cursor place and visibility the next frame builds on. Many tests encode the same screen once
 * more and expect nothing, which proves that the record matches what was sent. CursorMotion,
 * AttributeChange and MakeGlyphTable are also tested alone.
 */
#include "frame_encoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv {
namespace {

// Width functions for MakeGlyphTable. A glyph two columns wide would push the rest of its row
// aside, so the table must fall back to ASCII for it.
int OneColumn(char32_t) { return 1; }
int TwoColumns(char32_t) { return 2; }

// A colour terminal with plain cursor control. Scrolling, erasing, repeating and cursor saving are
// switched on by the tests that need them, since each of them changes the expected bytes.
TOutputProfile ColourProfile(int colors = 16) {
  TOutputProfile p;
  p.Colors = colors;
  p.Glyph = MakeGlyphTable(true, OneColumn);
  p.ResetAttrs = "\x1b[m";
  p.HideCursor = "\x1b[?25l";
  p.ShowCursor = "\x1b[?25h";
  p.VeryVisibleCursor = "\x1b[?12;25h";
  return p;
}

// Without colours the look is sent through these three strings, and ResetAttrs is the way to turn
// one of them off.
TOutputProfile MonoProfile() {
  TOutputProfile p = ColourProfile(0);
  p.Bold = "\x1b[1m";
  p.Reverse = "\x1b[7m";
  p.Underline = "\x1b[4m";
  return p;
}

// Sets the attributes alone and leaves the characters as Resize made them; they are sent as
// blanks.
TScreenBuffer Screen(int w, int h, std::uint8_t attr = 0x07) {
  TScreenBuffer s;
  s.Resize(w, h);
  for (auto& c : s.Cells) c.Attr = attr;
  return s;
}

// Writes one cell per byte, so text holds CP437 codes and not UTF-8. It neither wraps nor clips:
// the caller keeps x plus the length within the row.
void Put(TScreenBuffer& s, int x, int y, std::string_view text, std::uint8_t attr = 0x07) {
  for (char c : text) s.At(x++, y) = {std::uint8_t(c), attr};
}

const TCursorState Hidden{};

TCursorState At(int x, int y, bool block = false) { return {{x, y}, true, block}; }

// The terminal after a first full frame of `screen` with a hidden cursor.
TShownScreen Shown(const TScreenBuffer& screen, const TOutputProfile& p) {
  TShownScreen shown;
  // The bytes are dropped; what counts is the record EncodeFrame leaves in shown.
  EncodeFrame(shown, screen, Hidden, screen.Width, screen.Height, p);
  return shown;
}

// Nothing is known of the terminal yet, so the cursor is hidden, sent home and the attribute given
// in full: the 0 clears what was set before, then 37;40 is light grey on black.
TEST(FrameEncoder, FirstFrameSendsEveryCellWithOneFullAttribute) {
  const TOutputProfile p = ColourProfile();
  TScreenBuffer s = Screen(4, 2);
  Put(s, 0, 0, "ab");
  TShownScreen shown;
  // After the last column the place of the cursor is unknown: an absolute move.
  EXPECT_EQ(EncodeFrame(shown, s, Hidden, 4, 2, p), "\x1b[?25l\x1b[H\x1b[0;37;40mab  \x1b[2H    ");
}

struct ChangeCase {
  const char* Name;
  int X, Y;
  std::string_view Text;
  std::uint8_t Attr;
  std::string Expected;
};

// Positions on the wire count from 1 with the row first, so x 5, y 1 becomes 2;6. Colours go out
// in curses order, bright ones from 90 or 100 on: attribute 0x1E has foreground 14, sent as 93,
// and background 1, sent as 44.
TEST(FrameEncoder, OnlyChangedCellsWithTheShortestAttributeChange) {
  const std::vector<ChangeCase> cases = {
      {"same attribute", 5, 1, "x", 0x07, "\x1b[2;6Hx"},
      {"first cell", 0, 0, "x", 0x07, "\x1b[Hx"},
      {"first column", 0, 2, "x", 0x07, "\x1b[3Hx"},
      {"foreground only", 5, 1, "x", 0x0E, "\x1b[2;6H\x1b[93mx"},
      {"background only", 5, 1, "x", 0x17, "\x1b[2;6H\x1b[44mx"},
      {"both in one sequence", 5, 1, "x", 0x1E, "\x1b[2;6H\x1b[93;44mx"},
      {"bright background", 5, 1, "x", 0xC7, "\x1b[2;6H\x1b[101mx"},
      {"a run", 2, 2, "hello", 0x07, "\x1b[3;3Hhello"},
      {"CP437 as UTF-8", 1, 0, "\xC4\xB3", 0x07, "\x1b[1;2H\xE2\x94\x80\xE2\x94\x82"},
      {"the same as shown", 3, 1, " ", 0x07, ""},
  };
  const TOutputProfile p = ColourProfile();
  for (const auto& c : cases) {
    const TScreenBuffer before = Screen(10, 3);
    TShownScreen shown = Shown(before, p);
    TScreenBuffer after = before;
    Put(after, c.X, c.Y, c.Text, c.Attr);
    EXPECT_EQ(EncodeFrame(shown, after, Hidden, 10, 3, p), c.Expected) << c.Name;
    // Sent once: the same screen again costs nothing.
    EXPECT_EQ(EncodeFrame(shown, after, Hidden, 10, 3, p), "") << c.Name;
  }
}

struct GapCase {
  const char* Name;
  std::uint8_t GapAttr;
  std::uint8_t GapChar;
  int Gap;
  std::string Between;
};

// A gap is unchanged cells between two changed ones. Writing three plain cells costs 3 bytes
// against 4 for the move, so they are written again; four cells cost 4 bytes either way, and the
// tie goes to the move. The three-byte glyph ties with the 3 bytes of a one-column move in the
// same way.
TEST(FrameEncoder, ShortGapsAreBridgedWhenCheaperThanAMove) {
  const std::vector<GapCase> cases = {
      {"one cell", 0x07, 'g', 1, "g"},
      {"three cells", 0x07, 'g', 3, "ggg"},
      {"four cells: a move", 0x07, 'g', 4, "\x1b[4C"},
      {"another attribute: a move", 0x1E, 'g', 1, "\x1b[C"},
      {"a three-byte glyph is no cheaper", 0x07, 0xC4, 1, "\x1b[C"},
  };
  const TOutputProfile p = ColourProfile();
  for (const auto& c : cases) {
    TScreenBuffer before = Screen(20, 2);
    // The gap is filled before the first frame, so that its cells count as shown already.
    for (int i = 0; i < c.Gap; ++i) before.At(3 + i, 0) = {c.GapChar, c.GapAttr};
    TShownScreen shown = Shown(before, p);
    TScreenBuffer after = before;
    Put(after, 2, 0, "a");
    Put(after, 3 + c.Gap, 0, "b");
    EXPECT_EQ(EncodeFrame(shown, after, Hidden, 20, 2, p), "\x1b[1;3Ha" + c.Between + "b")
        << c.Name;
  }
}

// After "ab" the cursor already stands at column 2, where the caller wants it, so the frame just
// makes it visible. Position and colour carry over, which leaves one byte for the next character.
TEST(FrameEncoder, NoResetAtTheEndOfAFrame) {
  const TOutputProfile p = ColourProfile();
  const TScreenBuffer before = Screen(10, 2);
  TShownScreen shown = Shown(before, p);
  TScreenBuffer after = before;
  Put(after, 0, 1, "ab", 0x4F);
  const std::string bytes = EncodeFrame(shown, after, At(2, 1), 10, 2, p);
  EXPECT_EQ(bytes, "\x1b[2H\x1b[97;41mab\x1b[?25h");
  // The next cell in the same attribute needs no sequence at all.
  Put(after, 2, 1, "c", 0x4F);
  EXPECT_EQ(EncodeFrame(shown, after, At(3, 1), 10, 2, p), "c");
}

TEST(FrameEncoder, TypingNextToTheCursorNeedsNoMotion) {
  const TOutputProfile p = ColourProfile();
  TScreenBuffer s = Screen(40, 10, 0x1E);
  TShownScreen shown;
  EncodeFrame(shown, s, At(5, 4), 40, 10, p);
  Put(s, 5, 4, "a", 0x1E);
  EXPECT_EQ(EncodeFrame(shown, s, At(6, 4), 40, 10, p), "a");
  Put(s, 6, 4, "b", 0x1E);
  Put(s, 30, 0, "7", 0x30);  // a column counter elsewhere
  // Rows are sent from the top, so the counter goes first. The cursor then has to return to row 5,
  // column 7, and the text colour has to be set again.
  EXPECT_EQ(EncodeFrame(shown, s, At(7, 4), 40, 10, p),
            "\x1b[1;31H\x1b[30;46m7\x1b[5;7H\x1b[93;44mb");
}

TOutputProfile SavingProfile() {
  TOutputProfile p = ColourProfile();
  // The literal is split because a hex escape takes in all hex digits that follow: written in one
  // piece, the 7 would become part of the escape. The 8 below is kept apart for the same reason.
  p.SaveCursor =
      "\x1b"
      "7";
  p.RestoreCursor =
      "\x1b"
      "8";
  return p;
}

struct ReturnCase {
  const char* Name;
  bool Saving;           // the terminal saves the cursor with its attributes
  TPoint TextAt;         // where a character is typed (x < 0: none)
  TPoint IndicatorAt;    // a digit in another colour (x < 0: none)
  TPoint Before, After;  // the cursor
  std::string Expected;
};

// An edit window's text in yellow on blue with a white-on-blue column
// counter on its bottom line; the terminal last wrote in the text's colour.
TEST(FrameEncoder, TheCursorComesBackTheCheapestWay) {
  // Saving and restoring cost 4 bytes together and bring back place and colour at once. In the
  // first case they replace the 6-byte move back to 3;7. After the far jump the plain order would
  // be 4 bytes shorter, but the next character would then need the 5 bytes of a colour change.
  // When the cursor ends at column 12 of row 8, writing the 3 at column 11 has already put it
  // there, in the colour of that cell, so nothing needs restoring.
  const std::vector<ReturnCase> cases = {
      {"typed at a line end: saved after the character, restored with its colour",
       true,
       {5, 2},
       {11, 8},
       {5, 2},
       {6, 2},
       "h\x1b"
       "7\x1b[9;12H\x1b[97m3\x1b"
       "8"},
      {"the same without saving: moved back, in the counter's colour",
       false,
       {5, 2},
       {11, 8},
       {5, 2},
       {6, 2},
       "h\x1b[9;12H\x1b[97m3\x1b[3;7H"},
      {"an arrow: the cursor goes first, then is saved",
       true,
       {-1, 0},
       {11, 8},
       {6, 2},
       {5, 2},
       "\b\x1b"
       "7\x1b[9;12H\x1b[97m3\x1b"
       "8"},
      {"a far jump: still cheaper than a colour for the next character",
       true,
       {-1, 0},
       {11, 8},
       {25, 2},
       {2, 7},
       "\x1b[8;3H\x1b"
       "7\x1b[9;12H\x1b[97m3\x1b"
       "8"},
      {"to a cell in the counter's colour: the plain order",
       true,
       {-1, 0},
       {11, 8},
       {25, 2},
       {12, 8},
       "\x1b[9;12H\x1b[97m3"},
      {"the counter only, cursor still: saved where it stands",
       true,
       {-1, 0},
       {11, 8},
       {6, 2},
       {6, 2},
       "\x1b"
       "7\x1b[9;12H\x1b[97m3\x1b"
       "8"},
      {"a space over a blank: the space is cheaper than a move",
       true,
       {-1, 0},
       {11, 8},
       {5, 2},
       {6, 2},
       " \x1b"
       "7\x1b[9;12H\x1b[97m3\x1b"
       "8"},
      {"typing beside the cursor: no saving", true, {5, 2}, {-1, 0}, {5, 2}, {6, 2}, "h"},
  };
  for (const auto& c : cases) {
    const TOutputProfile p = c.Saving ? SavingProfile() : ColourProfile();
    TScreenBuffer s = Screen(30, 10, 0x1E);
    Put(s, 10, 8, "1:2", 0x1F);
    TShownScreen shown;
    EncodeFrame(shown, s, At(c.Before.X, c.Before.Y), 30, 10, p);
    // Fixes the colour the terminal was last left in, since the expected bytes hold no change to
    // yellow on blue before the first character.
    shown.Look = LookOfAttribute(0x1E, 16);
    if (c.TextAt.X >= 0) Put(s, c.TextAt.X, c.TextAt.Y, "h", 0x1E);
    if (c.IndicatorAt.X >= 0) Put(s, c.IndicatorAt.X, c.IndicatorAt.Y, "3", 0x1F);
    const TCursorState cursor = At(c.After.X, c.After.Y);
    EXPECT_EQ(EncodeFrame(shown, s, cursor, 30, 10, p), c.Expected) << c.Name;
    // The terminal now shows the screen: nothing more to send.
    EXPECT_EQ(EncodeFrame(shown, s, cursor, 30, 10, p), "") << c.Name;
  }
}

// The restore also undoes the counter's colour, and the record has to follow: "b" goes out bare,
// while the second counter digit needs its 97 again.
TEST(FrameEncoder, TheNextCharacterAfterARestoreNeedsNoAttribute) {
  const TOutputProfile p = SavingProfile();
  TScreenBuffer s = Screen(30, 10, 0x1E);
  TShownScreen shown;
  EncodeFrame(shown, s, At(5, 2), 30, 10, p);
  Put(s, 5, 2, "a", 0x1E);
  Put(s, 11, 8, "6", 0x1F);
  EXPECT_EQ(EncodeFrame(shown, s, At(6, 2), 30, 10, p),
            "a\x1b"
            "7\x1b[9;12H\x1b[97m6\x1b"
            "8");
  Put(s, 6, 2, "b", 0x1E);
  Put(s, 11, 8, "7", 0x1F);
  EXPECT_EQ(EncodeFrame(shown, s, At(7, 2), 30, 10, p),
            "b\x1b"
            "7\x1b[9;12H\x1b[97m7\x1b"
            "8");
}

struct ShiftCase {
  const char* Name;
  bool Regions;  // the terminal scrolls regions
  bool Erase;    // and erases in the current colour
  std::vector<std::string> Before, After;
  std::string Expected;
};

// Rows of a text window between a title and a status row, 20 columns.
TEST(FrameEncoder, RowsThatMovedTogetherAreScrolled) {
  const std::string blank(20, ' ');
  const std::vector<ShiftCase> cases = {
      {"a line closed: the rows below move up",
       true,
       false,
       {"title", "aaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc",
        "dddddddddddddddddd", "status"},
       {"title", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc", "dddddddddddddddddd", "", "status"},
       "\x1b[2;5r\x1b[5H\n\x1b[r\x1b[5H" + blank},
      {"a line opened: the rows below move down, the new one is written",
       true,
       false,
       {"title", "aaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc",
        "dddddddddddddddddd", "status"},
       {"title", "aaaaaaaaaaaaaaaaaa", "new", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc", "status"},
       "\x1b[3;5r\x1b[3H\x1bM\x1b[r\x1b[3Hnew" + std::string(17, ' ')},
      {"a thumb that moved in the last column is sent after the scroll",
       true,
       false,
       {"title", "aaaaaaaaaaaaaaaaaa #", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc",
        "dddddddddddddddddd", "status"},
       {"title", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc #", "dddddddddddddddddd", "", "status"},
       "\x1b[2;5r\x1b[5H\n\x1b[r\x1b[3;20H#\x1b[5H" + blank},
      {"erasing in colour: the uncovered row is erased, not written",
       true,
       true,
       {"title", "aaaaaaaaaaaaaaaaaa", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc",
        "dddddddddddddddddd", "status"},
       {"title", "bbbbbbbbbbbbbbbbbb", "cccccccccccccccccc", "dddddddddddddddddd", "x", "status"},
       "\x1b[2;5r\x1b[5H\n\x1b[r\x1b[5H\x1b[2Kx"},
      {"without regions: the rows are written",
       false,
       false,
       {"title", "aaaa", "bbbb", "cccc", "dddd", "status"},
       {"title", "bbbb", "cccc", "dddd", "", "status"},
       "\x1b[2Hbbbb\x1b[3Hcccc\x1b[4Hdddd\x1b[5H    "},
  };
  for (const auto& c : cases) {
    TOutputProfile p = ColourProfile();
    p.ScrollRegions = c.Regions;
    p.BackColorErase = c.Erase;
    TScreenBuffer before = Screen(20, 6);
    for (int y = 0; y < 6; ++y) Put(before, 0, y, c.Before[std::size_t(y)]);
    TShownScreen shown = Shown(before, p);
    // Starts from a blank screen and not from a copy of before, because Put would leave the tail
    // of a longer old row standing behind a shorter new one.
    TScreenBuffer after = Screen(20, 6);
    for (int y = 0; y < 6; ++y) Put(after, 0, y, c.After[std::size_t(y)]);
    EXPECT_EQ(EncodeFrame(shown, after, Hidden, 20, 6, p), c.Expected) << c.Name;
    // An empty result shows that the record was scrolled along with the terminal's rows.
    EXPECT_EQ(EncodeFrame(shown, after, Hidden, 20, 6, p), "") << c.Name;
  }
}

// After a character in the last column, terminals differ on whether the cursor waits there or has
// wrapped. The "y" is therefore reached with an absolute move, though it is the very next cell.
TEST(FrameEncoder, WritingTheLastColumnForgetsWhereTheCursorIs) {
  const TOutputProfile p = ColourProfile();
  const TScreenBuffer before = Screen(5, 3);
  TShownScreen shown = Shown(before, p);
  TScreenBuffer after = before;
  Put(after, 4, 0, "x");
  Put(after, 0, 1, "y");
  EXPECT_EQ(EncodeFrame(shown, after, At(1, 1), 5, 3, p), "\x1b[1;5Hx\x1b[2Hy\x1b[?25h");
}

TEST(FrameEncoder, ForgetSendsEverythingAgain) {
  const TOutputProfile p = ColourProfile();
  TScreenBuffer s = Screen(3, 2, 0x1F);
  TShownScreen shown = Shown(s, p);
  EXPECT_EQ(EncodeFrame(shown, s, Hidden, 3, 2, p), "");
  // Visibility and colour are forgotten along with the cells, so the hide sequence and the full
  // attribute with its leading 0 come back.
  shown.Forget();
  EXPECT_EQ(EncodeFrame(shown, s, Hidden, 3, 2, p), "\x1b[?25l\x1b[H\x1b[0;97;44m   \x1b[2H   ");
}

// The two sizes passed are the terminal's, 3 by 2, while the screen is 2 by 1. The missing cells
// are sent as blanks in light grey on black. The colour is still known from the first frame, so
// the two real cells need no attribute.
TEST(FrameEncoder, AnotherTerminalSizeSendsEverythingWithBlanksBeyondTheScreen) {
  const TOutputProfile p = ColourProfile();
  TScreenBuffer s = Screen(2, 1, 0x1F);
  TShownScreen shown = Shown(s, p);
  EXPECT_EQ(EncodeFrame(shown, s, Hidden, 3, 2, p), "\x1b[H  \x1b[37;40m \x1b[2H   ");
}

// Writing the last cell of such a terminal would move the whole picture up a row, so the second
// row gets one blank where the first gets two.
TEST(FrameEncoder, BottomRightCellLeftAloneWhereItWouldScroll) {
  TOutputProfile p = ColourProfile();
  p.LastCellScrolls = true;
  TShownScreen shown;
  EXPECT_EQ(EncodeFrame(shown, Screen(2, 2), Hidden, 2, 2, p),
            "\x1b[?25l\x1b[H\x1b[0;37;40m  \x1b[2H ");
}

struct RunCase {
  const char* Name;
  std::string Capabilities;  // of "rep", "ech", "el", "bce"
  std::string_view Row;      // CP437, attribute 07, over a row of 16 "x"
  int BlanksFrom;            // from here on blanks in blue (17), -1: none
  std::string Expected;
};

// The shortest form wins and a tie is written out: five "a" cost 5 bytes, as do one "a" and its
// repetition by 4, but six are a byte dearer than their repetition. Three shaded cells take 9
// bytes written and 7 repeated. Erasing 14 cells within a row leaves the cursor in place, so a
// move must follow: 10 bytes against 14 blanks, or 6 where the blank can be repeated. Without bce
// an erased cell may not take the current background, so blue blanks have to be written.
TEST(FrameEncoder, RunsOfOneCharacterAreRepeatedAndBlanksErasedWhereTheTerminalCan) {
  const std::vector<RunCase> cases = {
      {"a whole row repeated", "rep", "aaaaaaaaaaaaaaaa", -1, "\x1b[Ha\x1b[15b"},
      {"a run as short as its repetition is written out", "rep", "aaaaab", -1, "\x1b[Haaaaab"},
      {"six alike are repeated", "rep", "aaaaaab", -1, "\x1b[Ha\x1b[5bb"},
      {"a glyph of three bytes pays sooner", "rep", "\xB1\xB1\xB1", -1, "\x1b[H\u2592\x1b[2b"},
      {"without rep as before", "", "aaaaaaaaaaaaaaaa", -1, "\x1b[Haaaaaaaaaaaaaaaa"},
      {"blanks to the row's end erased", "el bce", "ab", 2, "\x1b[Hab\x1b[44m\x1b[K"},
      {"no erase without bce", "el", "ab", 2, "\x1b[Hab\x1b[44m              "},
      {"blanks within the row erased", "ech bce", "a              b", -1,
       "\x1b[Ha\x1b[14X\x1b[14Cb"},
      {"few blanks are written out", "ech bce", "a   b", -1, "\x1b[Ha   b"},
      {"blanks within the row repeated where both can", "rep ech bce", "a              b", -1,
       "\x1b[Ha \x1b[13bb"},
      {"blanks to the row's end erased where both can", "rep el bce", "ab", 2,
       "\x1b[Hab\x1b[44m\x1b[K"},
  };
  for (const RunCase& c : cases) {
    TOutputProfile p = ColourProfile();
    // A plain substring search is enough, since none of the four names occurs within another.
    p.RepeatChar = c.Capabilities.find("rep") != std::string::npos;
    p.EraseChars = c.Capabilities.find("ech") != std::string::npos;
    p.EraseLine = c.Capabilities.find("el") != std::string::npos;
    p.BackColorErase = c.Capabilities.find("bce") != std::string::npos;
    TScreenBuffer before = Screen(16, 2);
    // The row is full of "x", which no case writes, so the cells a case puts down all count as
    // changed.
    Put(before, 0, 0, std::string(16, 'x'));
    TShownScreen shown = Shown(before, p);
    TScreenBuffer after = before;
    Put(after, 0, 0, c.Row);
    if (c.BlanksFrom >= 0) Put(after, c.BlanksFrom, 0, std::string(16 - c.BlanksFrom, ' '), 0x17);
    EXPECT_EQ(EncodeFrame(shown, after, Hidden, 16, 2, p), c.Expected) << c.Name;
    // What the terminal was sent is what it is taken to show.
    EXPECT_EQ(EncodeFrame(shown, after, Hidden, 16, 2, p), "") << c.Name;
  }
}

struct CursorCase {
  const char* Name;
  TCursorState First, Second;
  std::string Shapes;  // "" or "yes"
  std::string FirstBytes, SecondBytes;
};

// A cursor outside the 4 by 2 screen counts as hidden, so going from one outside place to another
// sends nothing. A block cursor uses the shape sequences where the profile has them, sent before
// the cursor is shown, and otherwise the very visible form.
TEST(FrameEncoder, CursorVisibilityAndShapeOnlyWhenTheyChange) {
  const std::vector<CursorCase> cases = {
      {"shown, then moved", At(1, 1), At(3, 0), "", "\x1b[2;2H\x1b[?25h", "\x1b[1;4H"},
      {"shown, then hidden", At(1, 1), Hidden, "", "\x1b[2;2H\x1b[?25h", "\x1b[?25l"},
      {"outside the screen is hidden", At(9, 1), At(1, 9), "", "\x1b[?25l", ""},
      {"block with shapes", At(0, 0, true), At(0, 0, false), "yes", "\x1b[H\x1b[2 q\x1b[?25h",
       "\x1b[0 q"},
      {"block without shapes: very visible", At(0, 0, true), At(0, 0, false), "",
       "\x1b[H\x1b[?12;25h", "\x1b[?25h"},
  };
  for (const auto& c : cases) {
    TOutputProfile p = ColourProfile();
    if (!c.Shapes.empty()) {
      p.BlockShape = "\x1b[2 q";
      p.NormalShape = "\x1b[0 q";
    }
    const TScreenBuffer s = Screen(4, 2);
    TShownScreen shown;
    EncodeFrame(shown, s, Hidden, 4, 2, p);
    // With the visibility unknown, the next frame must state it even when it is the hidden state
    // of the frame before.
    shown.Visibility = -1;  // as after a reset
    EXPECT_EQ(EncodeFrame(shown, s, c.First, 4, 2, p), c.FirstBytes) << c.Name;
    EXPECT_EQ(EncodeFrame(shown, s, c.Second, 4, 2, p), c.SecondBytes) << c.Name;
    EXPECT_EQ(EncodeFrame(shown, s, c.Second, 4, 2, p), "") << c.Name;
  }
}

struct MotionCase {
  int FromX, FromY, ToX, ToY;
  std::string Expected;
};

// A start of -1 means an unknown place, which permits no relative move. Going from 30,10 to 2,20
// takes 7 bytes as an absolute move, but 10 as ten down and 28 left. Column 0 of the same row is a
// single carriage return, and one step left a single backspace.
TEST(FrameEncoder, ShortestCursorMotion) {
  const std::vector<MotionCase> cases = {
      {-1, -1, 0, 0, "\x1b[H"},
      {-1, -1, 0, 6, "\x1b[7H"},
      {-1, -1, 4, 2, "\x1b[3;5H"},
      {7, 3, 7, 3, ""},
      {7, 3, 8, 3, "\x1b[C"},
      {7, 3, 17, 3, "\x1b[10C"},
      {7, 3, 6, 3, "\b"},
      {7, 3, 3, 3, "\x1b[4D"},
      {7, 3, 0, 3, "\r"},
      {7, 3, 7, 4, "\x1b[B"},
      {7, 3, 7, 1, "\x1b[2A"},
      {7, 3, 0, 4, "\x1b[5H"},     // as short as "\e[B\r": the absolute move
      {7, 12, 0, 13, "\x1b[B\r"},  // "\e[14H" is longer
      {30, 10, 2, 20, "\x1b[21;3H"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CursorMotion(c.FromX, c.FromY, c.ToX, c.ToY), c.Expected)
        << c.FromX << "," << c.FromY << " -> " << c.ToX << "," << c.ToY;
  }
}

struct AttributeCase {
  const char* Name;
  int Colors;
  bool Known;
  TCellLook From, To;
  std::string Expected;
};

// With colours, changes are joined in one sequence, and the full form starting with 0 is taken
// when it is shorter: dropping three flags and changing two colours would need 22;24;27;33;44,
// against 0;33;44. Without colours a flag goes off through a reset alone, so swapping bold for
// reverse is a reset followed by reverse.
TEST(FrameEncoder, CombinedAttributeSequences) {
  const TCellLook normal{7, 0, false, false, false};
  const std::vector<AttributeCase> cases = {
      {"unknown: full", 16, false, normal, {11, 4, false, false, false}, "\x1b[0;93;44m"},
      {"unchanged", 16, true, normal, normal, ""},
      {"foreground", 16, true, normal, {1, 0, false, false, false}, "\x1b[31m"},
      {"bright background", 16, true, normal, {7, 12, false, false, false}, "\x1b[104m"},
      {"bold on with 8 colours", 8, true, normal, {7, 0, true, false, false}, "\x1b[1m"},
      {"bold off with 8 colours",
       8,
       true,
       {3, 1, true, false, false},
       {3, 1, false, false, false},
       "\x1b[22m"},
      {"many off: the full sequence is shorter",
       16,
       true,
       {1, 2, true, true, true},
       {3, 4, false, false, false},
       "\x1b[0;33;44m"},
      {"monochrome bold on", 0, true, normal, {7, 0, true, false, false}, "\x1b[1m"},
      {"monochrome off: a reset", 0, true, {7, 0, true, false, false}, normal, "\x1b[m"},
      {"monochrome swap",
       0,
       true,
       {7, 0, true, false, false},
       {7, 0, false, true, false},
       "\x1b[m\x1b[7m"},
      {"monochrome unknown", 0, false, normal, {7, 0, false, false, true}, "\x1b[m\x1b[4m"},
  };
  for (const auto& c : cases) {
    const TOutputProfile p = c.Colors >= 8 ? ColourProfile(c.Colors) : MonoProfile();
    // A null pointer tells AttributeChange that the terminal's present look is unknown; From is
    // then ignored.
    EXPECT_EQ(AttributeChange(c.Known ? &c.From : nullptr, c.To, p), c.Expected) << c.Name;
  }
}

// 0x1E has a bright foreground and becomes bold, 0x70 has a light background and becomes reverse.
// Frames are compared by look: 0x2E is bold as well, so the changed attribute costs no bytes.
TEST(FrameEncoder, MonochromeSendsNoColours) {
  const TOutputProfile p = MonoProfile();
  TScreenBuffer s = Screen(4, 1, 0x1E);
  Put(s, 1, 0, "ab", 0x70);
  TShownScreen shown;
  EXPECT_EQ(EncodeFrame(shown, s, Hidden, 4, 1, p),
            "\x1b[?25l\x1b[H\x1b[m\x1b[1m \x1b[m\x1b[7mab\x1b[m\x1b[1m ");
  // Another colour of the same look shows nothing new.
  s.At(0, 0).Attr = 0x2E;
  EXPECT_EQ(EncodeFrame(shown, s, Hidden, 4, 1, p), "");
}

TEST(FrameEncoder, GlyphTable) {
  const auto utf8 = MakeGlyphTable(true, OneColumn);
  EXPECT_EQ(utf8[0xC4], "\xE2\x94\x80");
  EXPECT_EQ(utf8['A'], "A");
  EXPECT_EQ(utf8[0], " ");
  const auto wide = MakeGlyphTable(true, TwoColumns);
  EXPECT_EQ(wide[0xC4], "-");
  EXPECT_EQ(wide[0xDB], "#");
  const auto ascii = MakeGlyphTable(false, OneColumn);
  EXPECT_EQ(ascii[0xBA], "|");
  EXPECT_EQ(ascii[0x01], "?");
  // Runs through the whole table, as a control byte would move the cursor or start a sequence
  // instead of filling a cell. The cast matters where char is signed: the UTF-8 bytes from 0x80 on
  // would be negative there and look smaller than 0x20.
  for (int c = 0; c < 256; ++c) {
    // Never a control character on the wire.
    for (char b : utf8[std::size_t(c)]) EXPECT_FALSE(std::uint8_t(b) < 0x20 || b == 0x7F) << c;
  }
}

}  // namespace
}  // namespace tv
