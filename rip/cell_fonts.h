#pragma once
// The bitmap fonts of the text window's five cell sizes (0 8x8, 1 7x8,
// 2 8x14, 3 7x14, 4 16x14), the 8x8 one also graphics font 0: built from
// the PC's code page 437 glyphs, or read from a RIP terminal's own font
// file (RIPTERM.FNT).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace rip {

// A cell size of the text window: its pixels, and the last column and row
// that fit on the screen.
struct TCellSize {
  int Width, Height, MaxColumn, MaxRow;
};

inline constexpr std::array<TCellSize, 5> CellSizes = {
    {{8, 8, 79, 42}, {7, 8, 90, 42}, {8, 14, 79, 24}, {7, 14, 90, 24}, {16, 14, 39, 24}}};

struct TCellFont {
  int Width = 8, Height = 8;
  std::vector<std::uint16_t> Rows;  // 256 glyphs of `height` rows, leftmost pixel in bit 15

  bool On(unsigned char c, int row, int column) const {
    return (Rows[static_cast<std::size_t>(c) * Height + row] >> (15 - column)) & 1;
  }
};

using TCellFonts = std::array<TCellFont, 5>;

// From the PC's glyphs: the 7-pixel cells leave out the last column, the
// 16-pixel ones double every column of the 8x14 glyphs.
const TCellFonts& BuiltInCellFonts();

// The five fonts of a RIPterm font file; nothing when the bytes are no such
// file or are cut short.
std::optional<TCellFonts> ParseRipTermFonts(std::string_view bytes);

// The name of that file in the terminal's folder.
inline constexpr std::string_view RipTermFontFile = "RIPTERM.FNT";

}  // namespace rip
