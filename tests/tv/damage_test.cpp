// Composing from damage: a view that changes asks to be drawn, only that
// part of the screen is composed again, exactly as a full composition
// would give it, and a change that nobody announced is caught.
#include "damage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock.h"
#include "headless_backend.h"
#include "program.h"
#include "screen_snapshot.h"

namespace tv {
namespace {

struct BandCase {
  const char* Name;
  std::vector<TRect> Added;
  std::vector<TRect> Bands;
};

TEST(DamageTest, DamagedRowsJoinIntoBands) {
  const std::vector<BandCase> cases = {
      {"nothing", {}, {}},
      {"one cell", {{3, 2, 4, 3}}, {{3, 2, 4, 3}}},
      {"two rows apart", {{5, 2, 6, 3}, {10, 8, 13, 9}}, {{5, 2, 6, 3}, {10, 8, 13, 9}}},
      {"neighbouring rows: one band as wide as both",
       {{5, 2, 6, 3}, {10, 3, 13, 4}},
       {{5, 2, 13, 4}}},
      {"twice on one row: one span", {{2, 4, 3, 5}, {7, 4, 9, 5}}, {{2, 4, 9, 5}}},
      {"clipped to the screen", {{-5, -2, 3, 1}, {25, 9, 40, 20}}, {{0, 0, 3, 1}, {25, 9, 30, 10}}},
      {"empty rectangles add nothing", {{4, 4, 4, 6}, {1, 3, 9, 3}}, {}},
  };
  for (const auto& c : cases) {
    TDamage damage;
    damage.Resize(30, 10);
    for (const TRect& r : c.Added) damage.Add(r);
    EXPECT_EQ(damage.Bands(), c.Bands) << c.Name;
    EXPECT_EQ(damage.Empty(), c.Bands.empty()) << c.Name;
    damage.Clear();
    EXPECT_TRUE(damage.Bands().empty()) << c.Name;
  }
}

// One line of text in white on blue; it counts its draws.
class TSign : public TView {
 public:
  TSign(const TRect& bounds, std::string text) : TView(bounds), Text(std::move(text)) {}
  void Draw() override {
    ++Draws;
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', Attr, Size.X);
    b.MoveStr(0, Text, Attr);
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
  std::string Text;
  std::uint8_t Attr = 0x1F;
  int Draws = 0;
};

// On a 30 x 10 screen: a sign across the desktop's fourth row, a box with
// a shadow in front of it, and a sign on the desktop's last row.
class DamageProgramTest : public ::testing::Test {
 protected:
  DamageProgramTest() : Clock({2024, 5, 17, 9, 5, 3, 0}), UseClock(Clock) {
    Backend.Clock = &Clock;
    App.InitViews();
    Back = App.DeskTop->Insert(std::make_unique<TSign>(TRect(0, 3, 30, 4), "behind"));
    Box = App.DeskTop->Insert(std::make_unique<TSign>(TRect(8, 2, 20, 5), "box"));
    Box->Attr = 0x4F;
    Box->State |= sfShadow;
    Far = App.DeskTop->Insert(std::make_unique<TSign>(TRect(0, 7, 10, 8), "far"));
    App.FlushScreen();
    App.OnDamageMismatch = [this](const std::string& report) { Reports.push_back(report); };
  }

  dos::FixedClock Clock;
  dos::ScopedClock UseClock;
  THeadlessBackend Backend{30, 10};
  TApplication App{Backend};
  TSign* Back = nullptr;
  TSign* Box = nullptr;
  TSign* Far = nullptr;
  std::vector<std::string> Reports;
};

TEST_F(DamageProgramTest, AViewBehindAnotherIsComposedAgainOnlyWhereItShows) {
  Back->Text = "abcdefghijklmnopqrstuvwxyz";
  Back->DrawView();
  App.FlushScreen();
  // b the sign behind, x the box, S the shadow, d the desktop, m the menu
  // bar and the status line, k its key.
  const testutil::TColourLegend legend = {{'b', 0x1F}, {'x', 0x4F}, {'S', 0x08},
                                          {'d', 0x71}, {'m', 0x70}, {'k', 0x74}};
  EXPECT_TRUE(testutil::ScreenIs(
      Backend.Screen(),
      testutil::TScreenShot{{"                              ", "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
                             "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", "▒▒▒▒▒▒▒▒box         ▒▒▒▒▒▒▒▒▒▒",
                             "abcdefghbox         uvwxyz    ", "▒▒▒▒▒▒▒▒box         ▒▒▒▒▒▒▒▒▒▒",
                             "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
                             "far       ▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", " Alt-X Exit                   "},
                            {"mmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", "dddddddddddddddddddddddddddddd",
                             "dddddddddddddddddddddddddddddd", "ddddddddxxxxxxxxxxxxdddddddddd",
                             "bbbbbbbbxxxxxxxxxxxxSSbbbbbbbb", "ddddddddxxxxxxxxxxxxSSdddddddd",
                             "ddddddddddSSSSSSSSSSSSdddddddd", "dddddddddddddddddddddddddddddd",
                             "bbbbbbbbbbdddddddddddddddddddd", "mkkkkkmmmmmmmmmmmmmmmmmmmmmmmm"}},
      legend));
  EXPECT_TRUE(Reports.empty());
}

TEST_F(DamageProgramTest, OnlyTheMarkedViewAndTheViewsOverItAreDrawn) {
  App.CheckDamage = false;  // its full composition would count too
  const int back = Back->Draws, box = Box->Draws, far = Far->Draws;
  Back->DrawView();
  App.FlushScreen();
  EXPECT_EQ(Back->Draws, back + 1);
  EXPECT_EQ(Box->Draws, box + 1);
  EXPECT_EQ(Far->Draws, far);
  // A part left of the box: the box is not drawn.
  Back->DrawArea(TRect(0, 0, 3, 1));
  App.FlushScreen();
  EXPECT_EQ(Back->Draws, back + 2);
  EXPECT_EQ(Box->Draws, box + 1);
  // Nothing asked: nothing drawn.
  App.FlushScreen();
  EXPECT_EQ(Back->Draws, back + 2);
  EXPECT_EQ(Far->Draws, far);
}

TEST_F(DamageProgramTest, AChangeNobodyAnnouncedIsReported) {
  App.CheckDamage = true;
  Far->Text = "silent";
  App.FlushScreen();
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_NE(Reports[0].find("column 0, row 8"), std::string::npos) << Reports[0];
  EXPECT_NE(Reports[0].find("TSign"), std::string::npos) << Reports[0];
  // The full composition is what reaches the terminal.
  EXPECT_EQ(testutil::RowText(Backend.Screen(), 8).substr(0, 6), "silent");
  // Announced, the next change passes.
  Far->Text = "loud";
  Far->DrawView();
  App.FlushScreen();
  EXPECT_EQ(Reports.size(), 1u);
  EXPECT_EQ(testutil::RowText(Backend.Screen(), 8).substr(0, 6), "loud  ");
}

TEST_F(DamageProgramTest, MovingOrHidingAViewComposesWhereItWasAndWhereItGoes) {
  const std::string pattern = "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒";
  Box->MoveTo(14, 4);
  App.FlushScreen();
  EXPECT_EQ(testutil::RowText(Backend.Screen(), 3), pattern);
  EXPECT_EQ(testutil::RowText(Backend.Screen(), 4), "behind                        ");
  EXPECT_EQ(testutil::RowText(Backend.Screen(), 5), "▒▒▒▒▒▒▒▒▒▒▒▒▒▒box         ▒▒▒▒");
  EXPECT_EQ(Backend.AttrLine(8).substr(32, 24), "080808080808080808080808");
  Box->Hide();
  App.FlushScreen();
  EXPECT_EQ(testutil::RowText(Backend.Screen(), 5), pattern);
  EXPECT_EQ(Backend.AttrLine(8).substr(32, 24), "717171717171717171717171");
  EXPECT_TRUE(Reports.empty());
}

}  // namespace
}  // namespace tv
