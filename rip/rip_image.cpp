#include "rip_image.h"

namespace rip {

TRgb EgaColour(int ega) {
  auto level = [ega](int strong, int weak) {
    return static_cast<std::uint8_t>(((ega >> strong) & 1) * 0xAA + ((ega >> weak) & 1) * 0x55);
  };
  return {level(2, 5), level(1, 4), level(0, 3)};
}

std::array<std::uint8_t, 16> DefaultPalette() {
  // Colour 6 is EGA 20, brown: red at two thirds, green at one third.
  return {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
}

}  // namespace rip
