// The PNG of a newsletter: 640 pixels across, and the colours the codes
// name at chosen cells.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ansi_export.h"
#include "ansi_picture.h"
#include "png_pixels.h"
#include "style_newsletter.h"

namespace view {
namespace {

constexpr int CellWidth = 8;
constexpr int CellHeight = 16;

using Rgb = std::tuple<int, int, int>;

// The VGA palette's values.
const Rgb Black{0, 0, 0};
const Rgb Blue{0, 0, 170};
const Rgb Cyan{0, 170, 170};
const Rgb BrightCyan{85, 255, 255};
const Rgb BrightWhite{255, 255, 255};
const Rgb BrightRed{255, 85, 85};
const Rgb Yellow{255, 255, 85};

struct Picture {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Pixels;  // RGB rows

  Rgb At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * Width + x) * 3;
    return {Pixels[i], Pixels[i + 1], Pixels[i + 2]};
  }
  // Every colour inside the cell at column `col`, row `row`.
  std::set<Rgb> CellColours(int col, int row) const {
    std::set<Rgb> colours;
    for (int y = row * CellHeight; y < (row + 1) * CellHeight; ++y)
      for (int x = col * CellWidth; x < (col + 1) * CellWidth; ++x) colours.insert(At(x, y));
    return colours;
  }
};

Picture Decode(const std::string& png) {
  testing::PngPixels pixels = testing::DecodePng(png);
  if (!pixels.Error.empty()) ADD_FAILURE() << pixels.Error;
  return {pixels.Width, pixels.Height, std::move(pixels.Rgb)};
}

Picture PictureOf(const std::string& wildcat) {
  std::size_t rows = 0;
  const std::string ansi = AnsiFileOf(wildcat, SauceInfo{}, &rows);
  const PictureResult result = RenderAnsiPicture(ansi, rows);
  EXPECT_TRUE(result.Ok()) << result.Error;
  return Decode(result.Png);
}

TEST(Picture, StyleOneIsAnEightyColumnScreenInTheCodesColours) {
  const Picture picture = PictureOf(testing::StyleNewsletter(1, "Hi"));
  ASSERT_EQ(picture.Width, 640);
  // The cleared first row, the "From" line, the box of three rows, the footer.
  EXPECT_GE(picture.Height, 6 * CellHeight);
  // Row 1: " From: " grey, the name bright white, the date bright cyan.
  EXPECT_EQ(picture.CellColours(8, 1), (std::set<Rgb>{Black, BrightWhite}));  // "h"
  EXPECT_EQ(picture.CellColours(62, 1), (std::set<Rgb>{Black, BrightCyan}));  // "0"
  // Row 2: the box's top left corner and top line in blue.
  EXPECT_EQ(picture.CellColours(0, 2), (std::set<Rgb>{Black, Blue}));
  EXPECT_EQ(picture.CellColours(40, 2), (std::set<Rgb>{Black, Blue}));
  // Row 3: the text in cyan, blanks black, the right side blue.
  EXPECT_EQ(picture.CellColours(2, 3), (std::set<Rgb>{Black, Cyan}));  // "H"
  EXPECT_EQ(picture.CellColours(40, 3), (std::set<Rgb>{Black}));
  EXPECT_EQ(picture.CellColours(78, 3), (std::set<Rgb>{Black, Blue}));
  // Row 5: the footer in bright white.
  EXPECT_EQ(picture.CellColours(24, 5), (std::set<Rgb>{Black, BrightWhite}));  // "C"
}

TEST(Picture, BrightBackgroundsAreBrightNotBlinking) {
  const Picture picture = PictureOf("@CE@\xDB \r\n");
  ASSERT_EQ(picture.Width, 640);
  EXPECT_EQ(picture.CellColours(0, 0), (std::set<Rgb>{Yellow}));     // a full block
  EXPECT_EQ(picture.CellColours(1, 0), (std::set<Rgb>{BrightRed}));  // a blank
}

TEST(Picture, TooManyLinesAreRefusedBeforeRendering) {
  const PictureResult result = RenderAnsiPicture("x\r\n", MaxPictureRows + 1);
  EXPECT_FALSE(result.Ok());
  EXPECT_EQ(result.Error, "too long for a picture: 62501 lines, at most 62500");
}

}  // namespace
}  // namespace view
