// Fuzz target: any bytes as a RIP terminal's font file (a BGI .CHR stroke
// font, RIPterm's cell font file), and what reads as one drawn.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cell_fonts.h"
#include "chr_font.h"
#include "rip_renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  rip::TRipFonts fonts;
  fonts.StrokeFonts[1] = rip::ParseChrFont(bytes);
  fonts.Cells = rip::ParseRipTermFonts(bytes);
  if (fonts.Any())
    rip::RenderRip("!|c0F|Y01000300|@0000AZaz09|Y01010A00|@HR9PUp\r\nText\r\n", &fonts);
  return 0;
}
