/*
 * Builds a three-button dialog and drives it with keys and mouse events in two ways. Some tests
 * insert it into the desktop, hand events to the application and look at the current view and its
 * state flags. Others run it modally with ExecView, so the whole script, including the event that
 * ends the dialog, has to be queued on the backend before the call. The result is then read from
 * the returned command or from the text and attributes left on the screen. The desktop starts on
 * screen row 1, so a screen row is the dialog row plus the dialog's top plus one.
 */
#include "dialog.h"

#include "controls_fixture.h"

namespace tv {
namespace {

// None of the three standard buttons carries this command, so disabling it leaves them as they
// are.
constexpr std::uint16_t cmLocked = 200;

class DialogTest : public testing::ControlsTest {
 protected:
  // A dialog of 40 by 10 at desktop (0,0) with three buttons; the first is
  // the default.
  std::unique_ptr<TDialog> MakeDialog() {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 10), "Choose");
    // Each button is two rows high and ten columns wide: nine columns of face, with the shadow in
    // the last column and the lower row. The order of insertion is the tab order the focus cases
    // count on.
    First = d->Insert(std::make_unique<TButton>(TRect(2, 6, 12, 8), "~A~lpha", cmOK, bfDefault));
    Second = d->Insert(std::make_unique<TButton>(TRect(14, 6, 24, 8), "~B~eta", cmYes, bfNormal));
    Third = d->Insert(std::make_unique<TButton>(TRect(26, 6, 36, 8), "~G~amma", cmNo, bfNormal));
    return d;
  }
  // Borrowed pointers: the dialog owns the buttons. They are null until MakeDialog runs and stay
  // good while that dialog lives, also after its unique_ptr has been moved into the desktop.
  TButton* First = nullptr;
  TButton* Second = nullptr;
  TButton* Third = nullptr;
};

// Keys are sent in order to a fresh dialog; Focused is the index of the button that must hold the
// focus afterwards, counted in tab order.
struct FocusCase {
  std::string Name;
  std::vector<std::uint16_t> Keys;
  int Focused;  // 0, 1, 2
};

// GoogleTest finds this by the argument's type and prints the case by its name instead of dumping
// its bytes.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.Name; }

class DialogFocusTest : public DialogTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(DialogFocusTest, KeysMoveTheFocusInTabOrder) {
  auto d = MakeDialog();
  TDialog* dialog = static_cast<TDialog*>(App.DeskTop->Insert(std::move(d)));
  ASSERT_EQ(dialog->Current, First);
  for (std::uint16_t key : GetParam().Keys) {
    // Tab carries its character code 9 and Shift-Tab its shift state, as in the press scripts
    // below; the other keys have neither.
    TEvent e = TEvent::Key(key, key == kbTab ? 9 : 0, key == kbShiftTab ? kbShift : 0);
    App.HandleEvent(e);
  }
  // The array can be filled only now, because MakeDialog sets the members it copies.
  TButton* expected[] = {First, Second, Third};
  EXPECT_EQ(dialog->Current, expected[GetParam().Focused]);
  // The group's Current and the button's own flag are separate records of the focus, so both are
  // checked.
  EXPECT_TRUE(expected[GetParam().Focused]->GetState(sfFocused));
}

// With three buttons, three Tabs come back to index 0, and Shift-Tab from index 0 wraps to 2. The
// arrow keys walk the same ring.
INSTANTIATE_TEST_SUITE_P(Keys, DialogFocusTest,
                         ::testing::Values(FocusCase{"None", {}, 0}, FocusCase{"Tab", {kbTab}, 1},
                                           FocusCase{"TabTab", {kbTab, kbTab}, 2},
                                           FocusCase{"TabWraps", {kbTab, kbTab, kbTab}, 0},
                                           FocusCase{"ShiftTabWraps", {kbShiftTab}, 2},
                                           FocusCase{"TabShiftTab", {kbTab, kbShiftTab}, 0},
                                           FocusCase{"Right", {kbRight}, 1},
                                           FocusCase{"Down", {kbDown, kbDown}, 2},
                                           FocusCase{"Left", {kbLeft}, 2},
                                           FocusCase{"Up", {kbTab, kbUp}, 0}),
                         [](const ::testing::TestParamInfo<FocusCase>& p) { return p.param.Name; });

// The last event of Script has to end the dialog, with Expected as the command that ExecView
// returns.
struct PressCase {
  std::string Name;
  std::vector<TEvent> Script;
  std::uint16_t Expected;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.Name; }

class DialogPressTest : public DialogTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DialogPressTest, EndsWithTheCommandOfThePressedButton) {
  auto d = MakeDialog();
  for (const TEvent& e : GetParam().Script) Backend.PushEvent(e);
  EXPECT_EQ(App.DeskTop->ExecView(d.get()), GetParam().Expected);
  // A queue that is not empty means the dialog ended too early. In ClickShadow, a shadow that
  // reacted to the mouse would end it with cmYes and leave the Esc unread.
  EXPECT_TRUE(Backend.ScriptEmpty());
}

// The position is in screen coordinates. Beta's face is on dialog row 6, so a click on it goes to
// row 7, and row 8 is already its shadow.
TEvent Mouse(std::uint16_t what, TPoint where, std::uint8_t buttons) {
  TEvent e;
  e.What = what;
  e.Mouse.Where = where;
  e.Mouse.Buttons = buttons;
  return e;
}

// Two Tabs bring the focus to Gamma, where Space presses it. Alt-G and a plain b press their
// buttons without a focus change first. The close icon is hit at column 3 of the frame's top row,
// on the square between the brackets.
INSTANTIATE_TEST_SUITE_P(
    Ways, DialogPressTest,
    ::testing::Values(
        PressCase{"EnterPressesDefault", {TEvent::Key(kbEnter, 13)}, cmOK},
        // A focused button takes over the default role.
        PressCase{"EnterAfterTab", {TEvent::Key(kbTab, 9), TEvent::Key(kbEnter, 13)}, cmYes},
        PressCase{
            "EnterBackOnDefault",
            {TEvent::Key(kbTab, 9), TEvent::Key(kbShiftTab, 0, kbShift), TEvent::Key(kbEnter, 13)},
            cmOK},
        PressCase{"Esc", {TEvent::Key(kbEsc, 27)}, cmCancel},
        PressCase{"AltG", {TEvent::Key(kbAltG, 0, kbAltShift)}, cmNo},
        PressCase{"LetterB", {TEvent::Key('b', 'b')}, cmYes},
        PressCase{
            "Space", {TEvent::Key(kbTab, 9), TEvent::Key(kbTab, 9), TEvent::Key(' ', ' ')}, cmNo},
        PressCase{"Click", {Mouse(evMouseDown, {17, 7}, 1), Mouse(evMouseUp, {17, 7}, 0)}, cmYes},
        // The shadow under a button is not the button.
        PressCase{
            "ClickShadow",
            {Mouse(evMouseDown, {17, 8}, 1), Mouse(evMouseUp, {17, 8}, 0), TEvent::Key(kbEsc, 27)},
            cmCancel},
        PressCase{
            "CloseIcon", {Mouse(evMouseDown, {3, 1}, 1), Mouse(evMouseUp, {3, 1}, 0)}, cmCancel}),
    [](const ::testing::TestParamInfo<PressCase>& p) { return p.param.Name; });

TEST_F(DialogTest, ButtonOfADisabledCommandIsGreyAndCannotBePressed) {
  auto d = MakeDialog();
  TButton* locked =
      d->Insert(std::make_unique<TButton>(TRect(2, 3, 12, 5), "~L~ocked", cmLocked, bfNormal));
  // The command is switched off after the button was made, so the button has to pick up the change
  // while the dialog runs.
  App.DisableCommand(cmLocked);
  // Neither the shortcut nor the click on the button's face (dialog row 3, screen row 4) may end
  // the dialog. If one did, ExecView would return cmLocked instead of the cmCancel that Esc gives.
  Backend.PushKey(kbAltL, 0, kbAltShift);
  Backend.PushMouse(evMouseDown, {5, 4});
  Backend.PushMouse(evMouseUp, {5, 4}, 0);
  Backend.PushKey(kbEsc, 27);
  EXPECT_EQ(App.DeskTop->ExecView(d.get()), cmCancel);
  EXPECT_TRUE(locked->GetState(sfDisabled));
  EXPECT_TRUE(RowAttr(2, 4, 9, 0x78));  // disabled text, its letter too

  // Enabled again, it follows at the next idle pass.
  App.DeskTop->Insert(std::move(d));
  EXPECT_TRUE(locked->GetState(sfDisabled));
  App.EnableCommand(cmLocked);
  App.Idle();
  EXPECT_FALSE(locked->GetState(sfDisabled));
}

TEST_F(DialogTest, ButtonsShowTheirRole) {
  auto d = MakeDialog();
  Backend.PushKey(kbEsc, 27);
  // Esc just ends the run; the checks below read the picture it left on the screen.
  App.DeskTop->ExecView(d.get());
  // Row 7 of the screen: the focused default button, then two normal ones.
  EXPECT_EQ(Text(2, 7, 34), "  Alpha  ▄    Beta   ▄    Gamma  ▄");
  // In an attribute the high digit is the background and the low digit the text colour. The face
  // covers columns 2 to 10 and the five letters of Alpha are centred in it, so they start at
  // column 4.
  EXPECT_TRUE(RowAttr(2, 7, 2, 0x2F));  // focused: selected colour
  EXPECT_TRUE(RowAttr(4, 7, 1, 0x2E));  // its shortcut letter
  EXPECT_TRUE(RowAttr(5, 7, 4, 0x2F));
  EXPECT_TRUE(RowAttr(14, 7, 2, 0x20));  // normal
  EXPECT_TRUE(RowAttr(16, 7, 1, 0x2E));
  EXPECT_TRUE(RowAttr(17, 7, 3, 0x20));
  EXPECT_TRUE(RowAttr(11, 7, 1, 0x70));  // shadow
}

TEST_F(DialogTest, GreyDialogFrameAndTitle) {
  auto d = MakeDialog();
  Backend.PushKey(kbEsc, 27);
  App.DeskTop->ExecView(d.get());
  std::string top = "╔═[■]";
  // The corner and the close icon take 5 columns and the title 8 with its blanks. Centred in 40,
  // the title starts at column 16, which leaves 11 line characters before it and 15 after, then
  // the corner.
  for (int i = 0; i < 11; ++i) top += "═";
  top += " Choose ";
  for (int i = 0; i < 15; ++i) top += "═";
  EXPECT_EQ(Text(0, 1, 40), top + "╗");
  EXPECT_TRUE(RowAttr(0, 1, 2, 0x7F));
}

// The information box of the shell: a centred dialog with a centred line.
TEST_F(DialogTest, StaticTextCentresTheMarkedLine) {
  // The rectangle gives the size, 60 by 16. ofCentered replaces its origin, so the top of -6 ends
  // up at row 3.
  auto d = std::make_unique<TDialog>(TRect(10, -6, 70, 10), "Information");
  d->Options |= ofCentered;
  // The character 3 marks the line as centred. The literal is split after it because a hex escape
  // takes in as many hex digits as follow, and the B of the next word is one.
  d->Insert(std::make_unique<TStaticText>(TRect(1, 1, 59, 12),
                                          "\n\x03"
                                          "Brevium! v3.90 -> v4\n"));
  d->Insert(std::make_unique<TButton>(TRect(24, 13, 34, 15), "O~K", cmOK, bfDefault));
  Backend.PushKey(kbEnter, 13);
  EXPECT_EQ(App.DeskTop->ExecView(d.get()), cmOK);
  // Centred on the desktop: origin (10,3), screen row 4.
  EXPECT_EQ(d->GetBounds(), TRect(10, 3, 70, 19));
  EXPECT_EQ(Text(11, 5, 58), std::string(58, ' '));
  // The leading line break leaves row 5 blank and puts the text on row 6. It has 20 characters in
  // 58 columns, so 19 blanks stand on each side.
  EXPECT_EQ(Text(11, 6, 58), std::string(19, ' ') + "Brevium! v3.90 -> v4" + std::string(19, ' '));
  EXPECT_TRUE(RowAttr(11, 6, 58, 0x70));
  EXPECT_EQ(Text(34, 17, 10), "   OK    ▄");
}

TEST_F(DialogTest, StaticTextWrapsAtWords) {
  // The dialog lives on the stack: ExecView borrows it and the test keeps ownership.
  TDialog d(TRect(0, 0, 20, 8), "W");
  // The text is 12 columns wide. "one two three" would need 13, so the line breaks before "three";
  // "three four" takes 10 and leaves no room for "five".
  d.Insert(std::make_unique<TStaticText>(TRect(2, 2, 14, 5), "one two three four five"));
  Backend.PushKey(kbEsc, 27);
  App.DeskTop->ExecView(&d);
  EXPECT_EQ(Text(2, 3, 12), "one two     ");
  EXPECT_EQ(Text(2, 4, 12), "three four  ");
  EXPECT_EQ(Text(2, 5, 12), "five        ");
}

TEST_F(DialogTest, LabelFocusesItsControlAndLightsUp) {
  auto d = MakeDialog();
  // The label gets a pointer to Beta, which the same dialog owns, and its Light follows the focus
  // of that button.
  TLabel* label = d->Insert(std::make_unique<TLabel>(TRect(14, 5, 24, 6), "~T~arget", Second));
  TDialog* dialog = static_cast<TDialog*>(App.DeskTop->Insert(std::move(d)));
  EXPECT_FALSE(label->Light);
  TEvent key = TEvent::Key(kbAltT, 0, kbAltShift);
  App.HandleEvent(key);
  EXPECT_EQ(dialog->Current, Second);
  EXPECT_TRUE(label->Light);
  Show();
  EXPECT_EQ(Text(14, 6, 8), " Target ");
  // Column 14 is the blank before the text, so the shortcut letter stands at column 15.
  EXPECT_TRUE(RowAttr(14, 6, 1, 0x7F));  // selected label
  EXPECT_TRUE(RowAttr(15, 6, 1, 0x7E));  // its shortcut
  EXPECT_TRUE(RowAttr(16, 6, 5, 0x7F));

  TEvent tab = TEvent::Key(kbTab, 9);
  // Tab takes the focus from Beta to Gamma, which has no label, so the light goes out.
  App.HandleEvent(tab);
  EXPECT_FALSE(label->Light);

  // A click on the label focuses the control as well.
  Click({16, 6});
  Settle();
  EXPECT_EQ(dialog->Current, Second);
}

}  // namespace
}  // namespace tv
