#pragma once
// The code page 437 bitmap glyphs of the PC's video BIOS: 8x8 for
// graphics text and the small text-window cells, 8x14 for the tall ones.
// Row by row, the most significant bit leftmost.
#include <cstdint>

namespace rip {

extern const unsigned char Glyphs8x8[256 * 8];
extern const unsigned char Glyphs8x14[256 * 14];

// Row `row` of the glyph of `code` in the font of `height` (8 or 14).
inline std::uint8_t GlyphRow(unsigned char code, int row, int height) {
  return height == 14 ? Glyphs8x14[code * 14 + row] : Glyphs8x8[code * 8 + row];
}

}  // namespace rip
