// The screens of a scene sent with pauses: each as the bytes before its
// pause left it.
#include <gtest/gtest.h>

#include "rip_renderer.h"
#include "rip_screens.h"

namespace rip {
namespace {

TEST(Screens, OneAtEachPauseAndOneAtTheEnd) {
  // A blue bar, a pause, a red one over it, a pause, a green one.
  const std::string first = "!|S0101|B00000A0A\r\n";
  const std::string second = "!|S0104|B00000A0A\r\n";
  const std::string third = "!|S0102|B00000A0A\r\n";
  const std::vector<TRipImage> screens =
      RenderRipScreens(first + second + third, {first.size(), first.size() + second.size()});
  ASSERT_EQ(screens.size(), 3u);
  EXPECT_EQ(screens[0].At(5, 5), 1);
  EXPECT_EQ(screens[1].At(5, 5), 4);
  EXPECT_EQ(screens[2].At(5, 5), 2);
  EXPECT_EQ(screens[2].Pixels, RenderRip(first + second + third).Pixels);
}

TEST(Screens, ALineNotEndedAtThePauseWaits) {
  // The board stops inside a line: its commands run once it ends.
  const std::string scene = "!|S0104|B00000A0A\r\n";
  const std::vector<TRipImage> screens = RenderRipScreens(scene, {7});
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0].At(5, 5), 0);
  EXPECT_EQ(screens[1].At(5, 5), 4);
}

TEST(Screens, WithoutPausesTheEndAlone) {
  const std::vector<TRipImage> screens = RenderRipScreens("!|S0104|B00000A0A", {});
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0].At(5, 5), 4);
}

}  // namespace
}  // namespace rip
