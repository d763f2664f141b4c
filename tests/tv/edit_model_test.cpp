/*
 * Tests the editing model through a small notation. FromMarked turns a marked string into a model
 * with its text, cursor and selection, Apply carries out named operations on it, and Marked writes
 * the outcome back in the same notation. RunCases joins the three, so most tests are tables of
 * start, operations and expected result. The later tests call the model directly for what the
 * notation cannot show: return values, the size limit, the Modified flag, the last change and line
 * numbers in a long text.
 */
#include "edit_model.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace tv {
namespace {

// Texts in the cases write CR LF as "~", the cursor as "|" and a selection
// as "[" (its start) and "]" (its end) around or beside the cursor.
std::string Bytes(std::string_view marked) {
  // The cursor and selection marks add no bytes and a "~" adds two. These four characters
  // therefore cannot stand for themselves in a case.
  std::string out;
  for (char c : marked) {
    if (c == '~')
      out += "\r\n";
    else if (c != '|' && c != '[' && c != ']')
      out += c;
  }
  return out;
}

TEditModel FromMarked(std::string_view marked) {
  TEditModel m;
  EXPECT_TRUE(m.Load(Bytes(marked)));
  // pos counts bytes of the loaded text, so marks do not advance it and "~" moves it by 2: in
  // "ab~|cd" the cursor is at offset 4. npos means that a mark was not given.
  std::size_t pos = 0, cursor = 0, selStart = std::string::npos, selEnd = std::string::npos;
  for (char c : marked) {
    if (c == '|')
      cursor = pos;
    else if (c == '[')
      selStart = pos;
    else if (c == ']')
      selEnd = pos;
    else
      pos += c == '~' ? 2 : 1;
  }
  // A case marks just the end of the selection away from the cursor, and that end becomes the
  // anchor. "ab[cd|ef" gives Select(2, 4) and "ab|cd]ef" gives Select(4, 2).
  const std::size_t other = selStart != std::string::npos ? selStart : selEnd;
  if (other != std::string::npos)
    m.Select(other, cursor);
  else
    m.MoveTo(cursor, false);
  return m;
}

std::string Marked(const TEditModel& m) {
  const std::string text = m.Text().Text();
  std::string out;
  // The loop runs one past the last byte, since the cursor or a selection end may stand behind the
  // text.
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // The bracket is left out where the cursor stands, which gives the form the cases are written
    // in.
    if (m.HasSelection() && i == m.SelectionStart() && i != m.CursorOffset()) out += '[';
    if (i == m.CursorOffset()) out += '|';
    if (m.HasSelection() && i == m.SelectionEnd() && i != m.CursorOffset()) out += ']';
    if (i == text.size()) break;
    // The pair is taken in one step. A cursor that wrongly stood between CR and LF would thus be
    // missing from the result, and the case would fail.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += '~';
      ++i;
    } else
      out += text[i];
  }
  return out;
}

// "type:" sends its characters one at a time, while "paste:" inserts its text in one call, which
// matters to undo. A leading "+" extends the selection and has an effect on moves alone. Pages are
// two lines high. An unknown name fails the test, so a misspelt operation cannot pass as one that
// does nothing.
void Apply(TEditModel& m, const std::string& op) {
  if (op.rfind("type:", 0) == 0) {
    for (char c : op.substr(5)) m.TypeChar(static_cast<std::uint8_t>(c));
    return;
  }
  if (op.rfind("paste:", 0) == 0) {
    m.InsertText(Bytes(op.substr(6)));
    return;
  }
  const bool shift = op[0] == '+';
  const std::string name = shift ? op.substr(1) : op;
  if (name == "left")
    m.Move(TMove::CharLeft, shift);
  else if (name == "right")
    m.Move(TMove::CharRight, shift);
  else if (name == "wleft")
    m.Move(TMove::WordLeft, shift);
  else if (name == "wright")
    m.Move(TMove::WordRight, shift);
  else if (name == "home")
    m.Move(TMove::LineStart, shift);
  else if (name == "end")
    m.Move(TMove::LineEnd, shift);
  else if (name == "up")
    m.Move(TMove::LineUp, shift);
  else if (name == "down")
    m.Move(TMove::LineDown, shift);
  else if (name == "pgup")
    m.Move(TMove::PageUp, shift, 2);
  else if (name == "pgdn")
    m.Move(TMove::PageDown, shift, 2);
  else if (name == "top")
    m.Move(TMove::TextStart, shift);
  else if (name == "bottom")
    m.Move(TMove::TextEnd, shift);
  else if (name == "enter")
    m.NewLine();
  else if (name == "bs")
    m.Backspace();
  else if (name == "del")
    m.DeleteChar();
  else if (name == "delwl")
    m.DeleteWordLeft();
  else if (name == "delwr")
    m.DeleteWordRight();
  else if (name == "dell")
    m.DeleteLine();
  else if (name == "ins")
    m.Overwrite = !m.Overwrite;
  else if (name == "undo")
    m.Undo();
  else if (name == "redo")
    m.Redo();
  else
    ADD_FAILURE() << "unknown op " << op;
}

struct ModelCase {
  const char* Start;
  const char* Ops;  // space separated
  const char* Expected;
};

void RunCases(const std::vector<ModelCase>& cases) {
  for (const ModelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "start \"" << c.Start << "\" ops \"" << c.Ops << "\"");
    TEditModel m = FromMarked(c.Start);
    std::istringstream ops(c.Ops);
    // Operations are split at white space, so typed or pasted text in a case cannot contain a
    // blank.
    for (std::string op; ops >> op;) Apply(m, op);
    EXPECT_EQ(Marked(m), c.Expected);
    // The tracked line number must agree with a count from the start.
    EXPECT_EQ(m.CursorLine(), m.Text().CountBreaks(0, m.CursorOffset()));
  }
}

TEST(EditModel, TypingAndDeleting) {
  // Deleting a word to the right takes the blanks behind it too. From a blank it takes just the
  // blanks, and at a line end just the break. Deleting a line takes its break along, but the last
  // line has none, so "ab~d|e" becomes "ab~|".
  RunCases({
      {"|", "type:abc", "abc|"},
      {"ab|cd", "type:X", "abX|cd"},
      {"ab|cd", "ins type:XYZ", "abXYZ|"},
      {"ab|~cd", "ins type:XY", "abXY|~cd"},  // overwrite never eats the line end
      {"a|\tb", "ins type:X", "aX|b"},
      {"ab|cd", "enter", "ab~|cd"},
      {"ab|", "enter enter", "ab~~|"},
      {"ab~|cd", "bs", "ab|cd"},  // CR LF goes in one step
      {"ab|~cd", "del", "ab|cd"},
      {"|abc", "bs", "|abc"},
      {"abc|", "del", "abc|"},
      {"one two|", "delwl", "one |"},
      {"one |two three", "delwr", "one |three"},
      {"one| two", "delwr", "one|two"},
      {"one|~two", "delwr", "one|two"},
      {"ab|c~de~f", "dell", "|de~f"},
      {"ab~d|e", "dell", "ab~|"},
      {"|", "dell", "|"},
  });
}

TEST(EditModel, SelectionIsReplacedOrDeleted) {
  // Typing, Enter, Backspace and Del all act on the selection first; Backspace and Del then remove
  // nothing more. Deleting a line ignores the selection's limits: the text is a single line, so
  // nothing is left.
  RunCases({
      {"ab|cdef", "+right +right", "ab[cd|ef"},
      {"abcd|ef", "+left +left", "ab|cd]ef"},
      {"ab[cd|ef", "type:X", "abX|ef"},
      {"ab[cd|ef", "bs", "ab|ef"},
      {"ab[cd|ef", "del", "ab|ef"},
      {"ab[cd|ef", "enter", "ab~|ef"},
      {"ab[cd|ef", "left", "abc|def"},  // a plain move drops the selection
      {"one |two~three", "+down", "one [two~thre|e"},
      {"ab|cd", "+home", "|ab]cd"},
      {"ab|cd", "+end +end", "ab[cd|"},
      {"x|y", "+top", "|x]y"},
      {"x|y~z", "+bottom", "x[y~z|"},
      {"ab[cd|ef", "dell", "|"},
  });
}

TEST(EditModel, CursorMoves) {
  // Vertical moves aim for the column where they began: from column 4 the cursor passes a line of
  // two characters and is back at 4 on the next. Columns are counted on the screen, not in bytes,
  // so a tab at the line start reaches column 8 and the cursor behind it goes down to offset 8 of
  // the next line. A page move stops at the first or last line.
  RunCases({
      {"ab|~cd", "right", "ab~|cd"},
      {"ab~|cd", "left", "ab|~cd"},
      {"abcdef~ab~abcdef", "right right right right down down",
       "abcdef~ab~abcd|ef"},  // column kept
      {"abcd|ef~ab~abcdef", "down down", "abcdef~ab~abcd|ef"},
      {"abcd|ef~ab", "down up", "abcd|ef~ab"},
      {"abcdef~ab|", "up", "ab|cdef~ab"},
      {"|abc", "up", "|abc"},
      {"ab|c", "down", "ab|c"},
      {"l0~l1~l|2~l3~l4", "pgdn", "l0~l1~l2~l3~l|4"},
      {"l0~l1~l|2~l3~l4", "pgup", "l|0~l1~l2~l3~l4"},
      {"l0~l1~l|2~l3~l4", "pgdn pgdn", "l0~l1~l2~l3~l|4"},
      {"one two|", "wleft wleft", "|one two"},
      {"|one two", "wright", "one |two"},
      {"a|b~cd", "bottom", "ab~cd|"},
      {"ab~c|d", "top", "|ab~cd"},
      {"\t|x~abcdefghij", "down", "\tx~abcdefgh|ij"},
      {"abcdefghij~\tx~abcdefghij", "end left down down", "abcdefghij~\tx~abcdefghi|j"},
  });
}

TEST(EditModel, UndoTakesBackTheLastRun) {
  // Typing, Backspace and Enter without a move between them form one run, which one undo takes
  // back. Undo puts the cursor behind the text it restores and does not bring back the selection:
  // "ab[cd|ef" with X typed and undone is "abcd|ef", and a deleted line comes back with the cursor
  // after its break.
  RunCases({
      {"ab|", "type:cde undo", "ab|"},
      {"ab|", "type:cde bs bs undo", "ab|"},
      {"abc|", "bs bs undo", "abc|"},
      {"abc|", "bs bs type:X undo", "abc|"},
      {"ab|", "type:cd left type:X undo", "abc|d"},  // a move starts a new run
      {"ab|", "type:cd undo undo", "ab|"},           // nothing before the text loaded
      {"ab|cd", "del del undo", "abcd|"},
      {"|", "type:a enter type:b undo", "|"},
      {"ab[cd|ef", "type:X undo", "abcd|ef"},
      {"x~ab|c~y", "dell undo", "x~abc~|y"},
      {"a|", "paste:12 type:3 undo", "a12|"},  // a paste is a unit of its own
      {"a|", "paste:1~2 undo", "a|"},
  });
}

// Undo reaches back step by step through the edits; redo goes forward
// again, as far as undo went back; a new edit forgets what was undone.
TEST(EditModel, UndoGoesBackStepByStepAndRedoForward) {
  // In "type:one left type:X right type:Y" the two moves cut the typing into three runs. Three
  // undos empty the text and a fourth does nothing. Redo places the cursor after the text it puts
  // back, so the first redo gives "one|", not the place the move to the left had reached.
  RunCases({
      {"|", "type:one type:_ left type:two undo", "one|_"},
      {"|", "type:one left type:X right type:Y undo", "onXe|"},
      {"|", "type:one left type:X right type:Y undo undo", "on|e"},
      {"|", "type:one left type:X right type:Y undo undo undo", "|"},
      {"|", "type:one left type:X right type:Y undo undo undo undo", "|"},
      {"|", "type:one left type:X enter undo undo undo redo", "one|"},
      {"|", "type:one left type:X enter undo undo undo redo redo", "onX~|e"},
      {"|", "type:one left type:X enter undo undo undo redo redo redo", "onX~|e"},
      {"ab|cd", "bs left del undo undo redo", "a|cd"},
      {"ab|cd", "dell undo redo undo", "abcd|"},
      {"|", "type:one left type:X undo type:Z redo", "onZ|e"},  // the new edit forgot X
      {"x|", "paste:1~2 type:3 undo undo redo redo", "x1~23|"},
      {"ab|", "redo", "ab|"},
  });
}

// However many steps, undo takes the text back to what was loaded.
TEST(EditModel, UndoReachesTheLoadedText) {
  TEditModel m = FromMarked("start|");
  // i % 3 is 0 for 67 of the 200 values, and each of these moves cuts the run; i % 7 is 0 for 29
  // of them, each adding a line break.
  for (int i = 0; i < 200; ++i) {
    m.TypeChar(static_cast<std::uint8_t>('a' + i % 26));
    if (i % 3 == 0) m.Move(TMove::CharLeft, false);
    if (i % 7 == 0) m.NewLine();
  }
  int steps = 0;
  while (m.Undo()) ++steps;
  EXPECT_EQ(m.Text().Text(), "start");
  // Guards against a history that lumps the edits together: with 67 cuts there must be more than
  // 60 steps.
  EXPECT_GT(steps, 60);
  int again = 0;
  while (m.Redo()) ++again;
  EXPECT_EQ(again, steps);
  // The 5 loaded characters, 200 typed ones and 29 breaks of two bytes each.
  EXPECT_EQ(m.Text().Text().size(), 5u + 200u + 2u * 29u);
}

TEST(EditModel, UndoIsOffForTheClipboard) {
  TEditModel m;
  // Switched off before the first edit, so nothing is there to undo and the typed letter stays.
  m.CanUndo = false;
  m.TypeChar('a');
  EXPECT_FALSE(m.CanUndoNow());
  EXPECT_FALSE(m.Undo());
  EXPECT_EQ(m.Text().Text(), "a");
}

TEST(EditModel, FullBufferRefusesAndKeepsText) {
  TEditModel m;
  // One byte short of the limit: the first letter still fits, and after it a letter, a break and a
  // paste must each be refused.
  ASSERT_TRUE(m.Load(std::string(TTextBuffer::MaxSize - 1, 'x')));
  m.MoveTo(5, false);
  EXPECT_TRUE(m.TypeChar('a'));
  EXPECT_FALSE(m.TypeChar('b'));
  EXPECT_FALSE(m.NewLine());
  EXPECT_FALSE(m.InsertText("zz"));
  EXPECT_EQ(m.Text().Length(), TTextBuffer::MaxSize);
  // The accepted letter moved the cursor from 5 to 6; the three refused edits must not move it.
  EXPECT_EQ(m.CursorOffset(), 6u);
  m.Overwrite = true;
  EXPECT_TRUE(m.TypeChar('c'));  // overwriting needs no room
  EXPECT_EQ(m.Text().At(6), 'c');
  // One byte over the limit: the text is refused as a whole.
  EXPECT_FALSE(m.Load(std::string(TTextBuffer::MaxSize + 1, 'x')));
}

TEST(EditModel, RefusedReplacementKeepsCursorAndSelection) {
  TEditModel m;
  ASSERT_TRUE(m.Load(std::string(TTextBuffer::MaxSize - 1, 'x')));
  // The second argument is where the cursor goes, hence 12 below.
  m.Select(10, 12);
  EXPECT_FALSE(m.InsertText("four"));  // two out, four in: one too many
  // The room has to be checked before the selected bytes are taken out. Otherwise a refused paste
  // would still have cost the user the selection.
  EXPECT_EQ(m.SelectionStart(), 10u);
  EXPECT_EQ(m.SelectionEnd(), 12u);
  EXPECT_EQ(m.CursorOffset(), 12u);
  EXPECT_EQ(m.Text().Length(), TTextBuffer::MaxSize - 1);
}

TEST(EditModel, ModifiedAndLoad) {
  TEditModel m;
  ASSERT_TRUE(m.Load("ab\r\ncd"));
  EXPECT_FALSE(m.Modified);
  EXPECT_EQ(m.LineCount(), 2u);
  m.Move(TMove::CharRight, false);
  // Loading and moving do not count as changes.
  EXPECT_FALSE(m.Modified);
  m.TypeChar('x');
  m.Backspace();
  EXPECT_TRUE(m.Modified);  // typed and deleted still counts
  // The text equals what was loaded although Modified is set: the flag records that an edit took
  // place and is not found by comparing texts.
  EXPECT_EQ(m.Text().Text(), "ab\r\ncd");
}

TEST(EditModel, LastChangeTellsWhetherLinesMoved) {
  TEditModel m;
  ASSERT_TRUE(m.Load("ab\r\ncd"));
  m.MoveTo(5, false);
  m.TypeChar('x');
  EXPECT_FALSE(m.LastChange().LinesChanged);
  EXPECT_EQ(m.LastChange().Line, 1u);
  m.NewLine();
  EXPECT_TRUE(m.LastChange().LinesChanged);
  m.MoveTo(4, false);
  m.Backspace();
  EXPECT_TRUE(m.LastChange().LinesChanged);
  EXPECT_EQ(m.LastChange().Line, 0u);
}

TEST(EditModel, LineNumberStaysLocalInALargeText) {
  std::string big;
  for (int i = 0; i < 1000; ++i) big += "some line of text here\r\n";
  TEditModel m;
  ASSERT_TRUE(m.Load(big));
  m.Move(TMove::TextEnd, false);
  EXPECT_EQ(m.CursorLine(), 1000u);
  m.Move(TMove::PageUp, false, 20);
  EXPECT_EQ(m.CursorLine(), 980u);
  for (int i = 0; i < 50; ++i) m.TypeChar('q');
  m.NewLine();
  EXPECT_EQ(m.CursorLine(), 981u);
  // The 1000 breaks loaded and the one added make 1001, and there is one line more than breaks.
  EXPECT_EQ(m.LineCount(), 1002u);
}

}  // namespace
}  // namespace tv
