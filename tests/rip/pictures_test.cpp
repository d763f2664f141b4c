// The program's three RIP newsletter styles rendered and compared pixel by
// pixel with the pictures kept beside this file, which RIPterm 1.54 drew
// from the same files (fed to it as they stand, macros and all).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "png_encoder.h"
#include "read_file.h"
#include "rip_renderer.h"
#include "sixel_encoder.h"

extern "C" {
#include <sixel.h>
}

namespace rip {
namespace {

std::string ReadFile(const std::string& path) { return ReadWholeFile(path); }

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  const std::string text = ReadFile(path);
  return {text.begin(), text.end()};
}

struct StyleCase {
  const char* Style;
  int Differing;  // at most this many pixels differ from RIPterm's
};

class StylePicture : public ::testing::TestWithParam<StyleCase> {};

// The reference PNG decodes to one RGB value per pixel in row order, so pixel (x, y) is at y *
// ScreenWidth + x. The comparison is by displayed colour, not by colour number.
TEST_P(StylePicture, AgreesWithRipTerm) {
  const std::string style = GetParam().Style;
  const std::string scene = ReadFile(std::string(RIP_SCENES_DIR) + "/rip_" + style + ".txt");
  ASSERT_FALSE(scene.empty());
  const TRipImage image = RenderRip(scene);
  const std::string picture = std::string(RIP_PICTURES_DIR) + "/" + style + ".png";
  std::vector<TRgb> kept;
  ASSERT_TRUE(DecodePngRgb(ReadBytes(picture), kept)) << picture;
  // Differences are counted to the end rather than failing at the first, because a limited number
  // is accepted. Fewer than the limit also passes.
  int differences = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      differences += !(image.RgbAt(x, y) == kept[y * ScreenWidth + x]);
  EXPECT_LE(differences, GetParam().Differing) << style;
}

// The limits belong to each picture: of 640 * 350 = 224000 pixels, 7501 is about 3.3 percent and
// 2708 about 1.2. A rendering change that pushes a count above its limit fails that style alone.
INSTANTIATE_TEST_SUITE_P(Rip, StylePicture,
                         ::testing::Values(StyleCase{"style1", 7501}, StyleCase{"style2", 2708},
                                           StyleCase{"style3", 2686}));

// PNG is lossless, so the decoded colours must match exactly, with no tolerance.
TEST(Output, PngHoldsEveryPixelInItsColour) {
  const TRipImage image = RenderRip(ReadFile(std::string(RIP_SCENES_DIR) + "/rip_style2.txt"));
  std::vector<TRgb> decoded;
  ASSERT_TRUE(DecodePngRgb(EncodePng(image), decoded));
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      ASSERT_EQ(decoded[y * ScreenWidth + x], image.RgbAt(x, y)) << x << "," << y;
}

TEST(Output, SixelDecodesToTheSamePicture) {
  const TRipImage image = RenderRip(ReadFile(std::string(RIP_SCENES_DIR) + "/rip_style3.txt"));
  std::string why;
  std::string sixel = EncodeSixel(image, why);
  ASSERT_FALSE(sixel.empty()) << why;
  // Esc P opens the device control string that carries sixel data.
  EXPECT_EQ(sixel.substr(0, 2), "\x1BP");
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0;
  int height = 0;
  int colours = 0;
  // The decoder returns one palette index per pixel and three bytes, red, green and blue, per
  // palette entry. It allocates both buffers, and this test must free them.
  ASSERT_FALSE(SIXEL_FAILED(sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                             static_cast<int>(sixel.size()), &pixels, &width,
                                             &height, &palette, &colours, nullptr)));
  EXPECT_EQ(width, ScreenWidth);
  EXPECT_EQ(height, ScreenHeight);
  int wrong = 0;
  // A wrong size has only been recorded by the EXPECTs above, so the loops stay within the smaller
  // of both sizes. The row stride is the decoded width.
  for (int y = 0; y < std::min(height, ScreenHeight); ++y)
    for (int x = 0; x < std::min(width, ScreenWidth); ++x) {
      const unsigned char* rgb = palette + 3 * pixels[y * width + x];
      const TRgb expected = image.RgbAt(x, y);
      // Sixel colours are percentages: 0xAA comes back as 171, say.
      auto near = [](int a, int b) { return a >= b - 3 && a <= b + 3; };
      // One percent is 2.55 levels, so a slack of 3 absorbs the rounding: 170 is 66.7 percent,
      // sent as 67, which is 170.85.
      wrong += !near(rgb[0], expected.R) || !near(rgb[1], expected.G) || !near(rgb[2], expected.B);
    }
  EXPECT_EQ(wrong, 0);
  free(pixels);
  free(palette);
}

TEST(Output, SixelTerminalsAreKnownByTheirAttributes) {
  struct Case {
    std::string Reply;
    bool Sixel;
  };
  // Attribute 4 must stand as a whole parameter, at any place in the list: 44 and 14 do not count,
  // and neither does a reply without its final c.
  const Case cases[] = {
      {"\x1B[?62;4;6;22c", true},  // xterm -ti vt340
      {"\x1B[?64;1;2;4;6;9;15;16;17;18;21;22;28c", true},
      {"\x1B[?4c", true},
      {"\x1B[?1;2c", false},  // xterm's default
      {"\x1B[?62;44;c", false},
      {"\x1B[?62;14c", false},
      {"", false},            // no answer
      {"\x1B[?62;4", false},  // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(ReportsSixel(c.Reply), c.Sixel) << c.Reply.substr(1);
}

}  // namespace
}  // namespace rip
