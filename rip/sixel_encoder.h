#pragma once
// The RIP screen as a sixel image (DEC's terminal graphics), for showing
// it in a terminal that draws sixels.
#include <string>

#include "rip_image.h"

namespace rip {

// The escape sequence that draws the screen, from DCS to ST; empty when
// the encoder failed.
std::string EncodeSixel(const TRipImage& image);

}  // namespace rip
