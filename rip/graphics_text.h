#pragma once
// Graphics text: the 8x8 bitmap font (font 0, enlarged by whole pixels)
// and the stroke fonts 1 to 10, horizontal or upwards, with the upper-left
// corner of the text at the given position. Stroke fonts are the RIP
// terminal's own .CHR fonts where they are given, else Hershey's.
#include <string_view>

#include "bgi_canvas.h"
#include "rip_fonts.h"

namespace rip {

struct TTextStyle {
  int Font = 0;                      // 0 bitmap, 1..10 stroke
  int Direction = 0;                 // 0 horizontal, 1 vertical (upwards)
  int Size = 1;                      // 1..10
  const TRipFonts* Fonts = nullptr;  // the terminal's fonts; none: built-in
};

struct TTextMetric {
  int Top;   // pixels from the text position to the top of capitals
  int Base;  // to the baseline
  int Drop;  // to the lowest pixel of descenders
};

TTextMetric MetricOf(const TTextStyle& style);
// Whether the style's stroke font is the terminal's own (not Hershey's).
bool IsTerminalFont(const TTextStyle& style);
// The advance of the text along its direction, in pixels.
int TextWidth(const TTextStyle& style, std::string_view text);
// Draws the text and returns the position after it: to the right by the
// text's length, in either direction.
TPoint DrawText(TBgiCanvas& canvas, const TTextStyle& style, TPoint at, std::string_view text,
                int colour, TWriteMode mode);

}  // namespace rip
