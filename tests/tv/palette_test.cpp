#include "palette.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

class TPaletteView : public TView {
 public:
  TPaletteView(const TRect& r, std::string_view pal) : TView(r), Pal(pal) {}
  const TPalette& GetPalette() const override { return Pal; }
  TPalette Pal;
};

class TPaletteGroup : public TGroup {
 public:
  TPaletteGroup(const TRect& r, std::string_view pal) : TGroup(r), Pal(pal) {}
  const TPalette& GetPalette() const override { return Pal; }
  TPalette Pal;
};

TEST_F(CoreTest, ColourIndexMapsThroughEveryOwnerToTheApplicationPalette) {
  auto* g =
      App.DeskTop->Insert(std::make_unique<TPaletteGroup>(TRect(0, 0, 10, 5), "\x05\x06\x21"));
  auto* v = g->Insert(std::make_unique<TPaletteView>(TRect(0, 0, 2, 1), "\x02\x01\x03"));
  auto* plain = g->Insert(std::make_unique<TView>(TRect(0, 0, 1, 1)));
  struct Case {
    std::uint8_t Index;
    std::uint8_t Attr;
  } cases[] = {
      {1, 0x28},       // view 2 -> group 6 -> application 6 (menu selected disabled)
      {2, 0x20},       // view 1 -> group 5 -> application 5
      {3, 0x7F},       // view 3 -> group 33 -> application 33 (dialog frame active)
      {4, ErrorAttr},  // outside the view's palette
      {0, ErrorAttr},
  };
  for (const auto& c : cases) EXPECT_EQ(v->MapColor(c.Index), c.Attr) << int(c.Index);
  // A view without a palette passes its index on to the owner.
  EXPECT_EQ(plain->MapColor(2), 0x28);
  EXPECT_EQ(v->GetColor(0x0201), 0x2028);
}

TEST_F(CoreTest, ZeroEntryInAPaletteIsAnError) {
  auto* v = App.DeskTop->Insert(
      std::make_unique<TPaletteView>(TRect(0, 0, 1, 1), std::string_view("\x00", 1)));
  EXPECT_EQ(v->MapColor(1), ErrorAttr);
}

TEST(PaletteTest, ApplicationPaletteFollowsTheTerminalsColourMode) {
  struct Case {
    TColorMode Mode;
    int Palette;
  } cases[] = {{TColorMode::Color, apColor},
               {TColorMode::BlackWhite, apBlackWhite},
               {TColorMode::Monochrome, apMonochrome}};
  for (const auto& c : cases) {
    THeadlessBackend backend(80, 25, c.Mode);
    TTestApp app(backend);
    EXPECT_EQ(app.AppPalette, c.Palette);
    EXPECT_EQ(&app.GetPalette(), &StandardAppPalette(c.Palette));
    EXPECT_EQ(app.GetPalette().Size(), 63);
  }
}

TEST(PaletteTest, ClassicColours) {
  const TPalette& p = StandardAppPalette(apColor);
  EXPECT_EQ(p[1], 0x71);   // blue pattern on grey
  EXPECT_EQ(p[2], 0x70);   // menu bar: black on grey
  EXPECT_EQ(p[3], 0x78);   // disabled: dark grey
  EXPECT_EQ(p[4], 0x74);   // hot letter: red
  EXPECT_EQ(p[9], 0x1F);   // blue window active frame
  EXPECT_EQ(p[17], 0x3F);  // cyan window
  EXPECT_EQ(p[33], 0x7F);  // grey dialog
  EXPECT_EQ(p[64], 0);     // the program's own entries come after ours
}

// Every entry of the three palettes, as the screens of the tests expect
// them: the one place that says what the application's colours are.
TEST(PaletteTest, EveryEntryOfTheThreePalettes) {
  struct Case {
    int Palette;
    std::string_view Entries;  // 1..63
  } cases[] = {
      {apColor,
       "\x71\x70\x78\x74\x20\x28\x24"          // 1 desktop, 2..7 menus
       "\x17\x1F\x1A\x31\x31\x1E\x71\x17"      // 8..15 blue window
       "\x37\x3F\x3A\x13\x13\x3E\x21\x38"      // 16..23 cyan window
       "\x70\x7F\x7A\x13\x13\x70\x7F\x78"      // 24..31 grey window
       "\x70\x7F\x7A\x13\x13\x70\x70\x7F\x7E"  // 32..40 dialog frame, text, labels
       "\x20\x2B\x2F\x78\x2E\x70"              // 41..46 buttons
       "\x30\x3F\x3E"                          // 47..49 clusters
       "\x1F\x2F\x1A\x20\x72\x31\x31"          // 50..56 input lines, history
       "\x30\x2F\x3E\x31\x13\x38"},            // 57..62 lists, info pane, cluster disabled
      {apBlackWhite,
       "\x70\x70\x78\x7F\x07\x07\x0F"
       "\x07\x0F\x07\x70\x70\x07\x70\x0F"
       "\x07\x0F\x07\x70\x70\x07\x70\x0F"
       "\x70\x7F\x7F\x70\x07\x70\x07\x7F"
       "\x70\x7F\x7F\x70\x07\x70\x70\x7F\x7F"
       "\x07\x0F\x0F\x78\x0F\x78"
       "\x07\x0F\x0F"
       "\x70\x0F\x70\x07\x70\x70\x70"
       "\x07\x70\x0F\x07\x07\x08"},
      {apMonochrome,
       "\x70\x07\x07\x0F\x70\x70\x70"
       "\x07\x0F\x07\x70\x70\x07\x70\x01"
       "\x07\x0F\x07\x70\x70\x07\x70\x01"
       "\x70\x70\x70\x07\x07\x70\x07\x01"
       "\x70\x70\x70\x07\x07\x70\x70\x70\x0F"
       "\x07\x07\x0F\x70\x0F\x70"
       "\x07\x0F\x0F"
       "\x70\x0F\x70\x07\x70\x70\x70"
       "\x07\x70\x0F\x07\x07\x01"},
  };
  for (const Case& c : cases) {
    const TPalette& p = StandardAppPalette(c.Palette);
    ASSERT_EQ(p.Size(), 63) << c.Palette;
    for (int i = 1; i <= 62; ++i)
      EXPECT_EQ(int(p[i]), int(std::uint8_t(c.Entries[std::size_t(i - 1)])))
          << "palette " << c.Palette << " entry " << i;
    EXPECT_EQ(p[63], 0) << c.Palette;  // entry 63 holds nothing
  }
}

class TAppWithHelpColours : public TTestApp {
 public:
  using TTestApp::TTestApp;
  const TPalette& GetPalette() const override {
    static const TPalette p = StandardAppPalette(apColor) + "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
    return p;
  }
};

TEST(PaletteTest, ProgramAppendsItsOwnEntries) {
  THeadlessBackend backend;
  TAppWithHelpColours app(backend);
  auto* v = app.DeskTop->Insert(std::make_unique<TPaletteView>(TRect(0, 0, 1, 1), "\x40\x47"));
  EXPECT_EQ(v->MapColor(1), 0x37);
  EXPECT_EQ(v->MapColor(2), 0x1E);
  EXPECT_EQ(app.GetPalette().Size(), 71);
}

}  // namespace
}  // namespace tv::coretest
