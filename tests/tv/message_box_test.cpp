/*
 * Runs MessageBox against a scripted headless screen and checks what it draws and which command it
 * answers. The call does not return until the box is answered, so each test queues its keys or
 * mouse events first. The screen still shows the box after the call, which lets a test read the
 * drawing once the answer is in. Positions are screen cells, one row below the desktop's own
 * because the menu bar takes row 0.
 */
#include "message_box.h"

#include <functional>

#include "controls_fixture.h"

namespace tv {
namespace {

using testing::ControlsTest;

class MessageBoxTest : public ControlsTest {};

// The box of 40 by 9 stands at desktop (20,7), screen (20,8).
constexpr int BoxX = 20;
constexpr int BoxY = 8;

// A middle row of a box 40 wide: side, 38 cells, side.
std::string BoxRow(const std::string& inner) {
  // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are skipped.
  // "▄" is three bytes but fills one cell, so padding by size() would make the row too short. The
  // inner text must not be wider than 38 columns, since the padding is an unsigned difference.
  const std::size_t columns = [&] {
    std::size_t n = 0;
    for (unsigned char c : inner) n += (c & 0xC0) != 0x80;
    return n;
  }();
  return "║" + inner + std::string(38 - columns, ' ') + "║";
}

TEST_F(MessageBoxTest, ErrorBoxShowsTitleTextAndButton) {
  Backend.PushKey(kbEnter, 13);
  const std::uint16_t answer =
      MessageBox(App, "Not enough memory for this operation.", mfError | mfOKButton);
  EXPECT_EQ(answer, cmOK);

  // The screen as it was when Enter arrived.
  EXPECT_EQ(Text(BoxX, BoxY, 40), "╔═[■]═══════════ Error ════════════════╗");
  EXPECT_EQ(Text(BoxX, BoxY + 1, 40), BoxRow(""));
  EXPECT_EQ(Text(BoxX, BoxY + 2, 40), BoxRow("  Not enough memory for this"));
  EXPECT_EQ(Text(BoxX, BoxY + 3, 40), BoxRow("  operation."));
  EXPECT_EQ(Text(BoxX, BoxY + 4, 40), BoxRow(""));
  EXPECT_EQ(Text(BoxX, BoxY + 5, 40), BoxRow(""));
  // The button starts at box column 15, which is column 14 of the inner row. Its face is 9 cells
  // with OK after three blanks, hence 17 spaces here, and the tenth cell is the shadow.
  EXPECT_EQ(Text(BoxX, BoxY + 6, 40), BoxRow(std::string(17, ' ') + "OK    ▄"));
  // The lower shadow starts one cell to the right of the face, so it ends under the shadow beside
  // it.
  EXPECT_EQ(Text(BoxX, BoxY + 7, 40), BoxRow(std::string(15, ' ') + "▀▀▀▀▀▀▀▀▀"));
  EXPECT_EQ(Text(BoxX, BoxY + 8, 40), "╚══════════════════════════════════════╝");

  EXPECT_TRUE(RowAttr(BoxX, BoxY, 3, 0x7F));           // active frame
  EXPECT_TRUE(RowAttr(BoxX + 3, BoxY, 1, 0x7A));       // close icon
  // The title with its two blanks is 7 cells wide, so it starts at (40 - 7) / 2 = 16.
  EXPECT_TRUE(RowAttr(BoxX + 16, BoxY, 7, 0x7F));      // " Error "
  EXPECT_TRUE(RowAttr(BoxX + 1, BoxY + 1, 38, 0x7F));  // inside: frame colour
  EXPECT_TRUE(RowAttr(BoxX + 3, BoxY + 2, 35, 0x70));  // static text
  // The focused button in its selected colour, the K as its shortcut.
  const int face = BoxX + 15;
  // The 9 cells of the face are checked as 4 + 1 + 4 around the K.
  EXPECT_TRUE(RowAttr(face, BoxY + 6, 4, 0x2F));
  EXPECT_TRUE(RowAttr(face + 4, BoxY + 6, 1, 0x2E));
  EXPECT_TRUE(RowAttr(face + 5, BoxY + 6, 4, 0x2F));
  EXPECT_TRUE(RowAttr(face + 9, BoxY + 6, 1, 0x70));  // shadow beside
  EXPECT_TRUE(RowAttr(face + 1, BoxY + 7, 9, 0x70));  // and below
  // The shadow of the box itself.
  EXPECT_TRUE(RowAttr(BoxX + 40, BoxY + 1, 2, ShadowAttr));
  // The shadow is the box moved two columns right and one row down, so below the box it starts at
  // column 2 and is again 40 wide.
  EXPECT_TRUE(RowAttr(BoxX + 2, BoxY + 9, 40, ShadowAttr));
}

struct TitleCase {
  std::uint16_t Kind;
  std::string Expected;
};

// gtest finds PrintTo by argument lookup and uses it when a case fails, instead of printing the
// bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.Expected; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one ControlsTest already has.
class MessageBoxTitleTest : public ControlsTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(MessageBoxTitleTest, KindGivesTheTitle) {
  Backend.PushKey(kbEsc, 27);
  MessageBox(App, "text", std::uint16_t(GetParam().Kind | mfOKButton));
  const std::string top = Text(BoxX, BoxY, 40);
  // The blanks on both sides are part of the match, so a title with more letters at either end
  // does not pass.
  EXPECT_NE(top.find(" " + GetParam().Expected + " "), std::string::npos) << top;
}

INSTANTIATE_TEST_SUITE_P(Kinds, MessageBoxTitleTest,
                         ::testing::Values(TitleCase{mfWarning, "Warning"},
                                           TitleCase{mfError, "Error"},
                                           TitleCase{mfInformation, "Information"},
                                           TitleCase{mfConfirmation, "Confirm"}),
                         [](const ::testing::TestParamInfo<TitleCase>& p) {
                           // Becomes part of the test's name, so each title must be unique and
                           // made of letters, digits or '_' only.
                           return p.param.Expected;
                         });

TEST_F(MessageBoxTest, DeleteQuestionWrapsAsTheUserExpects) {
  Backend.PushKey(kbEsc, 27);
  MessageBox(App, "Are you sure you want to Delete    the newsletter file(s)?",
             mfConfirmation | mfYesButton | mfNoButton);
  // "Are you sure you want to Delete" is 31 characters, and the four blanks after it fill the line
  // to exactly 35. They stay at its end, so the next line starts with "the".
  EXPECT_EQ(Text(BoxX + 3, BoxY + 2, 35), "Are you sure you want to Delete    ");
  EXPECT_EQ(Text(BoxX + 3, BoxY + 3, 35), "the newsletter file(s)?            ");
  // Two buttons, centred two columns apart.
  EXPECT_EQ(Text(BoxX + 9, BoxY + 6, 22), "   Yes   ▄     No    ▄");
}

// Which answer each way of leaving a Yes/No box gives.
struct AnswerCase {
  std::string Name;
  // Runs before the box opens and must queue everything needed to close it.
  std::function<void(THeadlessBackend&)> Script;
  std::uint16_t Expected;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.Name; }

class MessageBoxAnswerTest : public ControlsTest,
                             public ::testing::WithParamInterface<AnswerCase> {};

// Screen cells of the Yes/No box: Yes face at x 29..37, No face at 41..49, row 14.
const TPoint YesButton{32, 14};
const TPoint NoButton{45, 14};
// The icon's middle cell is box column 3 in the top frame: 20 + 3 = 23, row 8.
const TPoint CloseIcon{23, 8};

// Yes is the first button and starts with the focus, so Enter and Space answer cmYes until Tab or
// Right moves the focus to No. Letters reach their button with or without Alt. Esc and the close
// icon answer cmCancel, although the box has no Cancel button.
INSTANTIATE_TEST_SUITE_P(
    Ways, MessageBoxAnswerTest,
    ::testing::Values(
        AnswerCase{"Enter", [](THeadlessBackend& b) { b.PushKey(kbEnter, 13); }, cmYes},
        AnswerCase{"Esc", [](THeadlessBackend& b) { b.PushKey(kbEsc, 27); }, cmCancel},
        AnswerCase{"Space", [](THeadlessBackend& b) { b.PushKey(' ', ' '); }, cmYes},
        AnswerCase{"AltN", [](THeadlessBackend& b) { b.PushKey(kbAltN, 0, kbAltShift); }, cmNo},
        AnswerCase{"LetterN", [](THeadlessBackend& b) { b.PushKey('n', 'n'); }, cmNo},
        AnswerCase{"LetterY", [](THeadlessBackend& b) { b.PushKey('Y', 'Y'); }, cmYes},
        AnswerCase{"TabEnter",
                   [](THeadlessBackend& b) {
                     b.PushKey(kbTab, 9);
                     b.PushKey(kbEnter, 13);
                   },
                   cmNo},
        AnswerCase{"RightEnter",
                   [](THeadlessBackend& b) {
                     b.PushKey(kbRight);
                     b.PushKey(kbEnter, 13);
                   },
                   cmNo},
        AnswerCase{"TabShiftTabEnter",
                   [](THeadlessBackend& b) {
                     b.PushKey(kbTab, 9);
                     b.PushKey(kbShiftTab, 0, kbShift);
                     b.PushKey(kbEnter, 13);
                   },
                   cmYes},
        AnswerCase{"ClickNo",
                   [](THeadlessBackend& b) {
                     b.PushMouse(evMouseDown, NoButton);
                     b.PushMouse(evMouseUp, NoButton, 0);
                   },
                   cmNo},
        AnswerCase{"ClickYes",
                   [](THeadlessBackend& b) {
                     b.PushMouse(evMouseDown, YesButton);
                     b.PushMouse(evMouseUp, YesButton, 0);
                   },
                   cmYes},
        // Pressed on No, released beside it: no answer yet; then Esc.
        AnswerCase{"ClickNoDragOff",
                   [](THeadlessBackend& b) {
                     b.PushMouse(evMouseDown, NoButton);
                     // Column 60 is the first one right of the box, which covers 20 to 59.
                     b.PushMouse(evMouseMove, {60, 3});
                     b.PushMouse(evMouseUp, {60, 3}, 0);
                     b.PushKey(kbEsc, 27);
                   },
                   cmCancel},
        AnswerCase{"CloseIcon",
                   [](THeadlessBackend& b) {
                     b.PushMouse(evMouseDown, CloseIcon);
                     b.PushMouse(evMouseUp, CloseIcon, 0);
                   },
                   cmCancel}),
    [](const ::testing::TestParamInfo<AnswerCase>& p) { return p.param.Name; });

TEST_P(MessageBoxAnswerTest, AnswersTheCommand) {
  GetParam().Script(Backend);
  const std::uint16_t answer =
      MessageBox(App, "The path you entered doesn't exist!    Would you like to create it?",
                 mfInformation | mfYesButton | mfNoButton);
  EXPECT_EQ(answer, GetParam().Expected);
  // Catches a box that closes too early with the right answer: if No answered on the press in
  // ClickNo, the release would still be in the script.
  EXPECT_TRUE(Backend.ScriptEmpty());
}

TEST_F(MessageBoxTest, BoxLeavesTheDesktopAsItWas) {
  Show();
  const std::string before = Backend.ScreenText();
  Backend.PushKey(kbEsc, 27);
  MessageBox(App, "Gone again", mfWarning | mfOKButton);
  // The box is still on the screen after MessageBox returns, so the desktop must be drawn again
  // before the comparison.
  Show();
  EXPECT_EQ(Backend.ScreenText(), before);
  EXPECT_EQ(App.DeskTop->Count(), 1);  // the background only
}

TEST_F(MessageBoxTest, LongTextMakesTheBoxTallerNotCut) {
  const std::string text =
      "Error writing file "
      "C:\\BBS\\WILDCAT\\NEWSLETTERS\\CURRENT\\ISSUES\\WEEKLY\\ARCHIVE\\BREVIUM.CFG. "
      "Access denied (error 5). Check the disk and try again.";
  Backend.PushKey(kbEnter, 13);
  MessageBox(App, text, mfError | mfOKButton);
  // Five lines of text: the box is 10 lines high, from desktop row 6.
  const int top = 1 + (23 - 10) / 2;
  EXPECT_EQ(Text(BoxX, top, 3), "╔═[");
  EXPECT_EQ(Text(BoxX + 3, top + 2, 35), "Error writing file                 ");
  // The path has 69 characters and fits on no line of 35, so it is split after a backslash; this
  // part is exactly 35 long. It still starts on a line of its own rather than filling up the one
  // above.
  EXPECT_EQ(Text(BoxX + 3, top + 3, 35), "C:\\BBS\\WILDCAT\\NEWSLETTERS\\CURRENT\\");
  EXPECT_EQ(Text(BoxX + 3, top + 4, 35), "ISSUES\\WEEKLY\\ARCHIVE\\BREVIUM.CFG. ");
  EXPECT_EQ(Text(BoxX + 3, top + 5, 35), "Access denied (error 5). Check the ");
  EXPECT_EQ(Text(BoxX + 3, top + 6, 35), "disk and try again.                ");
  EXPECT_EQ(Text(BoxX, top + 9, 2), "╚═");
  // The button's row is the height less 3, here 10 - 3 = 7.
  EXPECT_EQ(Text(BoxX + 15, top + 7, 9), "   OK    ");
}

TEST_F(MessageBoxTest, OnASmallScreenTheBoxStaysOnTheDesktop) {
  THeadlessBackend small(50, 12);
  small.Clock = &Clock;
  TApplication app(small);
  app.InitViews();
  small.PushKey(kbEsc, 27);
  // A desktop of 10 rows leaves 5 lines for text, and at under 50 columns each they cannot hold
  // 400 letters, so the box has to take its largest size.
  MessageBox(app, std::string(400, 'w'), mfWarning | mfOKButton);
  // The desktop is rows 1..10; the box fills it and its bottom frame shows.
  EXPECT_EQ(small.Char(0, 1), 0xC9);
  EXPECT_EQ(small.Char(0, 10), 0xC8);
  EXPECT_EQ(small.Char(49, 10), 0xBC);
}

}  // namespace
}  // namespace tv
