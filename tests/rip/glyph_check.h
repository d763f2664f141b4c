#pragma once
// Checks an 8x8 cell of a picture against glyph rows written in a test.
#include <gtest/gtest.h>

#include <cstdint>

#include "rip_image.h"

namespace rip {

inline void ExpectGlyph(const TRipImage& image, int left, int top, const std::uint8_t (&rows)[8],
                        int colour) {
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(image.At(left + x, top + y), ((rows[y] >> (7 - x)) & 1) ? colour : 0)
          << "glyph pixel " << x << "," << y;
}

}  // namespace rip
