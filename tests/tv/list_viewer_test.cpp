/*
 * Checks how a TListViewer of five visible rows moves its focus, scrolls, draws and reports a
 * choice. A small subclass supplies the item texts, and a dialog subclass counts the broadcasts
 * the list sends. List and scroll bar are tied both ways: moving the focus sets the bar's Value to
 * the focused item, and changing the bar moves the focus. Keys act at once through HandleEvent,
 * while mouse events are queued and need Settle.
 */
#include "list_viewer.h"

#include "controls_fixture.h"
#include "dialog.h"

namespace tv {
namespace {

// Twenty items "Item 0" to "Item 19"; item 4 is marked selected.
class TNumbers : public TListViewer {
 public:
  using TListViewer::TListViewer;
  // Cuts the text to the length the viewer asks for; a maxLen of 4 would give "Item".
  std::string GetText(int item, int maxLen) const override {
    return ("Item " + std::to_string(item)).substr(0, std::size_t(maxLen));
  }
  // The mark is fixed and independent of the focus, so the drawing test can tell the two apart.
  bool IsSelected(int item) const override { return item == 4; }
};

// Hears what the list tells its dialog.
class TListDialog : public TDialog {
 public:
  using TDialog::TDialog;
  // Counts before the base class gets the event, so the count can't depend on what the dialog does
  // with it.
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Message.Command == cmListItemSelected) ++Selections;
    TDialog::HandleEvent(event);
  }
  int Selections = 0;
};

class ListViewerTest : public testing::ControlsTest {
 protected:
  // The dialog at desktop (0,0); the list of five rows at (2,2), screen
  // rows 3 to 7, columns 2 to 17; its scroll bar in column 18.
  ListViewerTest() {
    auto d = std::make_unique<TListDialog>(TRect(0, 0, 30, 12), "List");
    // The bar comes first because the list's constructor takes a pointer to it. The dialog owns
    // both, so Bar and List are valid only while it exists.
    Bar = d->Insert(std::make_unique<TScrollBar>(TRect(18, 2, 19, 7)));
    List = d->Insert(std::make_unique<TNumbers>(TRect(2, 2, 18, 7), nullptr, Bar));
    List->SetRange(20);
    Dialog = static_cast<TListDialog*>(App.DeskTop->Insert(std::move(d)));
  }
  void Key(std::uint16_t code, std::uint8_t shift = 0) {
    // CharCodeOf supplies the character, so that Key(' ') arrives as a typed space.
    TEvent e = TEvent::Key(code, CharCodeOf(code), shift);
    App.HandleEvent(e);
  }
  TListDialog* Dialog;
  TScrollBar* Bar;
  TNumbers* List;
};

struct MoveCase {
  const char* Name;
  std::vector<std::uint16_t> Keys;
  int Focused;
  int Top;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.Name; }

class ListViewerKeyTest : public ListViewerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(ListViewerKeyTest, KeysMoveTheFocusAndScroll) {
  for (std::uint16_t k : GetParam().Keys) Key(k);
  EXPECT_EQ(List->Focused, GetParam().Focused);
  EXPECT_EQ(List->TopItem, GetParam().Top);
  // The bar follows the focused item, not the top one: after Down7 its value is 7 while the top
  // item is 3.
  EXPECT_EQ(Bar->Value, GetParam().Focused);
}

// The list scrolls just far enough to show the focus. PgDn moves by five rows, to item 5, so items
// 1 to 5 are shown. A second one gives 10 with top 6, and PgUp then returns to 5, which lies above
// the view and becomes the top. Going past the end stops at 19, with top 20 - 5 = 15.
INSTANTIATE_TEST_SUITE_P(
    Keys, ListViewerKeyTest,
    ::testing::Values(MoveCase{"Down3", {kbDown, kbDown, kbDown}, 3, 0},
                      MoveCase{
                          "Down7", {kbDown, kbDown, kbDown, kbDown, kbDown, kbDown, kbDown}, 7, 3},
                      MoveCase{"UpAtTop", {kbUp}, 0, 0}, MoveCase{"End", {kbEnd}, 19, 15},
                      MoveCase{"EndHome", {kbEnd, kbHome}, 0, 0}, MoveCase{"PgDn", {kbPgDn}, 5, 1},
                      MoveCase{"PgDnPgDnPgUp", {kbPgDn, kbPgDn, kbPgUp}, 5, 5},
                      MoveCase{"PgDnPastTheEnd", {kbPgDn, kbPgDn, kbPgDn, kbPgDn, kbPgDn}, 19, 15},
                      MoveCase{"CtrlPgDnCtrlPgUp", {kbCtrlPgDn, kbCtrlPgUp}, 0, 0}),
    [](const auto& c) { return std::string(c.param.Name); });

// Plain Down would give item 1 here; with Alt held the focus has to stay.
TEST_F(ListViewerTest, AltDownIsLeftToOthers) {
  Key(kbDown, kbAltShift);
  EXPECT_EQ(List->Focused, 0);
}

TEST_F(ListViewerTest, DrawsFocusedSelectedAndNormalItems) {
  Key(kbDown);
  Key(kbDown);
  Show();
  EXPECT_EQ(Text(2, 3, 16), " Item 0         ");
  EXPECT_EQ(Text(2, 7, 16), " Item 4         ");
  EXPECT_TRUE(RowAttr(2, 3, 16, 0x30));  // normal
  EXPECT_TRUE(RowAttr(2, 5, 16, 0x2F));  // focused: Item 2
  EXPECT_TRUE(RowAttr(2, 7, 16, 0x3E));  // selected: Item 4
  // Without the focus the focused item looks like the others.
  Dialog->SetState(sfActive, false);
  // Item 4 keeps its own colour in an inactive dialog, while the focused item loses its.
  Show();
  EXPECT_TRUE(RowAttr(2, 5, 16, 0x30));
  EXPECT_TRUE(RowAttr(2, 7, 16, 0x3E));
}

TEST_F(ListViewerTest, AnEmptyListSaysSo) {
  List->SetRange(0);
  Show();
  EXPECT_EQ(Text(2, 3, 16), " <empty>        ");
  EXPECT_EQ(Text(2, 4, 16), std::string(16, ' '));
}

TEST_F(ListViewerTest, ClickFocusesDoubleClickAndSpaceSelect) {
  // Row 3 shows item 0, so row 5 is item 2. A single click moves the focus and sends no broadcast.
  Click({5, 5});
  Settle();
  EXPECT_EQ(List->Focused, 2);
  EXPECT_EQ(Dialog->Selections, 0);
  Backend.PushMouse(evMouseDown, {5, 6}, mbLeftButton, meDoubleClick);
  Backend.PushMouse(evMouseUp, {5, 6}, 0);
  Settle();
  EXPECT_EQ(List->Focused, 3);
  EXPECT_EQ(Dialog->Selections, 1);
  Key(' ');
  EXPECT_EQ(Dialog->Selections, 2);
}

TEST_F(ListViewerTest, DraggingBelowTheListScrollsIt) {
  Backend.PushMouse(evMouseDown, {5, 3});
  Backend.PushMouse(evMouseMove, {5, 9});
  Backend.PushMouse(evMouseAuto, {5, 9});
  Backend.PushMouse(evMouseAuto, {5, 9});
  Backend.PushMouse(evMouseUp, {5, 9}, 0);
  Settle();
  // The press focuses item 0, and the three events below the last row take the focus on to item 3.
  // That item is already in view, so the top stays 0.
  EXPECT_EQ(List->Focused, 3);
  EXPECT_EQ(List->TopItem, 0);
}

TEST_F(ListViewerTest, WheelMovesThreeItemsAtATime) {
  TEvent wheel;
  wheel.What = evMouseWheel;
  wheel.Mouse.Where = {5, 4};
  wheel.Mouse.Wheel = mwDown;
  Backend.PushEvent(wheel);
  Backend.PushEvent(wheel);
  wheel.Mouse.Wheel = mwUp;
  Backend.PushEvent(wheel);
  Settle();
  // Two notches down and one up: 3 + 3 - 3.
  EXPECT_EQ(List->Focused, 3);
  EXPECT_EQ(Bar->Value, 3);
}

TEST_F(ListViewerTest, TheScrollBarMovesTheFocus) {
  Click({18, 7});  // the bar's down arrow
  Settle();
  EXPECT_EQ(List->Focused, 1);
  // Set directly, without an event: the bar tells the list at once. Item 12 becomes the last of
  // five rows, so the top is 12 - 4 = 8.
  Bar->SetValue(12);
  EXPECT_EQ(List->Focused, 12);
  EXPECT_EQ(List->TopItem, 8);
}

}  // namespace
}  // namespace tv
