#pragma once
// The EGA screen a RIP terminal draws on: 640x350 pixels, each one of 16
// palette entries, each entry one of the 64 EGA colours.
#include <array>
#include <cstdint>
#include <vector>

namespace rip {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 350;

struct TRgb {
  std::uint8_t R, G, B;
  friend bool operator==(const TRgb&, const TRgb&) = default;
};

// The EGA colour 0..63 (bits: 0 blue, 1 green, 2 red at two thirds,
// 3 blue, 4 green, 5 red at one third).
TRgb EgaColour(int ega);

// The power-on EGA palette: the 16 text colours.
std::array<std::uint8_t, 16> DefaultPalette();

struct TRipImage {
  std::vector<std::uint8_t> Pixels = std::vector<std::uint8_t>(ScreenWidth * ScreenHeight, 0);
  std::array<std::uint8_t, 16> Palette = DefaultPalette();

  std::uint8_t At(int x, int y) const { return Pixels[y * ScreenWidth + x]; }
  TRgb RgbAt(int x, int y) const { return EgaColour(Palette[At(x, y)]); }
};

}  // namespace rip
