// Icons (.ICN) made up byte by byte here: read, loaded onto the screen
// and drawn as icon buttons through the reader a caller gives.
#include <gtest/gtest.h>

#include <string>

#include "icon_file.h"
#include "rip_renderer.h"

namespace rip {
namespace {

// A 3x2 icon: row 0 yellow (14: intensity, red, green), white, blue; row
// 1 black, light red (12: intensity, red), cyan (3: green, blue). Each row
// is four planes of one byte: intensity, red, green, blue.
std::string SmallIcon() {
  std::string icon = {2, 0, 1, 0};
  const unsigned char rows[2][4] = {{0xC0, 0xC0, 0xC0, 0x60}, {0x40, 0x40, 0x20, 0x20}};
  for (const auto& row : rows)
    for (unsigned char plane : row) icon += static_cast<char>(plane);
  return icon + std::string(2, '\0');
}

TEST(Icon, ReadsItsPlanes) {
  const auto icon = ParseIcon(SmallIcon());
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->Width, 3);
  EXPECT_EQ(icon->Height, 2);
  EXPECT_EQ(icon->Pixels, (std::vector<std::uint8_t>{14, 15, 1, 0, 12, 3}));
  EXPECT_FALSE(ParseIcon(SmallIcon().substr(0, 9)));
  EXPECT_FALSE(ParseIcon(std::string("\xFF\x7F\x01\x00", 4) + std::string(100, '\0')));
  EXPECT_EQ(IconFileName("BATTERY"), "BATTERY.ICN");
  EXPECT_EQ(IconFileName("tank.icn"), "tank.icn");
}

TEST(Icon, LoadIconAndIconButtonsDrawIt) {
  int reads = 0;
  const TIconReader icons = [&reads](const std::string& name) -> std::optional<std::string> {
    ++reads;
    if (name == "SMALL.ICN") return SmallIcon();
    return std::nullopt;
  };
  // Load at (10,10) copied; at (20,10) XORed over a white bar; onto the
  // clipboard and pasted at (30,30); a button of the icon at (40,40).
  const TRipImage image = RenderRip(
      "!|1I0A0A00000SMALL|S010F|B0K0A0M0B|1I0K0A01000SMALL.ICN|1I000U00100SMALL|1P0U0U000\r\n"
      "!|1B00000200W0000F000F080700000F07000000|1U141400000000SMALL<>\r\n"
      "!|1U1E1E00000000MISSING<>Gone<>\r\n",
      nullptr, &icons);
  EXPECT_EQ(image.At(10, 10), 14);
  EXPECT_EQ(image.At(12, 11), 3);
  EXPECT_EQ(image.At(20, 10), 1);   // 15 XOR 14
  EXPECT_EQ(image.At(22, 10), 14);  // 15 XOR 1
  EXPECT_EQ(image.At(31, 30), 15);
  EXPECT_EQ(image.At(40, 40), 14);
  EXPECT_EQ(image.At(42, 41), 3);
  // The button without its icon is left out, label and all.
  for (int y = 50; y < 100; ++y)
    for (int x = 50; x < 150; ++x) ASSERT_EQ(image.At(x, y), 0) << x << "," << y;
  // Each icon file is read once: SMALL.ICN (four times named) and
  // MISSING.ICN.
  EXPECT_EQ(reads, 2);
  // Without a reader icons are left out.
  EXPECT_EQ(RenderRip("!|1I0A0A0000SMALL\r\n").At(10, 10), 0);
}

}  // namespace
}  // namespace rip
