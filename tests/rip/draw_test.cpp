// One small scene per drawing command, with the pixels it must leave
// written out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glyph_check.h"
#include "rip_renderer.h"

namespace rip {
namespace {

struct Pixel {
  int X, Y, Colour;
};

void ExpectPixels(const std::string& scene, const std::vector<Pixel>& pixels) {
  const TRipImage image = RenderRip(scene);
  for (const Pixel& p : pixels)
    EXPECT_EQ(image.At(p.X, p.Y), p.Colour) << scene << " at " << p.X << "," << p.Y;
}

int CountColour(const TRipImage& image, int colour) {
  int count = 0;
  for (std::uint8_t p : image.Pixels) count += p == colour;
  return count;
}

TEST(Draw, RectangleHasInclusiveCornersAndNoFill) {
  // (10,10)-(20,15) in yellow.
  ExpectPixels("!|*|c0E|R0A0A0K0F\r\n", {{10, 10, 14},
                                         {20, 10, 14},
                                         {10, 15, 14},
                                         {20, 15, 14},
                                         {15, 10, 14},
                                         {20, 12, 14},
                                         {11, 11, 0},
                                         {15, 13, 0},
                                         {9, 10, 0},
                                         {21, 10, 0},
                                         {10, 16, 0},
                                         {10, 9, 0}});
  // Corners given the other way round draw the same rectangle.
  EXPECT_EQ(RenderRip("!|*|c0E|R0K0F0A0A").Pixels, RenderRip("!|*|c0E|R0A0A0K0F").Pixels);
}

TEST(Draw, BarCoversBothCornersInItsPattern) {
  // Line fill in light red: rows 0, 1, 4, 5 of each 8 set, the rest colour 0.
  ExpectPixels("!|*|S020C|B00000F0F\r\n", {{0, 0, 12},
                                           {15, 0, 12},
                                           {5, 1, 12},
                                           {0, 2, 0},
                                           {3, 3, 0},
                                           {7, 4, 12},
                                           {9, 5, 12},
                                           {15, 15, 0},
                                           {15, 12, 12},
                                           {16, 0, 0},
                                           {0, 16, 0}});
  // Close dots: 0x88 in rows 0 and 4, 0x22 in rows 2 and 6.
  ExpectPixels("!|*|S0B0A|B00000707\r\n",
               {{0, 0, 10}, {4, 0, 10}, {1, 0, 0}, {2, 2, 10}, {6, 2, 10}, {0, 1, 0}, {0, 4, 10}});
  // The pattern lines up with the screen, not with the bar.
  ExpectPixels("!|*|S0B0A|B01010808\r\n", {{1, 1, 0}, {4, 4, 10}, {2, 2, 10}});
  // Pattern 0 fills with colour 0 whatever the colour; a bar has no border.
  ExpectPixels("!|*|S010F|B00000505|S000F|B01010303\r\n", {{2, 2, 0}, {0, 0, 15}, {4, 4, 15}});
}

TEST(Draw, UserFillPatternRowsTopDownMostSignificantBitLeft) {
  // 0x81 then 0x42 then 0x24...: a cross.
  ExpectPixels("!|*|s3L1U100O0O101U3L0E|B00000707\r\n",
               {{0, 0, 14}, {7, 0, 14}, {1, 0, 0}, {1, 1, 14}, {6, 1, 14}, {3, 3, 14}, {0, 3, 0}});
}

TEST(Draw, ThickLinesAreThreePixelsAcrossTheirDirection) {
  // Horizontal from (10,40) to (30,40): rows 39 to 41.
  ExpectPixels("!|*|c0F|=00000003|L0A140U14\r\n", {{20, 39, 15},
                                                   {20, 40, 15},
                                                   {20, 41, 15},
                                                   {20, 38, 0},
                                                   {20, 42, 0},
                                                   {10, 40, 15},
                                                   {30, 40, 15},
                                                   {9, 40, 0},
                                                   {31, 40, 0}});
  // Vertical from (50,10) to (50,30): columns 49 to 51.
  ExpectPixels("!|*|c0F|=00000003|L1E0A1E0U\r\n",
               {{49, 20, 15}, {50, 20, 15}, {51, 20, 15}, {48, 20, 0}, {52, 20, 0}});
  // A thin line is one pixel.
  ExpectPixels("!|*|c0F|L0A140U14\r\n", {{20, 40, 15}, {20, 39, 0}, {20, 41, 0}});
}

TEST(Draw, LinePatternsStartAtTheirHighBitCustomOnesAtTheLow) {
  // Dotted 0x3333: off, off, on, on, ...
  ExpectPixels("!|*|c0F|=01000001|L00000F00\r\n",
               {{0, 0, 0}, {1, 0, 0}, {2, 0, 15}, {3, 0, 15}, {4, 0, 0}, {6, 0, 15}});
  // Custom 0xF0F0 ("1BLC") from its lowest bit: four off, four on.
  ExpectPixels("!|*|c0F|=041BLC01|L00000F00\r\n",
               {{0, 0, 0}, {3, 0, 0}, {4, 0, 15}, {7, 0, 15}, {8, 0, 0}});
  // Custom 0x1234 ("03LG"): off, off, on, off, on, on, off, off, off, on.
  ExpectPixels("!|*|c0F|=0403LG01|L00000F00\r\n",
               {{0, 0, 0}, {2, 0, 15}, {3, 0, 0}, {4, 0, 15}, {5, 0, 15}, {8, 0, 0}, {9, 0, 15}});
}

TEST(Draw, FloodFillStopsAtItsBorder) {
  // A white square (10,10)-(30,30) filled light red from inside.
  ExpectPixels("!|*|c0F|R0A0A0U0U|S010C|F0F0F0F\r\n", {{15, 15, 12},
                                                       {11, 11, 12},
                                                       {29, 29, 12},
                                                       {10, 10, 15},
                                                       {30, 20, 15},
                                                       {9, 9, 0},
                                                       {31, 31, 0},
                                                       {100, 100, 0}});
  // A border of another colour does not hold it: the fill runs over it to
  // the edges of the screen.
  const TRipImage open = RenderRip("!|*|c0E|R0A0A0U0U|S010C|F0F0F0F\r\n");
  EXPECT_EQ(CountColour(open, 12), 640 * 350);
  // A seed on the border colour fills nothing.
  const TRipImage none = RenderRip("!|*|c0F|R0A0A0U0U|S010C|F0A0A0F\r\n");
  EXPECT_EQ(CountColour(none, 12), 0);
}

TEST(Draw, XorWriteModeInvertsAndCopyOverwrites) {
  // A white bar, then a white line across it in XOR: the line turns black.
  ExpectPixels("!|*|S010F|B00000A0A|W1|c0F|L00050A05\r\n",
               {{5, 5, 0}, {0, 5, 0}, {10, 5, 0}, {5, 4, 15}, {11, 5, 0}});
  // "W01" is copy mode in the terminals in use: the line stays white.
  ExpectPixels("!|*|S010F|B00000A0A|W01|c0F|L00050A05\r\n", {{5, 5, 15}, {10, 5, 15}});
}

TEST(Draw, FilledPolygonInteriorAndOutline) {
  // Triangle (10,10), (30,10), (10,30) filled blue with a white outline.
  ExpectPixels("!|*|c0F|S0101|p030A0A0U0A0A0U\r\n", {{12, 12, 1},
                                                     {15, 20, 1},
                                                     {10, 10, 15},
                                                     {20, 10, 15},
                                                     {10, 20, 15},
                                                     {20, 20, 15},
                                                     {25, 25, 0},
                                                     {9, 20, 0}});
}

TEST(Draw, CirclesAreRoundOnTheTallPixels) {
  // Centre (30,30), radius 10: 10 pixels across, 10 * 0.775 = 7.75
  // pixels up and down, the fraction dropped.
  ExpectPixels("!|*|c0F|C0U0U0A\r\n", {{40, 30, 15},
                                       {20, 30, 15},
                                       {30, 23, 15},
                                       {30, 37, 15},
                                       {30, 22, 0},
                                       {30, 20, 0},
                                       {30, 30, 0},
                                       {41, 30, 0}});
}

TEST(Draw, ArcsRunCounterclockwiseFromThreeOClock) {
  // A quarter from 0 to 90 degrees: right and top ends, nothing left.
  ExpectPixels("!|*|c0F|A0U0U002I0A\r\n", {{40, 30, 15}, {30, 23, 15}, {20, 30, 0}, {30, 37, 0}});
  // An elliptical arc from 180 to 270: left and bottom.
  ExpectPixels("!|*|c0F|V0U0U507I0A05\r\n", {{20, 30, 15}, {30, 35, 15}, {40, 30, 0}});
  // Equal angles draw nothing.
  EXPECT_EQ(CountColour(RenderRip("!|*|c0F|A0U0U10100A\r\n"), 15), 0);
}

TEST(Draw, OvalPieAndBezier) {
  // Filled oval: radii 20 and 10 round (100,100), green inside, white rim.
  ExpectPixels("!|*|c0F|S0102|o2S2S0K0A\r\n", {{100, 100, 2},
                                               {115, 100, 2},
                                               {120, 100, 15},
                                               {80, 100, 15},
                                               {100, 90, 15},
                                               {100, 110, 15},
                                               {121, 100, 0},
                                               {100, 111, 0}});
  // Pie slice 0..90, radius 20, at (100,100): the upper right quarter.
  ExpectPixels("!|*|c0F|S0104|I2S2S002I0K\r\n",
               {{105, 95, 4}, {95, 105, 0}, {95, 95, 0}, {110, 100, 15}, {100, 90, 15}});
  // Bezier: both end points are on the curve.
  ExpectPixels("!|*|c0F|Z0A0A0K000U0K140A0A\r\n", {{10, 10, 15}, {40, 10, 15}});
}

TEST(Draw, OvalArcAndOvalPie) {
  // Oval arc 0..180, radii 20 and 10, at (100,100): right, top and left.
  ExpectPixels("!|*|c0F|O2S2S00500K0A\r\n",
               {{120, 100, 15}, {100, 90, 15}, {80, 100, 15}, {100, 110, 0}});
  // Oval pie 180..360, same radii: the lower half filled red.
  ExpectPixels("!|*|c0F|S0104|i2S2S50A00K0A\r\n",
               {{100, 105, 4}, {100, 95, 0}, {100, 110, 15}, {90, 100, 15}});
}

TEST(Draw, TextAtTheDrawingPositionMovesIt) {
  // "B" at (30,40), then "C" right after it.
  const std::uint8_t b[8] = {0xFC, 0x66, 0x66, 0x7C, 0x66, 0x66, 0xFC, 0x00};
  const std::uint8_t c[8] = {0x3C, 0x66, 0xC0, 0xC0, 0xC0, 0x66, 0x3C, 0x00};
  const TRipImage image = RenderRip("!|*|c0B|m0U14|TB|TC\r\n");
  ExpectGlyph(image, 30, 40, b, 11);
  ExpectGlyph(image, 38, 40, c, 11);
}

TEST(Draw, PixelMoveAndPolyline) {
  ExpectPixels(
      "!|*|c0D|X0505|l03000A0A0A0A00\r\n",
      {{5, 5, 13}, {0, 10, 13}, {5, 10, 13}, {10, 10, 13}, {10, 5, 13}, {10, 0, 13}, {5, 0, 0}});
  // A closed polygon joins its last point to the first.
  ExpectPixels("!|*|c0D|P03000A0A0A0A00\r\n", {{5, 5, 13}, {0, 10, 13}, {7, 3, 13}});
}

TEST(Draw, ViewportMovesAndClipsDrawing) {
  // Viewport (100,100)-(120,120): a line from (0,0) to (50,0) starts at
  // (100,100) and stops at its edge.
  ExpectPixels("!|*|v2S2S3C3C|c0F|L00001E00\r\n",
               {{100, 100, 15}, {120, 100, 15}, {121, 100, 0}, {0, 0, 0}});
  // Without a viewport drawing commands do nothing.
  EXPECT_EQ(CountColour(RenderRip("!|*|v00000000|S010F|B00000A0A\r\n"), 15), 0);
  // Erasing the view clears the whole screen to colour 0, as RIPterm does.
  ExpectPixels("!|*|S010F|B0000HR9P|v0A0A0K0K|E\r\n",
               {{10, 10, 0}, {20, 20, 0}, {9, 9, 0}, {21, 21, 0}, {639, 349, 0}});
}

TEST(Draw, ClipboardGetAndPut) {
  // A 2x2 white square at (0,0) copied and pasted at (10,5).
  const TRipImage image = RenderRip("!|*|S010F|B00000101|1C000001010|1P0A05000|1P0A0A010\r\n");
  EXPECT_EQ(image.At(10, 5), 15);
  EXPECT_EQ(image.At(11, 6), 15);
  EXPECT_EQ(image.At(12, 5), 0);
  // XOR paste over black gives the image itself.
  EXPECT_EQ(image.At(10, 10), 15);
  // A paste that would leave the right edge is not made.
  EXPECT_EQ(RenderRip("!|*|S010F|B00000101|1C000001010|1PHR00000").At(639, 0), 0);
  // Copying a region moves rows within the screen in whole 8-pixel
  // columns: (0,0)-(8,1) to row 10 takes columns 0 to 7.
  const TRipImage moved = RenderRip("!|*|c0E|X0000|X0700|X0800|1G00000801000A\r\n");
  EXPECT_EQ(moved.At(0, 10), 14);
  EXPECT_EQ(moved.At(7, 10), 14);
  EXPECT_EQ(moved.At(0, 0), 14);
  EXPECT_EQ(moved.At(1, 10), 0);
  EXPECT_EQ(moved.At(8, 10), 0);
  // (0,0)-(7,1) ends before the column it starts in: nothing moves.
  EXPECT_EQ(RenderRip("!|*|c0E|X0000|1G00000701000A\r\n").At(0, 10), 0);
  // Reversed corners are refused: nothing to paste.
  EXPECT_EQ(RenderRip("!|*|S010F|B00000101|1C010100000|1P0A05000").At(10, 5), 0);
}

TEST(Draw, PaletteChangesShowAtOnce) {
  const TRipImage image = RenderRip("!|*|S0101|B00000101|a0104\r\n");
  EXPECT_EQ(image.At(0, 0), 1);
  EXPECT_EQ(image.RgbAt(0, 0), (TRgb{0xAA, 0, 0}));
  // Reset brings the default palette back: colour 6 is brown.
  const TRipImage reset = RenderRip("!|Q00000000000000000000000000000000|*\r\n");
  EXPECT_EQ(EgaColour(reset.Palette[6]), (TRgb{0xAA, 0x55, 0}));
  EXPECT_EQ(EgaColour(reset.Palette[7]), (TRgb{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(EgaColour(reset.Palette[8]), (TRgb{0x55, 0x55, 0x55}));
}

TEST(Draw, BitmapTextAtAPosition) {
  // "A" of the 8x8 font: 38 6C C6 FE C6 C6 C6 00, at (10,20) in yellow.
  const TRipImage image = RenderRip("!|*|c0E|@0A0KA\r\n");
  ExpectGlyph(image, 10, 20, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00}, 14);
  // Size 2 doubles every pixel.
  const TRipImage big = RenderRip("!|*|c0E|Y00000200|@0A0KA\r\n");
  EXPECT_EQ(big.At(10 + 4, 20), 14);
  EXPECT_EQ(big.At(10 + 5, 21), 14);
  EXPECT_EQ(big.At(10 + 3, 20), 0);
}

TEST(Draw, RegionTextJustifiedToBothEdges) {
  // Region x 10..190: "A B" justified puts "B" in the last 8 pixels.
  const std::uint8_t a[8] = {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6, 0x00};
  const std::uint8_t b[8] = {0xFC, 0x66, 0x66, 0x7C, 0x66, 0x66, 0xFC, 0x00};
  const TRipImage justified = RenderRip("!|*|c0F|1T0A0A5A1400|1t1A B|1E\r\n");
  ExpectGlyph(justified, 10, 10, a, 15);
  ExpectGlyph(justified, 183, 10, b, 15);
  // Left only: "B" right after "A ", and the next line 8 + 3 pixels lower.
  const TRipImage left = RenderRip("!|*|c0F|1T0A0A5A1400|1t0A B|1t0B|1E\r\n");
  ExpectGlyph(left, 26, 10, b, 15);
  ExpectGlyph(left, 10, 21, b, 15);
}

TEST(Draw, StrokeTextSitsOnItsBaseline) {
  // Triplex size 4: capitals from 10 to 31 pixels below the position.
  const TRipImage image = RenderRip("!|*|c0F|Y01000400|@0A0AH\r\n");
  int top = 999;
  int bottom = -1;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (image.At(x, y) == 15) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(top, 10 + 10);
  EXPECT_EQ(bottom, 10 + 31);
}

}  // namespace
}  // namespace rip
