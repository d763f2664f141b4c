#pragma once
// The RIPscrip newsletter: one of three screens around the text.
#include <cstdint>
#include <string_view>

#include "config.h"
#include "line_stream.h"

namespace brevium {

// Reads `input` to its end and writes the RIP newsletter in `style`
// (1..3) to `output`. Any other style writes nothing.
void WriteRipNewsletter(std::uint16_t style, LineSource& input, LineSink& output,
                        const TNewsConfig& settings = Config);

// One RIP text command "!|@" x y text. "!", "|" and "\" are escaped with a
// "\" (a bare "|" would start a new command on a RIP terminal, a bare "\"
// could escape what follows). An escaped text longer than 72 characters is
// broken once into two physical lines joined by a trailing "\"; the break
// never separates an escape from its character.
void WriteRipText(LineSink& output, std::string_view x, unsigned y, std::string_view text);

}  // namespace brevium
