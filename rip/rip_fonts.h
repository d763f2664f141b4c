#pragma once
// Fonts read from a RIP terminal's own files, drawn in place of the
// built-in ones (the Hershey stroke fonts, the PC's bitmap glyphs) when
// they are given.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "cell_fonts.h"
#include "chr_font.h"

namespace rip {

struct TRipFonts {
  // By font number: 1 triplex to 10 bold; slot 0 is unused.
  std::array<std::optional<TChrFont>, 11> StrokeFonts;

  // The text window's fonts and graphics font 0.
  std::optional<TCellFonts> Cells;

  const TChrFont* Stroke(int font) const {
    if (font < 1 || font > 10 || !StrokeFonts[static_cast<std::size_t>(font)]) return nullptr;
    return &*StrokeFonts[static_cast<std::size_t>(font)];
  }
  // Whether any font was found.
  bool Any() const;
};

// The cell font of a text window size 0..4: the terminal's, else built in.
const TCellFont& CellFont(const TRipFonts* fonts, int size);

// Gives the bytes of a file of the terminal's fonts by its name
// ("TRIP.CHR", "RIPTERM.FNT"), or nothing when there is none.
using TFontFileReader = std::function<std::optional<std::string>(const std::string& name)>;

// The fonts of a terminal's font folder; a file that is missing or cannot
// be read as a font leaves the built-in font in its place.
TRipFonts LoadRipFonts(const TFontFileReader& read);

}  // namespace rip
