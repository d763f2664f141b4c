#include "history.h"

#include "controls_fixture.h"
#include "dialog.h"
#include "history_list.h"

namespace tv {
namespace {

// Cells x .. x+len-1 of a row of a kept screen, as UTF-8.
std::string CellText(const TScreenBuffer& s, int x, int y, int len) {
  std::string out;
  for (int i = x; i < x + len && i < s.Width; ++i)
    dos::AppendUtf8(out, dos::Cp437ToUnicode(s.At(i, y).Ch));
  return out;
}

TEST(HistoryListTest, NewestFirstEachTextOnceEmptyIgnored) {
  THistoryList h;
  h.Add(7, "one");
  h.Add(7, "two");
  h.Add(7, "");
  h.Add(7, "one");
  h.Add(8, "other");
  EXPECT_EQ(h.Entries(7), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(h.Entries(8), (std::vector<std::string>{"other"}));
  EXPECT_TRUE(h.Entries(9).empty());
}

class HistoryTest : public testing::ControlsTest {
 protected:
  // A dialog at desktop (0,0): the line at (3,3)-(20,4), screen row 4,
  // its icon at columns 20 to 22, a second line below for the focus.
  HistoryTest() {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 40, 16), "History");
    Line = d->Insert(std::make_unique<TInputLine>(TRect(3, 3, 20, 4), 60));
    Icon = d->Insert(std::make_unique<THistory>(TRect(20, 3, 23, 4), Line, 5));
    Other = d->Insert(std::make_unique<TInputLine>(TRect(3, 6, 20, 7), 60));
    App.DeskTop->Insert(std::move(d));
    Line->Focus();
  }
  void Key(std::uint16_t code, std::uint8_t shift = 0) {
    Backend.PushEvent(TEvent::Key(code, CharCodeOf(code), shift));
  }
  // Types into the line and moves the focus away, which keeps the text.
  void Enter(const std::string& text) {
    Line->Focus();
    Line->SetText(text);
    Other->Focus();
  }
  // "first" and "second" kept, "third" typed, the list dropped down and
  // its screen kept.
  void DropDownOverThree() {
    Enter("first");
    Enter("second");
    Line->Focus();
    Line->SetText("third");
    Key(kbDown);
    Backend.PushSnapshot();
  }
  TInputLine* Line;
  THistory* Icon;
  TInputLine* Other;
};

TEST_F(HistoryTest, IconBesideTheLine) {
  Show();
  EXPECT_EQ(Text(20, 4, 3), "▐↓▌");
  EXPECT_TRUE(RowAttr(20, 4, 1, 0x72));
  EXPECT_TRUE(RowAttr(21, 4, 1, 0x20));
  EXPECT_TRUE(RowAttr(22, 4, 1, 0x72));
}

TEST_F(HistoryTest, DownDropsTheListNewestFirstAndEnterTakesAnEntry) {
  DropDownOverThree();
  Key(kbDown);
  Key(kbDown);
  Key(kbEnter);
  Settle();
  ASSERT_EQ(Backend.Snapshots.size(), 1u);
  const TScreenBuffer& s = Backend.Snapshots[0];
  // The drop-down: its frame a line above the line, the entries from the
  // line's own row on, the one in the line first.
  EXPECT_EQ(CellText(s, 2, 3, 21), "╔═[■]═══════════════╗");
  EXPECT_EQ(CellText(s, 3, 4, 17), " third           ");
  EXPECT_EQ(CellText(s, 3, 5, 17), " second          ");
  EXPECT_EQ(CellText(s, 3, 6, 17), " first           ");
  EXPECT_EQ(s.At(4, 4).Attr, 0x2F);  // focused entry
  EXPECT_EQ(s.At(4, 5).Attr, 0x1F);
  EXPECT_EQ(Line->Data, "first");
  EXPECT_EQ(App.History.Entries(5), (std::vector<std::string>{"third", "second", "first"}));
}

// The drop-down stands over the line and its icon: framed all round, its
// scroll bar inside the frame, no part of the icon beside it.
TEST_F(HistoryTest, TheDropDownIsDrawnWholeOverTheLineAndTheIcon) {
  DropDownOverThree();
  Key(kbEsc);
  Settle();
  ASSERT_EQ(Backend.Snapshots.size(), 1u);
  const TScreenBuffer& s = Backend.Snapshots[0];
  const std::vector<std::string> expected = {
      "╔═[■]═══════════════╗ ",  //
      "║ third            ▲║ ",  //
      "║ second           ■║ ",  //
      "║ first            ▒║ ",  //
      "║                  ▒║ ",  //
      "║                  ▒║ ",  //
      "║                  ▒║ ",  //
      "║                  ▼║ ",  //
      "╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒►═╝ ",
  };
  for (int row = 0; row < int(expected.size()); ++row)
    EXPECT_EQ(CellText(s, 2, 3 + row, 22), expected[std::size_t(row)]) << "row " << 3 + row;
}

TEST_F(HistoryTest, AltDownAndTheIconOpenItEscAndAClickOutsideCloseIt) {
  Enter("kept");
  Line->Focus();
  Line->SetText("typed");
  Key(kbDown, kbAltShift);
  Backend.PushSnapshot();
  Key(kbEsc);
  Backend.PushSnapshot();
  Click({21, 4});
  Backend.PushSnapshot();
  Click({35, 14});
  Backend.PushSnapshot();
  Settle();
  ASSERT_EQ(Backend.Snapshots.size(), 4u);
  const bool open[] = {true, false, true, false};
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(CellText(Backend.Snapshots[i], 2, 3, 3) == "╔═[", open[i]) << i;
  EXPECT_EQ(Line->Data, "typed");
  EXPECT_FALSE(App.DeskTop->Current->GetState(sfModal));
}

TEST_F(HistoryTest, DownInAnotherLineDoesNotOpenIt) {
  Enter("one");
  Key(kbDown);
  Backend.PushSnapshot();
  Settle();
  ASSERT_EQ(Backend.Snapshots.size(), 1u);
  EXPECT_NE(CellText(Backend.Snapshots[0], 2, 3, 3), "╔═[");
}

TEST_F(HistoryTest, ADoubleClickOnAnEntryTakesIt) {
  Enter("alpha");
  Enter("beta");
  Click({21, 4});
  // "alpha" is the second entry, screen row 5.
  Backend.PushMouse(evMouseDown, {5, 5}, mbLeftButton, meDoubleClick);
  Backend.PushMouse(evMouseUp, {5, 5}, 0);
  Settle();
  EXPECT_EQ(Line->Data, "alpha");
}

}  // namespace
}  // namespace tv
