// The RIP terminal's own font files, made up byte by byte here (no font
// file is kept in the tree): Borland's .CHR stroke fonts and RIPterm's
// cell font file, read and drawn.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "cell_fonts.h"
#include "chr_font.h"
#include "rip_renderer.h"

namespace rip {
namespace {

struct Pixel {
  int X, Y, Colour;
};

void ExpectPixels(const TRipImage& image, const std::vector<Pixel>& pixels) {
  for (const Pixel& p : pixels) EXPECT_EQ(image.At(p.X, p.Y), p.Colour) << p.X << "," << p.Y;
}

std::string Word(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }

// A stroke font of two characters, "A" and "B": "A" moves to (0,0) and
// draws to (4,0) then to (4,-2); "B" is empty. Capitals 6 up, descenders
// 2 down, widths 5 and 3.
std::string TwoGlyphFont() {
  std::string file =
      "PK\x08\x08"
      "BGI Stroked Font made for a test\r\n\x1A";
  const std::size_t headerSize = 0x80;
  file += Word(headerSize);
  file += "TEST";
  file.resize(headerSize, '\0');
  std::string strokes;
  auto op = [](bool first, int x, bool second, int y) {
    return std::string{static_cast<char>((first ? 0x80 : 0) | (x & 0x7F)),
                       static_cast<char>((second ? 0x80 : 0) | (y & 0x7F))};
  };
  const std::string a =
      op(true, 0, false, 0) + op(true, 4, true, 0) + op(true, 4, true, -2) + op(false, 0, false, 0);
  const std::string b = op(false, 0, false, 0);
  const int tables = 16 + 2 * 2 + 2;  // header, two offsets, two widths
  file += "+" + Word(2) + std::string(1, '\0') + "A" + Word(tables) + std::string(1, '\0');
  file += std::string{6, 0, -2};
  file += std::string(5, '\0');
  file += Word(0) + Word(static_cast<int>(a.size()));
  file += std::string{5, 3};
  file += a + b;
  return file;
}

TEST(ChrFont, ReadsWidthsStrokesAndMetrics) {
  const auto font = ParseChrFont(TwoGlyphFont());
  ASSERT_TRUE(font);
  EXPECT_EQ(font->Capital, 6);
  EXPECT_EQ(font->Descender, -2);
  ASSERT_NE(font->Glyph('A'), nullptr);
  EXPECT_EQ(font->Glyph('A')->Width, 5);
  ASSERT_EQ(font->Glyph('A')->Strokes.size(), 3u);
  EXPECT_FALSE(font->Glyph('A')->Strokes[0].Draw);
  EXPECT_TRUE(font->Glyph('A')->Strokes[2].Draw);
  EXPECT_EQ(font->Glyph('A')->Strokes[2].Y, -2);
  EXPECT_EQ(font->Glyph('B')->Width, 3);
  EXPECT_EQ(font->Glyph('C'), nullptr);
  EXPECT_EQ(font->Glyph('@'), nullptr);
}

TEST(ChrFont, RefusesWhatIsNoFont) {
  const std::string good = TwoGlyphFont();
  EXPECT_FALSE(ParseChrFont(""));
  EXPECT_FALSE(ParseChrFont("PK\x08\x08 no end of text"));
  EXPECT_FALSE(ParseChrFont("XX" + good.substr(2)));
  for (std::size_t cut : {good.size() - 1, good.size() - 3, std::size_t{0x85}, std::size_t{0x40}})
    EXPECT_FALSE(ParseChrFont(good.substr(0, cut))) << cut;
}

TEST(ChrFont, ScalesAsBorlandsGraphicsDoes) {
  struct Case {
    int Units, Size, Pixels;
  };
  const Case cases[] = {{31, 1, 18}, {31, 2, 20},   {31, 3, 23}, {31, 4, 31},
                        {31, 5, 41}, {31, 6, 51},   {31, 7, 62}, {31, 8, 77},
                        {31, 9, 93}, {31, 10, 124}, {-7, 1, -4}, {-7, 6, -11}};
  for (const Case& c : cases)
    EXPECT_EQ(ChrScaled(c.Units, c.Size), c.Pixels) << c.Units << " at " << c.Size;
  EXPECT_EQ(ChrFileName(1), "TRIP.CHR");
  EXPECT_EQ(ChrFileName(10), "BOLD.CHR");
}

TEST(ChrFont, DrawsInPlaceOfHersheys) {
  TRipFonts fonts;
  fonts.StrokeFonts[1] = ParseChrFont(TwoGlyphFont());
  // Size 4 is the font's own size: the baseline lies 6 + 2 = 8 below the
  // position (10,10); "A" draws (10,18)-(14,18) and (14,18)-(14,20).
  // "A" then "B" move the pen 5 + 3: the next text starts at x 18.
  ExpectPixels(RenderRip("!|c0F|Y01000400|@0A0AAB|TA\r\n", &fonts),
               {{10, 18, 15}, {14, 18, 15}, {14, 20, 15}, {15, 18, 0}, {18, 18, 15}, {22, 20, 15}});
  // Size 1 scales by 3/5: baseline 4 below, "A" 2 wide.
  ExpectPixels(RenderRip("!|c0F|Y01000100|@0A0AA\r\n", &fonts), {{12, 14, 15}, {13, 14, 0}});
}

// A cell font file with character 1 of every font set in its top row.
std::string CellFontFile() {
  std::string file = "\x04 RIPterm Font File \x04\x0A";
  file += Word(0x1A) + Word(5);
  const int widths[5] = {8, 7, 8, 7, 16};
  const int heights[5] = {8, 8, 14, 14, 14};
  std::size_t data = 0x1A + 5 * 42;
  std::string glyphs;
  for (int i = 0; i < 5; ++i) {
    std::string entry = "font";
    entry.resize(30, '\0');
    const int bytes = heights[i] * (widths[i] > 8 ? 2 : 1);
    entry += Word(widths[i]) + Word(heights[i]) + Word(bytes) + Word(0);
    entry += Word(static_cast<int>(data + glyphs.size())) + Word(0);
    file += entry;
    std::string font(static_cast<std::size_t>(255 * bytes), '\0');
    font[0] = '\xC0';  // character 1, top row: the two leftmost pixels
    glyphs += font;
  }
  return file + glyphs;
}

TEST(CellFonts, ReadsRipTermsFontFile) {
  const auto fonts = ParseRipTermFonts(CellFontFile());
  ASSERT_TRUE(fonts);
  EXPECT_TRUE((*fonts)[0].On(1, 0, 0));
  EXPECT_TRUE((*fonts)[0].On(1, 0, 1));
  EXPECT_FALSE((*fonts)[0].On(1, 0, 2));
  EXPECT_FALSE((*fonts)[0].On(1, 1, 0));
  EXPECT_FALSE((*fonts)[0].On('A', 0, 0));
  EXPECT_EQ((*fonts)[4].Width, 16);
  EXPECT_EQ((*fonts)[3].Height, 14);
  EXPECT_FALSE(ParseRipTermFonts(CellFontFile().substr(0, 3000)));
  EXPECT_FALSE(ParseRipTermFonts("RIPterm"));
}

TEST(CellFonts, TextWindowAndFontZeroDrawTheTerminalsGlyphs) {
  TRipFonts fonts;
  fonts.Cells = ParseRipTermFonts(CellFontFile());
  const TRipImage image = RenderRip(
      "\x01"
      "A\r\n!|c0E|@0010\x01\r\n",
      &fonts);
  // In the text window: two white pixels, then nothing ("A" is blank);
  // graphics font 0 at (0,36) in yellow.
  ExpectPixels(image, {{0, 0, 15}, {1, 0, 15}, {2, 0, 0}, {8, 0, 0}, {0, 36, 14}, {2, 36, 0}});
}

// Damaged and cut files under the sanitizers: refused or read, never a
// crash, and what is read draws inside the screen.
TEST(TerminalFonts, DamagedFilesAreSafe) {
  std::mt19937 random(154);
  const std::string files[] = {TwoGlyphFont(), CellFontFile()};
  int drawn = 0;
  for (int round = 0; round < 150; ++round) {
    for (const std::string& original : files) {
      std::string file = original.substr(0, original.size() - (round % 4 == 0 ? random() % 40 : 0));
      for (int i = 0; i < 3; ++i) file[random() % file.size()] = static_cast<char>(random() % 256);
      TRipFonts fonts;
      fonts.StrokeFonts[1] = ParseChrFont(file);
      fonts.Cells = ParseRipTermFonts(file);
      if (!fonts.Any()) continue;
      const TRipImage image =
          RenderRip("!|c0F|Y01000A00|@HR9PAB\x01|Y01010600|@0000BA\r\nA\x01\r\n", &fonts);
      ASSERT_EQ(image.Pixels.size(), std::size_t{ScreenWidth * ScreenHeight});
      for (std::uint8_t p : image.Pixels) ASSERT_LT(p, 16);
      ++drawn;
    }
  }
  // Damage that misses the tables leaves fonts to draw with.
  EXPECT_GT(drawn, 80);
}

}  // namespace
}  // namespace rip
