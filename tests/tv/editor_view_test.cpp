/*
 * Drives one untitled editor window through scripted keys, pastes and mouse events, then checks
 * its text, its model and the cells that reach the headless screen. Type and Key queue input and
 * run the event loop until the script is empty, so the expectations after them see a finished
 * frame; input pushed straight into Backend needs a Run of its own. Dialog requests go to a static
 * callback, which records them and answers cancel unless a test installs another. The redraw test
 * goes round the event loop and compares what the editor drew by itself with a full repaint.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "editor_fixture.h"

namespace tv::testing {
namespace {

class EditorViewTest : public EditorTest {
 protected:
  // The clipboard window is hidden, so typed keys go to the window opened after it. Its empty name
  // makes that one an untitled text.
  EditorViewTest() {
    MakeClipboard();
    Win = OpenWindow("");
    Ed = Win->Editor;
  }
  // len counts screen cells, not bytes: a character beyond ASCII takes several bytes in the UTF-8
  // result.
  std::string Row(int row, int len = 12) const { return EditorRow(Ed, row, len); }
  // The indicator's cells on the window's bottom frame line.
  std::string IndicatorText() const {
    const TPoint at = Win->MakeGlobal({2, Win->Size.Y - 1});
    return Text(at.X, at.Y, 14);
  }
  // col and row count from the editor's top left cell as it stands on the screen, whatever the
  // scroll position.
  std::uint8_t AttrAt(int col, int row) const {
    const TPoint at = Ed->MakeGlobal({col, row});
    return Backend.Attr(at.X, at.Y);
  }
  // The desktop owns the window and, through it, the editor; these pointers last only as long as
  // the window stays inserted.
  TEditWindow* Win;
  TEditor* Ed;
};

TEST_F(EditorViewTest, TypedTextIsStoredAndShown) {
  Type("Hello");
  EXPECT_EQ(Ed->GetText(), "Hello");
  EXPECT_TRUE(Ed->Modified);
  EXPECT_EQ(Row(0, 7), "Hello  ");
  const TPoint cursor = Ed->MakeGlobal({5, 0});
  EXPECT_EQ(Backend.Cursor().Where, cursor);
  EXPECT_TRUE(Backend.Cursor().Visible);
}

// Each edit tells the owner once; moving the cursor and loading do not.
TEST_F(EditorViewTest, EveryEditTellsOfTheChangedText) {
  // The running total: two letters make 2, the two moves add nothing, three editing keys make 5,
  // the undo 6, and a paste of six characters counts once, for 7.
  int changes = 0;
  Ed->OnTextChanged = [&] { ++changes; };
  Ed->SetText("loaded");
  EXPECT_EQ(changes, 0);
  Type("ab");
  EXPECT_EQ(changes, 2);
  Key(kbLeft);
  Key(kbHome);
  EXPECT_EQ(changes, 2);
  // At the start of the text Enter splits the line, Backspace joins it again and Del takes the
  // first letter, so each key really changes something.
  Key(kbEnter);
  Key(kbBack);
  Key(kbDel);
  EXPECT_EQ(changes, 5);
  Key(kbCtrlZ);
  EXPECT_EQ(changes, 6);
  Backend.PushPaste("pasted");
  Run();
  EXPECT_EQ(changes, 7);
}

TEST_F(EditorViewTest, EnterEndsALineWithCrLf) {
  Type("ab\ncd");
  EXPECT_EQ(Ed->GetText(), "ab\r\ncd");
  EXPECT_EQ(Row(0, 3), "ab ");
  EXPECT_EQ(Row(1, 3), "cd ");
  // From the start of the second line Backspace removes CR and LF together. The cursor is then
  // between b and c, so the Del further down takes the c.
  Key(kbHome);
  Key(kbBack);
  EXPECT_EQ(Ed->GetText(), "abcd");
  EXPECT_EQ(Row(0, 5), "abcd ");
  EXPECT_EQ(Row(1, 3), "   ");
  Key(kbDel);
  EXPECT_EQ(Ed->GetText(), "abd");
}

TEST_F(EditorViewTest, IndicatorShowsLineColumnAndModifiedMark) {
  // With an empty script Run still flushes a frame, which the first check needs because nothing
  // has been typed yet.
  Run();
  EXPECT_EQ(IndicatorText(), "══════ 1:1 ═══");
  // Line and column are shown counting from 1: after two letters on the second line the cursor
  // stands at 2:3.
  Type("abc\nde");
  EXPECT_EQ(IndicatorText(), "☼═════ 2:3 ═══");
  Ed->Modified = false;
  Key(kbLeft);
  EXPECT_EQ(IndicatorText(), "══════ 2:2 ═══");
}

TEST_F(EditorViewTest, TabsShowToTheNextMultipleOfEight) {
  // The a fills column 0 and the tab columns 1 to 7, which puts b in column 8; the buffer keeps
  // the single tab byte.
  Type("a\tb");
  EXPECT_EQ(Row(0, 10), "a       b ");
  EXPECT_EQ(Ed->GetText(), "a\tb");
}

TEST_F(EditorViewTest, Utf8IsStoredAsCp437AndTheUnmappableIsRefused) {
  Type("\xC3\xA9");  // e-acute
  EXPECT_EQ(Ed->GetText(), "\x82");
  EXPECT_EQ(Backend.Beeps, 0);
  Type("\xE4\xB8\xAD");  // 中 has neither a CP437 form nor a plain one
  EXPECT_EQ(Ed->GetText(), "\x82");
  // The refused character leaves the text alone and beeps once. The count is still 1 at the end,
  // so a plain form such as EUR is accepted without a beep.
  EXPECT_EQ(Backend.Beeps, 1);
  EXPECT_EQ(Row(0, 2), "é ");
  Type("\xC2\xBD\xE2\x94\x80|");  // one half, a box line, a bar
  EXPECT_EQ(Ed->GetText(), "\x82\xAB\xC4|");
  Type("\xE2\x82\xAC");  // the euro sign is written as its plain form
  EXPECT_EQ(Ed->GetText(), "\x82\xAB\xC4|EUR");
  EXPECT_EQ(Backend.Beeps, 1);
}

TEST_F(EditorViewTest, ShiftMovementSelectsAndTypingReplaces) {
  Type("abcdef");
  // Two steps left from column 6 select columns 4 and 5, which must share a colour that differs
  // from column 3.
  Key(kbLeft, kbShift);
  Key(kbLeft, kbShift);
  EXPECT_TRUE(Ed->Model.HasSelection());
  EXPECT_EQ(Ed->Model.SelectedText(), "ef");
  EXPECT_NE(AttrAt(4, 0), AttrAt(3, 0));
  EXPECT_EQ(AttrAt(4, 0), AttrAt(5, 0));
  Type("X");
  EXPECT_EQ(Ed->GetText(), "abcdX");
  // The selection went with the text it covered, so the X in column 4 has the normal colour again.
  EXPECT_EQ(AttrAt(4, 0), AttrAt(0, 0));
}

TEST_F(EditorViewTest, CutAndPasteGoThroughTheClipboard) {
  Type("one two");
  Key(kbCtrlLeft, kbShift);
  EXPECT_TRUE(App.IsEnabled(cmCut));
  // The clipboard is still empty here; the cut below is what makes pasting possible.
  EXPECT_FALSE(App.IsEnabled(cmPaste));
  Key(kbCtrlX);
  EXPECT_EQ(Ed->GetText(), "one ");
  EXPECT_EQ(TEditor::Clipboard->GetText(), "two");
  EXPECT_FALSE(TEditor::Clipboard->Modified);
  EXPECT_FALSE(App.IsEnabled(cmCut));
  EXPECT_TRUE(App.IsEnabled(cmPaste));
  // Each paste leaves the cursor behind what it put in, so the second one lands after the first
  // two and before one.
  Key(kbHome);
  Key(kbCtrlV);
  EXPECT_EQ(Ed->GetText(), "twoone ");
  Key(kbShiftIns);
  EXPECT_EQ(Ed->GetText(), "twotwoone ");
  Key(kbHome);
  Key(kbEnd, kbShift);
  Key(kbCtrlIns);
  // A copy replaces what the clipboard held; had it been appended, the earlier two would still
  // stand in front.
  EXPECT_EQ(TEditor::Clipboard->GetText(), "twotwoone ");
  Key(kbShiftDel);
  EXPECT_EQ(Ed->GetText(), "");
  EXPECT_EQ(Row(0, 5), "     ");
}

TEST_F(EditorViewTest, WithoutAClipboardCutDoesNothing) {
  TEditor::Clipboard = nullptr;
  Type("abc");
  Key(kbHome, kbShift);
  // With nowhere to put the selected text, a cut that still deleted it would lose it.
  Key(kbCtrlX);
  EXPECT_EQ(Ed->GetText(), "abc");
}

TEST_F(EditorViewTest, UndoTakesBackTypingAndIsACommand) {
  Type("abc");
  EXPECT_TRUE(App.IsEnabled(cmUndo));
  // Letters typed in a row form one step, so a single undo empties the text and leaves nothing
  // more to take back.
  Key(kbCtrlZ);
  EXPECT_EQ(Ed->GetText(), "");
  EXPECT_FALSE(App.IsEnabled(cmUndo));
}

// Ctrl+Z and Alt+Backspace go back step by step, Ctrl+R forward again.
TEST_F(EditorViewTest, UndoStepByStepAndRedoWithTheirKeys) {
  Type("one");
  Key(kbEnter);
  Type("two");
  Key(kbHome);
  Type("2");
  std::vector<std::string> seen;
  // Home splits the typing into two steps; Enter does not. The first undo takes the 2 away, the
  // second everything before it, and the third finds nothing left. Redo brings both steps back and
  // its third call changes nothing either.
  for (std::uint16_t key : {kbCtrlZ, kbAltBack, kbCtrlZ, kbCtrlR, kbCtrlR, kbCtrlR}) {
    Key(key);
    seen.push_back(Ed->GetText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"one\r\ntwo", "", "", "one\r\ntwo", "one\r\n2two",
                                            "one\r\n2two"}));
}

TEST_F(EditorViewTest, APasteIsOneStep) {
  Backend.PushPaste("l1\r\nl2");
  Run();
  EXPECT_EQ(Ed->GetText(), "l1\r\nl2");
  EXPECT_EQ(Row(1, 3), "l2 ");
  Key(kbCtrlZ);
  EXPECT_EQ(Ed->GetText(), "");
}

TEST_F(EditorViewTest, PastedLineEndsBecomeCrLf) {
  // A lone LF, a lone CR and a CR LF pair each become one line end; the pair must not turn into
  // two.
  Backend.PushPaste("a\nb\rc\r\nd");
  Run();
  EXPECT_EQ(Ed->GetText(), "a\r\nb\r\nc\r\nd");
}

TEST_F(EditorViewTest, CtrlYDeletesTheLine) {
  Type("one\ntwo\nthree");
  // Up goes from the last line to two, which is deleted with its line end. The row that three has
  // left must be blanked.
  Key(kbUp);
  Key(kbCtrlY);
  EXPECT_EQ(Ed->GetText(), "one\r\nthree");
  EXPECT_EQ(Row(1, 6), "three ");
  EXPECT_EQ(Row(2, 6), "      ");
}

TEST_F(EditorViewTest, InsTogglesOverwriteWithABlockCursor) {
  Type("abc");
  Key(kbHome);
  Key(kbIns);
  EXPECT_TRUE(Backend.Cursor().Block);
  // Overwriting replaces a and b one for one and leaves the c alone.
  Type("XY");
  EXPECT_EQ(Ed->GetText(), "XYc");
  Key(kbIns);
  EXPECT_FALSE(Backend.Cursor().Block);
}

TEST_F(EditorViewTest, TheViewFollowsTheCursorAndScrolls) {
  const int rows = Ed->Size.Y;
  for (int i = 1; i <= rows + 5; ++i) Type("line " + std::to_string(i) + "\n");
  EXPECT_EQ(Ed->Delta.Y, 6);
  EXPECT_EQ(Row(rows - 2, 8), "line " + std::to_string(rows + 5) + " ");
  EXPECT_EQ(Backend.Cursor().Where, Ed->MakeGlobal({0, rows - 1}));
  Key(kbCtrlHome);
  EXPECT_EQ(Ed->Delta.Y, 0);
  EXPECT_EQ(Row(0, 7), "line 1 ");
  Backend.PushEvent([&] {
    TEvent e;
    e.What = evMouseWheel;
    e.Mouse.Where = Ed->MakeGlobal({3, 3});
    e.Mouse.Wheel = mwDown;
    return e;
  }());
  Run();
  EXPECT_EQ(Ed->Delta.Y, 3);
  EXPECT_EQ(Row(0, 7), "line 4 ");
  EXPECT_EQ(Ed->Model.CursorLine(), 0u);  // the wheel moves the view, not the cursor
  Key(kbPgDn);
  EXPECT_EQ(Ed->Model.CursorLine(), static_cast<std::size_t>(rows - 1));
}

TEST_F(EditorViewTest, LongLinesScrollSideways) {
  std::string line(300, 'x');
  line += "END";
  Backend.PushPaste(line);
  Run();
  EXPECT_EQ(Ed->Model.CursorColumn(), 303);
  // The cursor, in column 303, is held in the last visible column; END fills the three cells
  // before it. Plain ASCII lets substr count cells as bytes here.
  EXPECT_EQ(Ed->Delta.X, 303 - Ed->Size.X + 1);
  EXPECT_EQ(EditorRow(Ed, 0).substr(Ed->Size.X - 4), "END ");
}

TEST_F(EditorViewTest, MouseClickDragAndDoubleClick) {
  Type("alpha beta gamma\nsecond line");
  Backend.PushClick(Ed->MakeGlobal({2, 0}));
  Run();
  EXPECT_EQ(Ed->Model.CursorOffset(), 2u);
  EXPECT_FALSE(Ed->Model.HasSelection());
  // The drag starts on the b of beta and ends before column 3 of the second line, so the selected
  // text includes the CR LF between them.
  Backend.PushMouse(evMouseDown, Ed->MakeGlobal({6, 0}));
  Backend.PushMouse(evMouseMove, Ed->MakeGlobal({3, 1}));
  Backend.PushMouse(evMouseUp, Ed->MakeGlobal({3, 1}), 0);
  Run();
  EXPECT_EQ(Ed->Model.SelectedText(), "beta gamma\r\nsec");
  // Column 13 is inside gamma, which starts at column 11; the double click takes the whole word
  // from there.
  Backend.PushMouse(evMouseDown, Ed->MakeGlobal({13, 0}), mbLeftButton, meDoubleClick);
  Backend.PushMouse(evMouseUp, Ed->MakeGlobal({13, 0}), 0);
  Run();
  EXPECT_EQ(Ed->Model.SelectedText(), "gamma");
}

TEST_F(EditorViewTest, AFullBufferAsksOutOfMemory) {
  // A text of exactly MaxSize bytes is accepted; the next typed byte is the one that does not fit,
  // and refusing it must not mark the text as modified.
  ASSERT_TRUE(Ed->SetText(std::string(TTextBuffer::MaxSize, 'x')));
  Type("y");
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].Dialog, edOutOfMemory);
  EXPECT_EQ(Ed->GetText().size(), TTextBuffer::MaxSize);
  EXPECT_FALSE(Ed->Modified);
}

TEST_F(EditorViewTest, FindAndReplaceAskTheCallbackAndStopOnCancel) {
  Type("some text");
  const std::string before = Ed->GetText();
  // Ctrl+Q is a prefix: the key after it picks the command and is not typed into the text. Both a
  // plain letter and a Ctrl letter work as that second key.
  Key(kbCtrlQ);
  Type("f");
  Key(kbCtrlQ);
  Key(kbCtrlA);
  Key(kbCtrlL);
  ASSERT_EQ(Requests().size(), 3u);
  EXPECT_EQ(Requests()[0].Dialog, edFind);
  EXPECT_EQ(Requests()[1].Dialog, edReplace);
  EXPECT_EQ(Requests()[2].Dialog, edFind);  // nothing searched yet
  EXPECT_EQ(Ed->GetText(), before);
  EXPECT_EQ(Ed->Model.CursorOffset(), before.size());
}

// Stands in for the user in both dialogs by filling the record that info points to and answering
// OK. Other dialogs are cancelled.
std::uint16_t FindText(int dialog, void* info) {
  if (dialog == edFind) {
    auto* rec = static_cast<TFindDialogRec*>(info);
    // In capitals although the text has small letters: with no options set, the search must ignore
    // case.
    std::snprintf(rec->Find, sizeof rec->Find, "%s", "TWO");
    rec->Options = 0;
    return cmOK;
  }
  if (dialog == edReplace) {
    auto* rec = static_cast<TReplaceDialogRec*>(info);
    std::snprintf(rec->Find, sizeof rec->Find, "%s", "o");
    std::snprintf(rec->Replace, sizeof rec->Replace, "%s", "0");
    rec->Options = efReplaceAll;
    return cmOK;
  }
  return cmCancel;
}

TEST_F(EditorViewTest, FindSelectsAndReplaceAllReplaces) {
  Type("one two two");
  Key(kbCtrlHome);
  TEditor::EditorDialog = FindText;
  Key(kbCtrlQ);
  Key('F', 'F');
  EXPECT_EQ(Ed->Model.SelectionStart(), 4u);
  EXPECT_EQ(Ed->Model.SelectedText(), "two");
  // Ctrl+L repeats the search from the match at offset 4 without asking again, and finds the next
  // one at 8.
  Key(kbCtrlL);
  EXPECT_EQ(Ed->Model.SelectionStart(), 8u);
  // Back to the start, so that the o of one lies ahead of the cursor too.
  Key(kbCtrlHome);
  Key(kbCtrlQ);
  Key('a', 'a');
  EXPECT_EQ(Ed->GetText(), "0ne tw0 tw0");
}

TEST_F(EditorViewTest, TypingIntoALargeTextRedrawsOnlyItsLine) {
  std::string big;
  for (int i = 0; i < 2000; ++i) big += "a line of some twenty-four\r\n";
  ASSERT_TRUE(Ed->SetText(big));
  Key(kbCtrlEnd);
  Type("tail");
  // The text ends with a line end, so the cursor is on an empty line after the 2000 full ones,
  // number 2000 counted from 0.
  EXPECT_EQ(Ed->Model.CursorLine(), 2000u);
  EXPECT_EQ(EditorRow(Ed, Ed->Size.Y - 1, 5), "tail ");
  EXPECT_EQ(EditorRow(Ed, Ed->Size.Y - 2, 6), "a line");
}

// Keys handed straight to the application, without the event loop's
// redraw of everything: what the editor wrote itself must equal a full
// redraw.
struct RedrawCase {
  const char* Name;
  std::vector<TEvent> Keys;
};

TEST_F(EditorViewTest, WhatItRedrawsItselfEqualsAFullRedraw) {
  const TEvent shiftDown = TEvent::Key(kbDown, 0, kbShift);
  const RedrawCase cases[] = {
      {"type", {TEvent::Key('x', 'x')}},
      {"enter", {TEvent::Key(kbEnter)}},
      {"backspace joins lines", {TEvent::Key(kbHome), TEvent::Key(kbBack)}},
      {"delete joins lines", {TEvent::Key(kbEnd), TEvent::Key(kbDel)}},
      {"delete line", {TEvent::Key(kbCtrlY)}},
      {"delete line under a selection from above",
       {TEvent::Key(kbUp), TEvent::Key(kbUp), shiftDown, shiftDown, TEvent::Key(kbCtrlY)}},
      {"select down", {shiftDown, shiftDown}},
      {"select then collapse", {shiftDown, shiftDown, TEvent::Key(kbLeft)}},
      {"select then type", {shiftDown, TEvent::Key('z', 'z')}},
      {"undo",
       {TEvent::Key(kbEnter), TEvent::Key(kbEnter), TEvent::Key(kbDown), TEvent::Key(kbCtrlZ)}},
      {"overwrite", {TEvent::Key(kbIns), TEvent::Key('q', 'q')}},
      {"scroll down", {TEvent::Key(kbCtrlEnd), TEvent::Key(kbEnter)}},
  };
  // Whatever would ask for a full redraw anyway is kept still: no scroll
  // bars, and undo already possible.
  Ed->HScrollBar = Ed->VScrollBar = nullptr;
  App.OnDamageMismatch = [](const std::string& report) { ADD_FAILURE() << report; };
  for (const RedrawCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::string text;
    for (int i = 0; i < 30; ++i) text += "row " + std::to_string(i) + "\tend\r\n";
    ASSERT_TRUE(Ed->SetText(text));
    // Typing at the far end makes an undo step without touching the rows that the cases work on.
    Ed->Model.MoveTo(text.size(), false);
    Ed->Model.TypeChar('!');
    Ed->Model.MoveTo(Ed->Model.Text().MoveLines(0, 3) + 2, false);
    Ed->UpdateStatus();
    App.FlushScreen();
    // A frame after each key, as the program's loop flushes them.
    for (TEvent e : c.Keys) {
      // The event is a copy made by the loop, since HandleEvent takes it by reference and may
      // clear it.
      App.HandleEvent(e);
      App.FlushScreen();
    }
    // The screen is kept before Invalidate forces the full repaint. Attributes are compared as
    // well as text, because a selection changes only colours.
    const std::string partialText = Backend.ScreenText();
    std::string partialAttrs;
    for (int y = 0; y < Backend.Height; ++y) partialAttrs += Backend.AttrLine(y) + "\n";
    App.Invalidate();
    App.FlushScreen();
    std::string fullAttrs;
    for (int y = 0; y < Backend.Height; ++y) fullAttrs += Backend.AttrLine(y) + "\n";
    EXPECT_EQ(partialText, Backend.ScreenText());
    EXPECT_EQ(partialAttrs, fullAttrs);
  }
}

}  // namespace
}  // namespace tv::testing

namespace tv::testing {
namespace {

// The owner's margin: text from that column on takes the window's third
// editor colour (0x17 in a blue window); a selection keeps its own, and
// the blank rest of a row stays normal.
TEST_F(EditorViewTest, TextPastTheMarginTakesItsOwnColour) {
  int margin = 4;
  Ed->MarginColumn = [&margin] { return margin; };
  Type("abcdef\tx");
  Key(kbLeft, kbShift);
  // With a margin of 4, a to d are normal; e, f and the two cells of the tab take the margin
  // colour; the selected x in column 8 has the selection colour; and the eight blanks after it are
  // normal.
  const std::string expected =
      "1E1E1E1E"
      "17171717"
      "71"
      "1E1E1E1E1E1E1E1E";
  std::string got;
  char hex[3];
  for (int col = 0; col < 17; ++col) {
    std::snprintf(hex, sizeof hex, "%02X", AttrAt(col, 0));
    got += hex;
  }
  EXPECT_EQ(got, expected);
  // Asked again at every draw: the owner that moves it has the editor drawn.
  margin = 0;
  // A margin of 0 means none. End then drops the selection, so column 5 is back to the normal
  // colour.
  Ed->DrawView();
  Key(kbEnd);
  EXPECT_EQ(AttrAt(5, 0), 0x1E);
}

}  // namespace
}  // namespace tv::testing
