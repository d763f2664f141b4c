/*
 * Turns the bytes of a stroke font file into glyph widths and pen strokes, and supplies the
 * scaling and file names used with such fonts. ParseChrFont locates the stroke header, checks that
 * the tables fit, then lets ReadStrokes decode each glyph. One glyph that runs out of data rejects
 * the whole font. The result holds no reference to the input bytes, which may be released
 * afterwards.
 */
#include "chr_font.h"

#include <algorithm>
#include <array>

namespace rip {
namespace {

// A bounds-checked reader of little-endian fields.
class TFields {
 public:
  explicit TFields(std::string_view bytes) : Bytes(bytes) {}
  // Compares by subtraction, because at + size could overflow. The readers below check nothing
  // themselves, so this has to be asked first.
  bool Has(std::size_t at, std::size_t size) const {
    return at <= Bytes.size() && size <= Bytes.size() - at;
  }
  int Byte(std::size_t at) const { return static_cast<unsigned char>(Bytes[at]); }
  int Signed(std::size_t at) const { return static_cast<signed char>(Bytes[at]); }
  int Word(std::size_t at) const { return Byte(at) | Byte(at + 1) << 8; }

 private:
  std::string_view Bytes;
};

// A 7-bit two's-complement coordinate.
int Coordinate(int bits) { return (bits & 0x40) ? (bits & 0x7F) - 128 : bits & 0x7F; }

// The strokes from `at` to the end of the glyph; false when the data runs
// out first.
bool ReadStrokes(const TFields& f, std::size_t at, TChrGlyph& glyph) {
  for (;;) {
    // Each pass moves two bytes on, so data without an end mark stops here.
    if (!f.Has(at, 2)) return false;
    const int a = f.Byte(at);
    const int b = f.Byte(at + 1);
    at += 2;
    const bool first = a & 0x80;
    const bool second = b & 0x80;
    if (!first && !second) return true;  // end of the glyph
    if (!first) continue;                // a fill mark: nothing to draw
    // The top bits are flags, the lower seven the coordinate: 0x85 0x7F is a move to (5, -1).
    glyph.Strokes.push_back({second, Coordinate(a), Coordinate(b)});
  }
}

}  // namespace

const TChrGlyph* TChrFont::Glyph(unsigned char c) const {
  // Characters below First are refused before the cast, which would turn the negative difference
  // into a huge index.
  if (c < First || static_cast<std::size_t>(c - First) >= Glyphs.size()) return nullptr;
  return &Glyphs[c - First];
}

std::optional<TChrFont> ParseChrFont(std::string_view bytes) {
  if (!bytes.starts_with("PK\x08\x08")) return std::nullopt;
  const std::size_t end = bytes.find('\x1A');
  const TFields f(bytes);
  if (end == std::string_view::npos || !f.Has(end + 1, 2)) return std::nullopt;
  // The stroke header follows the file header, whose size comes first.
  const std::size_t header = static_cast<std::size_t>(f.Word(end + 1));
  if (!f.Has(header, 16) || f.Byte(header) != '+') return std::nullopt;
  const int count = f.Word(header + 1);
  const std::size_t strokes = header + static_cast<std::size_t>(f.Word(header + 5));
  const std::size_t offsets = header + 16;
  const std::size_t widths = offsets + 2 * static_cast<std::size_t>(count);
  // The widths follow the offsets, so this one check covers both tables: with 100 glyphs the
  // offsets start at header + 16 and the widths at header + 216.
  if (!f.Has(widths, static_cast<std::size_t>(count))) return std::nullopt;
  TChrFont font;
  font.First = f.Byte(header + 4);
  font.Capital = f.Signed(header + 8);
  font.Descender = f.Signed(header + 10);
  font.Glyphs.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    TChrGlyph& glyph = font.Glyphs[static_cast<std::size_t>(i)];
    glyph.Width = f.Byte(widths + static_cast<std::size_t>(i));
    // The offset needs no check of its own, since ReadStrokes tests each pair before reading it.
    const std::size_t at = strokes + static_cast<std::size_t>(f.Word(offsets + 2 * i));
    if (!ReadStrokes(f, at, glyph)) return std::nullopt;
  }
  return font;
}

int ChrScaled(int units, int size) {
  struct TRatio {
    int Times, Over;
  };
  static constexpr TRatio Scales[10] = {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3},
                                        {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}};
  // Sizes outside 1..10 take the nearest end of the table.
  const TRatio& r = Scales[std::clamp(size, 1, 10) - 1];
  // Multiplying first keeps the fraction until the end: at size 1, 7 units give 21 / 5 = 4 and -7
  // give -4.
  return units * r.Times / r.Over;  // truncates towards zero
}

std::string ChrFileName(int font) {
  static const std::array<const char*, 10> Names = {"TRIP", "LITT", "SANS", "GOTH", "SCRI",
                                                    "SIMP", "TSCR", "LCOM", "EURO", "BOLD"};
  if (font < 1 || font > 10) return "";
  return std::string(Names[static_cast<std::size_t>(font - 1)]) + ".CHR";
}

}  // namespace rip
