#pragma once
// The non-RIP newsletter: Wildcat! display text framed in one of seven
// border styles.
#include <cstdint>

#include "config.h"
#include "line_stream.h"

namespace brevium {

// Reads `input` from its current line to its end and writes the whole
// newsletter in `style` (1..7; any other number as style 1) to `output`.
void WriteBbsNewsletter(std::uint16_t style, LineSource& input, LineSink& output,
                        const TNewsConfig& settings = Config);

}  // namespace brevium
