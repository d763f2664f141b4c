/*
 * Checks what views put on the screen and how they handle bounds, commands and messages. The
 * CoreTest cases insert views into the application's desktop, call Show to draw, and read
 * characters and colours back from the backend; the desktop starts on screen row 1, so its rows
 * are one less than those read. The plain ViewTest cases need no application and use a lone view
 * or a group as the owner.
 */
#include "view.h"

#include <gtest/gtest.h>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

// Fills itself with one character in colour index 1 of the desktop.
class TFill : public TView {
 public:
  TFill(const TRect& r, char c) : TView(r), Ch(static_cast<std::uint8_t>(c)) {}
  void Draw() override {
    // The buffer holds a single row, which WriteLine repeats over the height of the view.
    TDrawBuffer b(Size.X);
    b.MoveChar(0, Ch, 0x1E, Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
  std::uint8_t Ch;
};

TEST_F(CoreTest, WritesClipToTheViewAndItsOwners) {
  // A group at (10,5) of the desktop, 6x3; a child sticking out of it.
  auto* g = App.DeskTop->Insert(std::make_unique<TGroup>(TRect(10, 4, 16, 7)));
  g->Insert(std::make_unique<TFill>(TRect(0, 0, 6, 3), '.'));
  // The child covers columns 4 to 11 and rows 1 to 4 of a group that is only 6 by 3. What remains
  // is two columns and two rows, screen cells (14,6) to (15,7).
  auto* child = g->Insert(std::make_unique<TFill>(TRect(4, 1, 12, 5), '#'));
  // The rows expected below hold "#" and no letters of this string: after Show the fill is what is
  // left.
  child->WriteStr(0, 0, "toolong", 1);
  Show();
  // Desktop line 4 is screen line 5.
  EXPECT_EQ(Text(9, 5, 8), "\xE2\x96\x92......\xE2\x96\x92");  // pattern, group, pattern
  EXPECT_EQ(Text(9, 6, 8), "\xE2\x96\x92....##\xE2\x96\x92");
  EXPECT_EQ(Text(9, 7, 8), "\xE2\x96\x92....##\xE2\x96\x92");
  EXPECT_EQ(Text(9, 8, 3), "\xE2\x96\x92\xE2\x96\x92\xE2\x96\x92");
  EXPECT_EQ(Backend.Attr(14, 6), 0x1E);
  EXPECT_EQ(Backend.Attr(16, 6), 0x71);
}

TEST_F(CoreTest, HiddenViewsAndHiddenOwnersDrawNothing) {
  auto* g = App.DeskTop->Insert(std::make_unique<TGroup>(TRect(0, 0, 5, 1)));
  g->Insert(std::make_unique<TFill>(TRect(0, 0, 5, 1), 'x'));
  // Only the group is hidden; the child keeps its own state and must vanish along with its owner.
  g->Hide();
  Show();
  EXPECT_EQ(Backend.Char(0, 1), 0xB1);
  g->Show();
  Show();
  EXPECT_EQ(Backend.Char(0, 1), 'x');
}

// The view takes screen columns 10 to 13. Its shadow is moved two columns right and one row down,
// so it covers columns 14 and 15 beside the second row and 12 to 15 below, leaving 10 and 11 of
// the row below lit.
TEST_F(CoreTest, ShadowDarkensTheCellsBehindRightAndBelow) {
  auto* v = App.DeskTop->Insert(std::make_unique<TFill>(TRect(10, 5, 14, 7), 'o'));
  v->State |= sfShadow;
  Show();
  // Screen rows 6,7 hold the view (desktop starts at row 1).
  EXPECT_EQ(Backend.Attr(14, 6), 0x71);  // the first row's right side stays lit
  EXPECT_EQ(Backend.Attr(14, 7), ShadowAttr);
  EXPECT_EQ(Backend.Attr(15, 7), ShadowAttr);
  EXPECT_EQ(Backend.Attr(16, 7), 0x71);
  EXPECT_EQ(Backend.Attr(11, 8), 0x71);
  EXPECT_EQ(Backend.Attr(12, 8), ShadowAttr);
  EXPECT_EQ(Backend.Attr(15, 8), ShadowAttr);
  EXPECT_EQ(Backend.Char(12, 8), 0xB1);  // the character stays
}

TEST_F(CoreTest, GlobalAndLocalCoordinates) {
  auto* g = App.DeskTop->Insert(std::make_unique<TGroup>(TRect(10, 4, 30, 10)));
  auto* v = g->Insert(std::make_unique<TView>(TRect(2, 3, 5, 4)));
  // The origins add up along the owners: 2 + 10 + 0 = 12 across and 3 + 4 + 1 = 8 down, the last 1
  // being the desktop's row. The view is 3 wide, so column 14 is its last and 15 is already
  // outside.
  EXPECT_EQ(v->MakeGlobal({0, 0}), (TPoint{12, 8}));
  EXPECT_EQ(v->MakeLocal({13, 8}), (TPoint{1, 0}));
  EXPECT_TRUE(v->MouseInView({14, 8}));
  EXPECT_FALSE(v->MouseInView({15, 8}));
  EXPECT_EQ(v->GetClipRect(), TRect(0, 0, 3, 1));
  auto* out = g->Insert(std::make_unique<TView>(TRect(18, 5, 25, 8)));
  // The group is 20 by 6, so of a view starting at (18,5) only two columns and one row are left,
  // given in the view's own coordinates.
  EXPECT_EQ(out->GetClipRect(), TRect(0, 0, 2, 1));
}

// Without gfGrowRel a marked edge moves by the owner's change, here 10, and an unmarked one stays.
// With it the edges scale: 40 to 60 columns takes 10 to 15, and 20 to 30 rows takes 5 to 7.5,
// rounded to 8. In the shrunk case the right edge would be 20 - 28 = -8, so it stops at the left
// edge, 10.
TEST(ViewTest, CalcBoundsFollowsGrowMode) {
  // A 10x5 view at (10,5) in a 40x20 owner that grows.
  struct Case {
    std::uint8_t Mode;
    TPoint OwnerSize;
    TRect Expected;
  } cases[] = {
      {0, {50, 30}, TRect(10, 5, 20, 10)},
      {gfGrowHiX, {50, 30}, TRect(10, 5, 30, 10)},
      {gfGrowHiX | gfGrowHiY, {50, 30}, TRect(10, 5, 30, 20)},
      {gfGrowAll, {50, 30}, TRect(20, 15, 30, 20)},
      {gfGrowLoY | gfGrowHiY, {50, 30}, TRect(10, 15, 20, 20)},
      {gfGrowAll | gfGrowRel, {60, 30}, TRect(15, 8, 30, 15)},
      {gfGrowHiX | gfGrowHiY, {12, 6}, TRect(10, 5, 10, 5)},  // shrunk: never negative
  };
  for (const auto& c : cases) {
    // Each case needs a new owner, because ChangeBounds also alters the view inside it.
    TGroup owner(TRect(0, 0, 40, 20));
    auto* v = owner.Insert(std::make_unique<TView>(TRect(10, 5, 20, 10)));
    v->GrowMode = c.Mode;
    owner.ChangeBounds(TRect(TPoint{0, 0}, c.OwnerSize));
    EXPECT_EQ(v->GetBounds(), c.Expected) << int(c.Mode);
  }
}

TEST(ViewTest, LocateKeepsSizeLimits) {
  TGroup owner(TRect(0, 0, 20, 10));
  auto* v = owner.Insert(std::make_unique<TView>(TRect(0, 0, 5, 5)));
  v->Locate(TRect(2, 2, 40, 40));
  // The size is cut to the owner's 20 by 10 but the position is kept, so the view may reach past
  // the owner's edge. MoveTo then keeps the size and GrowTo the corner.
  EXPECT_EQ(v->GetBounds(), TRect(2, 2, 22, 12));
  v->MoveTo(1, 1);
  EXPECT_EQ(v->GetBounds(), TRect(1, 1, 21, 11));
  v->GrowTo(3, 4);
  EXPECT_EQ(v->GetBounds(), TRect(1, 1, 4, 5));
}

TEST(ViewTest, ViewOutsideAProgramSeesEveryCommandEnabled) {
  TView v(TRect(0, 0, 1, 1));
  EXPECT_TRUE(v.CommandEnabled(cmClose));
  v.DisableCommand(cmClose);  // nothing to change
  EXPECT_TRUE(v.CommandEnabled(cmClose));
  EXPECT_EQ(v.Program(), nullptr);
  TEvent e;
  v.GetEvent(e);
  EXPECT_EQ(e.What, evNothing);
}

TEST_F(CoreTest, MessageReturnsTheHandlerOrNothing) {
  class TAnswer : public TView {
   public:
    using TView::TView;
    void HandleEvent(TEvent& e) override {
      // Clearing the event is what marks it as handled, and Message then returns this view. A
      // broadcast left uncleared gives nullptr, as does a null receiver.
      if (e.What == evBroadcast && e.Message.Command == cmRecordHistory) ClearEvent(e);
    }
  };
  auto* v = App.DeskTop->Insert(std::make_unique<TAnswer>(TRect(0, 0, 1, 1)));
  v->EventMask |= evBroadcast;
  EXPECT_EQ(Message(App.DeskTop, evBroadcast, cmRecordHistory, nullptr), v);
  EXPECT_EQ(Message(App.DeskTop, evBroadcast, cmListItemSelected, nullptr), nullptr);
  EXPECT_EQ(Message(nullptr, evBroadcast, cmRecordHistory, nullptr), nullptr);
}

}  // namespace
}  // namespace tv::coretest
