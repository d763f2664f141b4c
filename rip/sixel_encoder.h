#pragma once
// The RIP screen as a sixel image (DEC's terminal graphics), for showing
// it in a terminal that draws sixels.
#include <string>
#include <string_view>

#include "rip_image.h"

namespace rip {

// The escape sequence that draws the screen, from DCS to ST; empty with
// `why` set when libsixel cannot be loaded or the encoder failed.
std::string EncodeSixel(const TRipImage& image, std::string& why);

// True when a terminal's reply to the primary device attributes request
// (ESC [ c) lists attribute 4, sixel graphics: "\x1B[?62;4;22c".
bool ReportsSixel(std::string_view deviceAttributes);

}  // namespace rip
