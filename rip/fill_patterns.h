#pragma once
// The 12 built-in fill patterns: eight rows of eight pixels, the most
// significant bit leftmost, set bits in the fill colour, clear bits in
// colour 0.
#include <array>
#include <cstdint>

namespace rip {

using TFillPattern = std::array<std::uint8_t, 8>;

constexpr int FillPatternCount = 12;

// Pattern 0 (all background) to 11; other numbers give the solid pattern.
TFillPattern BuiltInFillPattern(int number);

}  // namespace rip
