/*
 * Drives one TInputLine inside a dialog on the desktop and checks its text, its selection and the
 * cells it draws. Key events go straight to the program's HandleEvent, so their effect can be read
 * on the next line, while mouse events are queued in the backend and played by Settle. A test
 * calls Open before anything else, and Show before it reads cells or the cursor. The parameterized
 * suites share this setup: they open a line, set a text, play the case's input and compare Data.
 */
#include "input_line.h"

#include <cstring>
#include <functional>

#include "controls_fixture.h"
#include "dialog.h"

namespace tv {
namespace {

// Line and Dialog are null until Open has run, since the length limit differs from test to test.
// The first and last of the line's 12 columns, 3 and 14, are the arrow cells; text is drawn in
// columns 4 to 13.
class InputLineTest : public testing::ControlsTest {
 protected:
  // A dialog at desktop (0,0); the line of 12 columns at (3,3), screen (3,4).
  void Open(int maxLen) {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 50, 14), "Type");
    // Insert hands back a plain pointer while the dialog takes over the line, so Line may be used
    // only as long as the dialog exists.
    Line = d->Insert(std::make_unique<TInputLine>(TRect(3, 3, 15, 4), maxLen));
    Dialog = static_cast<TDialog*>(App.DeskTop->Insert(std::move(d)));
  }
  void Type(const std::string& text) {
    // The casts keep a CP437 character above 0x7F from being sign-extended into a different key
    // code.
    for (char c : text) Key(std::uint8_t(c), std::uint8_t(c));
  }
  void Key(std::uint16_t code, std::uint8_t ch = 0, std::uint8_t shift = 0) {
    TEvent e = TEvent::Key(code, ch, shift);
    App.HandleEvent(e);
  }
  TInputLine* Line = nullptr;
  TDialog* Dialog = nullptr;
};

TEST_F(InputLineTest, DataIsALengthByteAndTheCharacters) {
  Open(8);
  // One length byte plus room for the 8 characters allowed, however short the text is.
  EXPECT_EQ(Line->DataSize(), 9u);
  const unsigned char in[9] = {3, 'A', 'B', 'C', 0, 0, 0, 0, 0};
  Line->SetData(in);
  EXPECT_EQ(Line->Data, "ABC");
  unsigned char out[9];
  // The filler shows that GetData writes all nine bytes: an unwritten byte behind "ABC" would stay
  // 0xEE and fail the comparison with the zeros in the input.
  std::memset(out, 0xEE, sizeof out);
  Line->GetData(out);
  EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

TEST_F(InputLineTest, TypingReplacesTheSelectedTextAndStopsAtMaxLen) {
  Open(6);
  Line->SetText("OLD");
  Line->SelectAll(true);
  // The first letter takes the place of "OLD" and ends the selection, so the other two are
  // appended to it.
  Type("new");
  EXPECT_EQ(Line->Data, "new");
  // Three of the six places are taken, so "tex" still fits and the second "t" and the "!" are
  // dropped.
  Type("text!");
  EXPECT_EQ(Line->Data, "newtex");
}

// Name becomes part of the test's name, so it must be unique in the suite and hold no spaces or
// punctuation.
struct EditCase {
  std::string Name;
  std::vector<std::uint16_t> Keys;
  std::string Expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the members.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.Name; }

class InputLineEditTest : public InputLineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEditTest, KeysEditTheText) {
  Open(20);
  Line->SetText("abcdef");  // cursor at the end, nothing selected
  // A code from 0x20 to 0xFF doubles as its own character, as with 'X'; other codes are sent
  // without one.
  for (std::uint16_t k : GetParam().Keys) Key(k, k >= 0x20 && k <= 0xFF ? std::uint8_t(k) : 0);
  EXPECT_EQ(Line->Data, GetParam().Expected);
}

// In LeftInsert the cursor goes from 6 to 4, so the X lands between "d" and "e". In Overwrite, Ins
// switches the mode and X and Y then replace "a" and "b". Right at the end and Backspace at the
// start change nothing.
INSTANTIATE_TEST_SUITE_P(Keys, InputLineEditTest,
                         ::testing::Values(EditCase{"Back", {kbBack}, "abcde"},
                                           EditCase{"HomeDel", {kbHome, kbDel}, "bcdef"},
                                           EditCase{"LeftInsert", {kbLeft, kbLeft, 'X'}, "abcdXef"},
                                           EditCase{
                                               "Overwrite", {kbHome, kbIns, 'X', 'Y'}, "XYcdef"},
                                           EditCase{"CtrlY", {kbCtrlY, 'z'}, "z"},
                                           EditCase{"EndRight", {kbRight, 'g'}, "abcdefg"},
                                           EditCase{"BackAtStart", {kbHome, kbBack}, "abcdef"}),
                         [](const ::testing::TestParamInfo<EditCase>& p) { return p.param.Name; });

// The text has 22 characters and the cursor stands behind the last, at 22. Ten columns must
// include that cell, so the view starts at 22 - 10 + 1 = 13, the first "T" of "TTERS".
TEST_F(InputLineTest, LongTextScrollsWithArrows) {
  Open(40);
  Line->SetText("C:\\BBS\\NEWSLETTERS\\OUT");
  Show();
  // Ten columns of text between the arrow cells; the end is in view.
  EXPECT_EQ(Text(3, 4, 12), "◄TTERS\\OUT  ");  // the cursor cell after the end
  Key(kbHome);
  Show();
  EXPECT_EQ(Text(3, 4, 12), " C:\\BBS\\NEW►");
  EXPECT_TRUE(RowAttr(3, 4, 11, 0x1F));
  EXPECT_TRUE(RowAttr(14, 4, 1, 0x1A));
}

// A text that fits is shown from its first character, however the long
// one before it was scrolled: the left arrow never covers a character.
TEST_F(InputLineTest, AShortTextAfterALongOneShowsFromItsStart) {
  struct ShortCase {
    // The steps capture this and not Line, because each round's Open sets Line to a new view after
    // the table has been built.
    const char* What;
    std::function<void()> Shorten;
    std::string Shown;
  };
  const ShortCase cases[] = {
      {"typed over the whole text",
       [this] {
         Line->SelectAll(true);
         Type("D:\\");
       },
       " D:\\        "},
      {"Ctrl+Y, then typed",
       [this] {
         Key(kbCtrlY);
         Type("AB");
       },
       " AB         "},
      {"Backspace down to a text that fits",
       [this] {
         // 22 - 14 leaves 8 characters, which fit in the ten columns, so the view has to go back
         // to position 0.
         for (int i = 0; i < 14; ++i) Key(kbBack);
       },
       " C:\\BBS\\N   "},
      {"another text set", [this] { Line->SetText("D:\\"); }, " D:\\        "},
  };
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.What);
    Open(40);
    Line->SetText("C:\\BBS\\NEWSLETTERS\\OUT");
    Show();
    // Makes sure the line really is scrolled first; otherwise a FirstPos of 0 at the end would
    // prove nothing.
    ASSERT_EQ(Text(3, 4, 12), "◄TTERS\\OUT  ");
    c.Shorten();
    Show();
    EXPECT_EQ(Text(3, 4, 12), c.Shown);
    EXPECT_EQ(Line->FirstPos, 0);
    // Clears the desktop for the next round, whose Open sets Line and Dialog again.
    App.DeskTop->Delete(Dialog);
  }
}

TEST_F(InputLineTest, FocusSelectsAllAndShowsIt) {
  Open(20);
  auto* other =
      Dialog->Insert(std::make_unique<TButton>(TRect(30, 10, 40, 12), "O~K~", cmOK, bfDefault));
  const unsigned char in[21] = {2, 'H', 'I'};
  Line->SetData(in);
  // The focus must be elsewhere first, so that the next call is a real change of focus, which is
  // what selects the text.
  other->Focus();
  Line->Focus();
  Show();
  EXPECT_TRUE(RowAttr(4, 4, 2, 0x2F));  // the selection
  EXPECT_TRUE(RowAttr(6, 4, 9, 0x1F));
  EXPECT_EQ(Backend.Cursor().Where, (TPoint{6, 4}));
}

// Shift with a cursor key selects from where the cursor was; typing then
// replaces the selection.
struct SelectCase {
  // Keys holds whole events rather than codes, because the shift state is part of the case.
  std::string Name;
  std::vector<TEvent> Keys;
  std::string Expected;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.Name; }

class InputLineSelectTest : public InputLineTest,
                            public ::testing::WithParamInterface<SelectCase> {};

TEST_P(InputLineSelectTest, ShiftSelectsAndTypingReplaces) {
  Open(20);
  Line->SetText("one two three");  // cursor at the end, nothing selected
  // Copies each event, since HandleEvent takes a reference it may change and the parameter is
  // const.
  for (TEvent e : GetParam().Keys) App.HandleEvent(e);
  Key('X', 'X');
  EXPECT_EQ(Line->Data, GetParam().Expected);
}

TEvent Shifted(std::uint16_t code) { return TEvent::Key(code, 0, kbShift); }

// The text has 13 characters. ShiftLeftTwice selects 11 to 13, "ee", and the X replaces it. In
// HomeShiftRightLeft the anchor is 2: the cursor goes to 3, back to 2 and on to 1, so "n" is
// selected. In ShiftLeftThenLeft the cursor ends at 11 with nothing selected, so the X is inserted
// before "ee".
INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineSelectTest,
    ::testing::Values(
        SelectCase{"ShiftLeftTwice", {Shifted(kbLeft), Shifted(kbLeft)}, "one two thrX"},
        SelectCase{"ShiftHome", {Shifted(kbHome)}, "X"},
        SelectCase{"HomeShiftEnd", {TEvent::Key(kbHome), Shifted(kbEnd)}, "X"},
        SelectCase{
            "ShiftCtrlLeft", {TEvent::Key(kbCtrlLeft, 0, kbShift | kbCtrlShift)}, "one two X"},
        SelectCase{
            "CtrlLeftTwice", {TEvent::Key(kbCtrlLeft), TEvent::Key(kbCtrlLeft)}, "one Xtwo three"},
        SelectCase{
            "HomeCtrlRight", {TEvent::Key(kbHome), TEvent::Key(kbCtrlRight)}, "one Xtwo three"},
        // Back the other way past the anchor: the selection turns round.
        SelectCase{"HomeShiftRightLeft",
                   {TEvent::Key(kbHome), TEvent::Key(kbRight), TEvent::Key(kbRight),
                    Shifted(kbRight), Shifted(kbLeft), Shifted(kbLeft)},
                   "oXe two three"},
        // A plain cursor key ends the selection.
        SelectCase{"ShiftLeftThenLeft", {Shifted(kbLeft), TEvent::Key(kbLeft)}, "one two thrXee"}),
    [](const ::testing::TestParamInfo<SelectCase>& p) { return p.param.Name; });

// Left takes the cursor from 6 to 5, and the two shifted keys take it on to 3, which selects
// positions 3 and 4. Position n is drawn in column 4 + n, so "de" is in columns 7 and 8 and the
// cursor in column 7.
TEST_F(InputLineTest, ShiftSelectionShows) {
  Open(20);
  Line->SetText("abcdef");
  Line->Focus();
  Key(kbLeft);  // the selection of the focus ends
  Key(kbLeft, 0, kbShift);
  Key(kbLeft, 0, kbShift);
  Show();
  EXPECT_TRUE(RowAttr(4, 4, 3, 0x1F));  // "abc"
  EXPECT_TRUE(RowAttr(7, 4, 2, 0x2F));  // "de" selected
  EXPECT_TRUE(RowAttr(9, 4, 6, 0x1F));
  EXPECT_EQ(Backend.Cursor().Where, (TPoint{7, 4}));
}

TEST_F(InputLineTest, RefusedCharactersBeep) {
  Open(4);
  Line->SetText("ab");
  Key(kbUnmappable);
  EXPECT_EQ(Backend.Beeps, 1);
  Key('c', 'c');
  Key('d', 'd');
  EXPECT_EQ(Backend.Beeps, 1);
  Key('e', 'e');  // full
  EXPECT_EQ(Backend.Beeps, 2);
  EXPECT_EQ(Line->Data, "abcd");
  // Overwriting needs no room.
  Key(kbHome);
  // In overwrite mode the Z replaces "a" and the length stays 4, so a full line takes it without a
  // beep.
  Key(kbIns);
  Key('Z', 'Z');
  EXPECT_EQ(Line->Data, "Zbcd");
  EXPECT_EQ(Backend.Beeps, 2);
}

// The line allows 8 characters and holds "ab", so 6 are free. A paste beeps once however much it
// loses: TooLong drops three characters for one beep. A line end with nothing behind it is dropped
// silently.
struct PasteCase {
  std::string Name;
  std::string Paste;  // CP437, as the backend delivers it
  std::string Expected;
  int Beeps;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }

class InputLinePasteTest : public InputLineTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(InputLinePasteTest, PasteTakesWhatFitsOnTheLine) {
  Open(8);
  Line->SetText("ab");
  TEvent e;
  e.What = evPaste;
  e.Paste = GetParam().Paste;
  App.HandleEvent(e);
  EXPECT_EQ(Line->Data, GetParam().Expected);
  EXPECT_EQ(Backend.Beeps, GetParam().Beeps);
}

INSTANTIATE_TEST_SUITE_P(Pastes, InputLinePasteTest,
                         ::testing::Values(PasteCase{"OneLine", "c:\\x", "abc:\\x", 0},
                                           PasteCase{"TrailingLineEnd", "cd\r\n", "abcd", 0},
                                           PasteCase{"SecondLineRefused", "one\r\ntwo", "abone", 1},
                                           PasteCase{"TooLong", "123456789", "ab123456", 1},
                                           PasteCase{"TabRefused", "a\tb", "abab", 1},
                                           PasteCase{"Cp437Kept", "caf\x82", "abcaf\x82", 0}),
                         [](const ::testing::TestParamInfo<PasteCase>& p) { return p.param.Name; });

TEST_F(InputLineTest, MouseScrollsAtTheArrowsAndSelectsByDragging) {
  Open(40);
  Line->Focus();
  Line->SetText("C:\\BBS\\NEWSLETTERS\\OUT");  // 22 characters, 10 shown
  Key(kbHome);
  Show();
  ASSERT_EQ(Text(3, 4, 12), " C:\\BBS\\NEW►");
  // Held on the right arrow: one character further per repeat.
  Backend.PushMouse(evMouseDown, {14, 4});
  Backend.PushMouse(evMouseAuto, {14, 4});
  Backend.PushMouse(evMouseAuto, {14, 4});
  Backend.PushMouse(evMouseUp, {14, 4}, 0);
  Settle();
  // One step for the press and one for each of the two repeats.
  EXPECT_EQ(Line->FirstPos, 3);
  Show();
  EXPECT_EQ(Text(3, 4, 12), "◄BBS\\NEWSLE►");
  // A drag from "N" over three cells selects "NEW".
  Backend.PushMouse(evMouseDown, {8, 4});
  // With the view starting at 3, column 8 is position 7 and column 11 is position 10. The end is
  // exclusive, so positions 7 to 9 are selected.
  Backend.PushMouse(evMouseMove, {11, 4});
  Backend.PushMouse(evMouseUp, {11, 4}, 0);
  Settle();
  EXPECT_EQ(Line->SelectionStart, 7);
  EXPECT_EQ(Line->SelectionEnd, 10);
  Key(kbDel);
  EXPECT_EQ(Line->Data, "C:\\BBS\\SLETTERS\\OUT");
}

}  // namespace
}  // namespace tv
