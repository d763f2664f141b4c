/*
 * Produces the text window's fonts in one common form: 256 glyphs, one 16-bit word for each row,
 * leftmost pixel in bit 15. One path derives them from the PC glyph tables, the other reads them
 * from the bytes of a font file. Both follow the order and sizes of CellSizes, so callers can use
 * either result in the same way.
 */
#include "cell_fonts.h"

#include "bitmap_font.h"

namespace rip {
namespace {

// 0xA5 as 0xCC33: each bit twice.
std::uint16_t Doubled(std::uint8_t bits) {
  std::uint16_t out = 0;
  // Bit n lands in bits 2n and 2n + 1, so bit 7 fills bits 14 and 15 and the left edge stays left.
  for (int bit = 0; bit < 8; ++bit)
    if ((bits >> bit) & 1) out |= static_cast<std::uint16_t>(3u << (2 * bit));
  return out;
}

TCellFont BuiltIn(int size) {
  TCellFont font{CellSizes[std::size_t(size)].Width, CellSizes[std::size_t(size)].Height, {}};
  font.Rows.resize(256u * static_cast<std::size_t>(font.Height));
  for (int c = 0; c < 256; ++c)
    for (int row = 0; row < font.Height; ++row) {
      const std::uint8_t bits = GlyphRow(static_cast<unsigned char>(c), row, font.Height);
      // An 8-pixel row moves to the high byte to bring its left pixel to bit 15. In the 7-pixel
      // fonts the eighth pixel remains in the word, just past the font's width.
      font.Rows[static_cast<std::size_t>(c * font.Height + row)] =
          font.Width == 16 ? Doubled(bits) : static_cast<std::uint16_t>(bits << 8);
    }
  return font;
}

// Low byte first: 0x0E 0x00 is 14. The caller must have made sure that at + 1 lies inside the
// bytes.
int Word(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
}

// One font of the file from its directory entry: width, height, bytes a
// glyph and where its glyphs start, character 1 first (character 0 is
// blank).
std::optional<TCellFont> ReadFont(std::string_view bytes, std::size_t entry, int size) {
  constexpr std::size_t Name = 30;
  if (entry + Name + 12 > bytes.size()) return std::nullopt;
  const int width = Word(bytes, entry + Name);
  const int height = Word(bytes, entry + Name + 2);
  const int glyphBytes = Word(bytes, entry + Name + 4);
  const std::size_t start = static_cast<std::size_t>(Word(bytes, entry + Name + 8)) |
                            static_cast<std::size_t>(Word(bytes, entry + Name + 10)) << 16;
  const int rowBytes = width > 8 ? 2 : 1;
  const TCellSize& cells = CellSizes[std::size_t(size)];
  // The entry must match the cell size expected at its place, and all 255 glyphs must fit: 3570
  // bytes for 8x14. The start is compared first, since the subtraction would wrap if it lay past
  // the end.
  if (width != cells.Width || height != cells.Height || glyphBytes != height * rowBytes ||
      start > bytes.size() || 255u * static_cast<std::size_t>(glyphBytes) > bytes.size() - start)
    return std::nullopt;
  TCellFont font{width, height, std::vector<std::uint16_t>(256u * height, 0)};
  for (int c = 1; c < 256; ++c)
    for (int row = 0; row < height; ++row) {
      const std::size_t at =
          start + static_cast<std::size_t>((c - 1) * glyphBytes + row * rowBytes);
      const auto high = static_cast<unsigned char>(bytes[at]);
      const unsigned low = rowBytes == 2 ? static_cast<unsigned char>(bytes[at + 1]) : 0u;
      // A one-byte row becomes the high byte, so bit 15 is the left pixel for both row sizes.
      font.Rows[static_cast<std::size_t>(c * height + row)] =
          static_cast<std::uint16_t>(high << 8 | low);
    }
  return font;
}

}  // namespace

const TCellFonts& BuiltInCellFonts() {
  // Built once, then only read.
  static const TCellFonts fonts = {BuiltIn(0), BuiltIn(1), BuiltIn(2), BuiltIn(3), BuiltIn(4)};
  return fonts;
}

std::optional<TCellFonts> ParseRipTermFonts(std::string_view bytes) {
  // A title, the end-of-text byte, the number of fonts, then their entries.
  constexpr std::string_view Title = "\x04 RIPterm Font File \x04";
  constexpr std::size_t Entries = 0x1A;
  constexpr std::size_t EntrySize = 42;
  // The size is tested before Word reads the count. A file with more than five fonts is accepted
  // and the rest ignored.
  if (!bytes.starts_with(Title) || bytes.size() < Entries || Word(bytes, Entries - 2) < 5)
    return std::nullopt;
  TCellFonts fonts;
  for (int size = 0; size < 5; ++size) {
    std::optional<TCellFont> font =
        ReadFont(bytes, Entries + static_cast<std::size_t>(size) * EntrySize, size);
    if (!font) return std::nullopt;
    fonts[static_cast<std::size_t>(size)] = std::move(*font);
  }
  return fonts;
}

}  // namespace rip
