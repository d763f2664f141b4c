#pragma once
// Borland's stroke fonts (.CHR files, as RIP terminals keep them in their
// FONTS folder): a header, then for each character its width and a list
// of pen moves and strokes in font units, y upwards from the baseline.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rip {

struct TChrStroke {
  bool Draw;  // a stroke to (x, y); otherwise a move there
  int X, Y;
};

struct TChrGlyph {
  int Width = 0;
  std::vector<TChrStroke> Strokes;
};

struct TChrFont {
  int Capital = 0;    // units from the baseline up to the top of capitals
  int Descender = 0;  // units from the baseline down to descenders (negative)
  int First = 0;      // the first character the font has
  std::vector<TChrGlyph> Glyphs;

  // The glyph of a character; null for one the font lacks.
  const TChrGlyph* Glyph(unsigned char c) const;
};

// The font in the bytes of a .CHR file; nothing when they are no such
// file or are cut short.
std::optional<TChrFont> ParseChrFont(std::string_view bytes);

// Font units at text size 1..10, scaled as Borland's graphics scales
// them (3/5, 2/3, 3/4, 1, 4/3, 5/3, 2, 5/2, 3, 4), the fraction dropped.
int ChrScaled(int units, int size);

// The file name RIP terminals give stroke font 1..10 ("TRIP.CHR" for 1).
std::string ChrFileName(int font);

}  // namespace rip
