// Shadows over what lies under them: the desktop pattern and the border of
// the menu box a submenu opens from keep their characters, dark grey on
// black.
#include <gtest/gtest.h>

#include "clock.h"
#include "headless_backend.h"
#include "program.h"
#include "screen_snapshot.h"

namespace tv {
namespace {

enum : std::uint16_t { cmDeepest = 100, cmLonger = 101, cmQuitItem = 102 };

// A box of three items whose first opens a submenu four columns narrower
// than itself, so that the submenu's shadow falls on the box's border.
class TShadowApp : public TApplication {
 public:
  explicit TShadowApp(TBackend& backend) : TApplication(backend) { InitViews(); }
  std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds) override {
    TRect r = bounds;
    r.B.Y = r.A.Y + 1;
    return std::make_unique<TMenuBar>(
        r,
        TMenu{{TSubMenu("~F~ile", hcNoContext,
                        {TSubMenu("~S~ub", hcNoContext, {TMenuItem("~D~eepest", cmDeepest)}),
                         TMenuItem("~L~onger item", cmLonger), TMenuItem("~Q~uit", cmQuitItem)})}});
  }
};

TEST(ShadowTest, ASubmenuShadowKeepsTheBorderAndThePatternUnderIt) {
  dos::FixedClock clock({2024, 5, 17, 9, 5, 3, 0});
  dos::ScopedClock useClock(clock);
  THeadlessBackend backend(30, 10);
  backend.Clock = &clock;
  TShadowApp app(backend);
  backend.PushKey(kbAltF);
  backend.PushKey(kbEnter, 13);
  backend.PushSnapshot();
  backend.PushKey(kbEsc, 27);
  backend.PushKey(kbEsc, 27);
  backend.PushKey(kbAltX);
  app.Run();
  ASSERT_EQ(backend.Snapshots.size(), 1u);
  // d the desktop, m a menu, h the highlighted item, k its key letter, r
  // a key letter, S a shadow.
  const testutil::TColourLegend legend = {{'d', 0x71}, {'m', 0x70}, {'h', 0x20},
                                          {'k', 0x24}, {'r', 0x74}, {'S', 0x08}};
  // The submenu's shadow lies on the box's right border (column 15) and
  // its bottom corner, and on the desktop under both boxes.
  EXPECT_TRUE(testutil::ScreenIs(
      backend.Snapshots[0],
      testutil::TScreenShot{{"  File                        ", " ┌─────────────┐ ▒▒▒▒▒▒▒▒▒▒▒▒▒",
                             " │ Sub       ► │ ▒▒▒▒▒▒▒▒▒▒▒▒▒", " │ ┌─────────┐ │ ▒▒▒▒▒▒▒▒▒▒▒▒▒",
                             " │ │ Deepest │ │ ▒▒▒▒▒▒▒▒▒▒▒▒▒", " └ └─────────┘ ┘ ▒▒▒▒▒▒▒▒▒▒▒▒▒",
                             "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
                             "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", " Alt-X Exit                   "},
                            {"mhkhhhhmmmmmmmmmmmmmmmmmmmmmmm", "mmmmmmmmmmmmmmmmmddddddddddddd",
                             "mmhkhhhhhhhhhhhmmSSddddddddddd", "mmmmmmmmmmmmmmmmmSSddddddddddd",
                             "mmmmhkhhhhhhhmmSSSSddddddddddd", "mmmmmmmmmmmmmmmSSSSddddddddddd",
                             "ddSSSSSSSSSSSSSSSSSddddddddddd", "dddddddddddddddddddddddddddddd",
                             "dddddddddddddddddddddddddddddd", "mrrrrrmmmmmmmmmmmmmmmmmmmmmmmm"}},
      legend));
}

}  // namespace
}  // namespace tv
