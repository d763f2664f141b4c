#pragma once
// The RIP screen as a PNG file: 640x350, 4 bits a pixel, its 16 palette
// entries as the PNG palette.
#include <cstdint>
#include <string>
#include <vector>

#include "rip_image.h"

namespace rip {

// The bytes of the PNG file; empty when the encoder failed.
std::vector<std::uint8_t> EncodePng(const TRipImage& image);

// Reads a PNG of RIP screen size back into RGB pixels (row by row); false
// when the bytes are no such PNG. For comparing pictures.
bool DecodePngRgb(const std::vector<std::uint8_t>& png, std::vector<TRgb>& pixels);

}  // namespace rip
