/*
 * Builds a font set through the caller's file reader and picks cell fonts from it, falling back to
 * the built-in set.
 */
#include "rip_fonts.h"

#include <algorithm>

namespace rip {

bool TRipFonts::Any() const {
  return Cells.has_value() || std::any_of(StrokeFonts.begin(), StrokeFonts.end(),
                                          [](const auto& f) { return f.has_value(); });
}

// The result refers into `fonts` when that has cells, so it must not outlive them.
const TCellFont& CellFont(const TRipFonts* fonts, int size) {
  const TCellFonts& set = fonts != nullptr && fonts->Cells ? *fonts->Cells : BuiltInCellFonts();
  // Sizes out of range take the nearest end: -1 gives 0, 7 gives 4.
  return set[static_cast<std::size_t>(std::clamp(size, 0, 4))];
}

TRipFonts LoadRipFonts(const TFontFileReader& read) {
  TRipFonts fonts;
  // A file the reader does not give leaves its slot empty, and the loop goes on.
  for (int font = 1; font <= 10; ++font)
    if (const std::optional<std::string> bytes = read(ChrFileName(font)))
      fonts.StrokeFonts[static_cast<std::size_t>(font)] = ParseChrFont(*bytes);
  if (const std::optional<std::string> bytes = read(std::string(RipTermFontFile)))
    fonts.Cells = ParseRipTermFonts(*bytes);
  return fonts;
}

}  // namespace rip
