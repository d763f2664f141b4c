#include "input_line.h"

#include <cstring>

#include "controls_fixture.h"
#include "dialog.h"

namespace tv {
namespace {

class InputLineTest : public testing::ControlsTest {
 protected:
  // A dialog at desktop (0,0); the line of 12 columns at (3,3), screen (3,4).
  void Open(int maxLen) {
    auto d = std::make_unique<TDialog>(TRect(0, 0, 50, 14), "Type");
    Line = d->Insert(std::make_unique<TInputLine>(TRect(3, 3, 15, 4), maxLen));
    Dialog = static_cast<TDialog*>(App.DeskTop->Insert(std::move(d)));
  }
  void Type(const std::string& text) {
    for (char c : text) Key(std::uint8_t(c), std::uint8_t(c));
  }
  void Key(std::uint16_t code, std::uint8_t ch = 0) {
    TEvent e = TEvent::Key(code, ch);
    App.HandleEvent(e);
  }
  TInputLine* Line = nullptr;
  TDialog* Dialog = nullptr;
};

TEST_F(InputLineTest, DataIsALengthByteAndTheCharacters) {
  Open(8);
  EXPECT_EQ(Line->DataSize(), 9u);
  const unsigned char in[9] = {3, 'A', 'B', 'C', 0, 0, 0, 0, 0};
  Line->SetData(in);
  EXPECT_EQ(Line->Data, "ABC");
  unsigned char out[9];
  std::memset(out, 0xEE, sizeof out);
  Line->GetData(out);
  EXPECT_EQ(std::memcmp(in, out, sizeof in), 0);
}

TEST_F(InputLineTest, TypingReplacesTheSelectedTextAndStopsAtMaxLen) {
  Open(6);
  Line->SetText("OLD");
  Line->SelectAll(true);
  Type("new");
  EXPECT_EQ(Line->Data, "new");
  Type("text!");
  EXPECT_EQ(Line->Data, "newtex");
}

struct EditCase {
  std::string Name;
  std::vector<std::uint16_t> Keys;
  std::string Expected;
};

class InputLineEditTest : public InputLineTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(InputLineEditTest, KeysEditTheText) {
  Open(20);
  Line->SetText("abcdef");  // cursor at the end, nothing selected
  for (std::uint16_t k : GetParam().Keys) Key(k, k >= 0x20 && k <= 0xFF ? std::uint8_t(k) : 0);
  EXPECT_EQ(Line->Data, GetParam().Expected);
}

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

TEST_F(InputLineTest, LongTextScrollsWithArrows) {
  Open(40);
  Line->SetText("C:\\BBS\\NEWSLETTERS\\OUT");
  Show();
  // Ten columns of text between the arrow cells; the end is in view.
  EXPECT_EQ(Text(3, 4, 12), "◄TTERS\\OUT  ");  // the cursor cell after the end
  Key(kbHome);
  Show();
  EXPECT_EQ(Text(3, 4, 12), " C:\\BBS\\NEW►");
  EXPECT_TRUE(RowAttr(3, 4, 11, PaletteAttr(50)));
  EXPECT_TRUE(RowAttr(14, 4, 1, PaletteAttr(52)));
}

TEST_F(InputLineTest, FocusSelectsAllAndShowsIt) {
  Open(20);
  auto* other =
      Dialog->Insert(std::make_unique<TButton>(TRect(30, 10, 40, 12), "O~K~", cmOK, bfDefault));
  const unsigned char in[21] = {2, 'H', 'I'};
  Line->SetData(in);
  other->Focus();
  Line->Focus();
  Show();
  EXPECT_TRUE(RowAttr(4, 4, 2, PaletteAttr(51)));  // the selection
  EXPECT_TRUE(RowAttr(6, 4, 9, PaletteAttr(50)));
  EXPECT_EQ(Backend.Cursor().where, (TPoint{6, 4}));
}

TEST_F(InputLineTest, PasteTakesTheFirstLine) {
  Open(20);
  TEvent e;
  e.what = evPaste;
  e.paste = "one\r\ntwo";
  App.HandleEvent(e);
  EXPECT_EQ(Line->Data, "one");
}

}  // namespace
}  // namespace tv
