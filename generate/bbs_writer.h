#pragma once
// The non-RIP newsletter: Wildcat! display text framed in one of seven
// border styles.
#include <cstdint>

#include "config.h"
#include "line_stream.h"

namespace brevium {

// Columns of a text line that the computer-paper style (7) shows.
inline constexpr std::size_t PaperLineWidth = 68;

// Columns of each text line that reach the callers with these settings:
// 68 in the computer-paper style, else InputLineWidth (75).
std::size_t NewsletterLineWidth(const TNewsConfig& settings = Config);

// Reads `input` from its current line to its end and writes the whole
// newsletter in `style` (1..7; any other number as style 1) to `output`.
void WriteBbsNewsletter(std::uint16_t style, LineSource& input, LineSink& output,
                        const TNewsConfig& settings = Config);

}  // namespace brevium
