/*
 * Tests the translation of a PC text cell into what a terminal can show. One part turns attribute
 * bytes into a look of colours and flags that depends on how many colours the terminal has; the
 * other turns CP437 codes into Unicode glyphs or ASCII substitutes. The functions are called
 * directly with tables of cases.
 */
#include "cell_output.h"

#include <gtest/gtest.h>

#include <vector>

namespace tv {
namespace {

// The two orders swap the red and blue bits and keep green and brightness: 3 (blue and green)
// becomes 6, and 9 (bright blue) becomes 12.
TEST(CellOutput, PcColoursInCursesOrder) {
  const std::vector<std::pair<int, int>> cases = {
      {0, 0}, {1, 4},  {2, 2},   {3, 6},   {4, 1},  {5, 5},   {6, 3},   {7, 7},
      {8, 8}, {9, 12}, {10, 10}, {11, 14}, {12, 9}, {13, 13}, {14, 11}, {15, 15},
  };
  for (auto [pc, curses] : cases) EXPECT_EQ(CursesColorOfPc(pc), curses) << "PC colour " << pc;
}

struct LookCase {
  std::uint8_t Attr;
  int Colors;
  TCellLook Look;
};

// A look lists foreground, background, bold, reverse and underline, with colours in curses order.
// 0xCE has background 12 and foreground 14, which become 9 and 11 with 16 colours. With 8 colours
// both lose their brightness, giving 1 and 3, and bold stands in for the bright foreground.
// Without colours the numbers stay at 7 and 0 and the flags carry the difference.
TEST(CellOutput, LookByTerminalColours) {
  const std::vector<LookCase> cases = {
      // 16 colours and more: bright backgrounds as they are
      {0x1F, 256, {15, 4, false, false, false}},
      {0x70, 16, {0, 7, false, false, false}},
      {0xCE, 16, {11, 9, false, false, false}},
      // 8 colours: bold for a bright foreground, background darkened
      {0x1F, 8, {7, 4, true, false, false}},
      {0xCE, 8, {3, 1, true, false, false}},
      {0x07, 8, {7, 0, false, false, false}},
      // dark grey on black (shadows) as light grey, never bold black on black
      {0x08, 8, {7, 0, false, false, false}},
      {0x78, 8, {0, 7, true, false, false}},
      {0x08, 16, {8, 0, false, false, false}},
      // none: reverse for light backgrounds, bold for bright, underline for blue
      {0x70, 0, {7, 0, false, true, false}},
      {0x0F, 0, {7, 0, true, false, false}},
      {0x01, 0, {7, 0, false, false, true}},
      {0x07, 1, {7, 0, false, false, false}},
      {0x30, 0, {7, 0, false, true, false}},
  };
  for (const LookCase& c : cases) {
    const TCellLook got = LookOfAttribute(c.Attr, c.Colors);
    // The cast to int prints the attribute as a number; a uint8_t would go out as a character.
    EXPECT_EQ(got.Fg, c.Look.Fg) << std::hex << int(c.Attr) << " with " << std::dec << c.Colors;
    EXPECT_EQ(got.Bg, c.Look.Bg) << std::hex << int(c.Attr) << " with " << std::dec << c.Colors;
    EXPECT_EQ(got.Bold, c.Look.Bold) << std::hex << int(c.Attr) << " with " << std::dec << c.Colors;
    EXPECT_EQ(got.Reverse, c.Look.Reverse)
        << std::hex << int(c.Attr) << " with " << std::dec << c.Colors;
    EXPECT_EQ(got.Underline, c.Look.Underline)
        << std::hex << int(c.Attr) << " with " << std::dec << c.Colors;
  }
}

// Codes without a likeness become a question mark, but code 0 becomes a space, as it does in
// GlyphOf.
TEST(CellOutput, AsciiFallback) {
  const std::vector<std::pair<std::uint8_t, char>> cases = {
      {'A', 'A'},  {' ', ' '},  {'~', '~'},  {0xC4, '-'}, {0xCD, '-'}, {0xB3, '|'}, {0xBA, '|'},
      {0xDA, '+'}, {0xBF, '+'}, {0xC0, '+'}, {0xD9, '+'}, {0xC9, '+'}, {0xBC, '+'}, {0xC5, '+'},
      {0xCE, '+'}, {0xB0, '#'}, {0xB1, '#'}, {0xDB, '#'}, {0xDF, '#'}, {0x18, '^'}, {0x19, 'v'},
      {0x1A, '>'}, {0x1B, '<'}, {0x10, '>'}, {0x11, '<'}, {0x1E, '^'}, {0x1F, 'v'}, {0x00, ' '},
      {0x82, '?'}, {0xE1, '?'}, {0x7F, '?'}, {0x01, '?'},
  };
  for (auto [cp, ascii] : cases)
    EXPECT_EQ(AsciiFallback(cp), ascii) << "CP437 " << std::hex << int(cp);
}

TEST(CellOutput, GlyphsAreUnicode) {
  EXPECT_EQ(GlyphOf(0xC4), U'\u2500');
  EXPECT_EQ(GlyphOf(0xDA), U'\u250C');
  EXPECT_EQ(GlyphOf(0x82), U'\u00E9');
  EXPECT_EQ(GlyphOf('A'), U'A');
  EXPECT_EQ(GlyphOf(0x00), U' ');
}

}  // namespace
}  // namespace tv
