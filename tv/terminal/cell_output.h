#pragma once
// How a screen cell is shown on a given terminal: pure mappings from the
// CP437 byte and the PC attribute to what the terminal can display.
#include <cstdint>

namespace tv {

// The curses colour number (0..7, +8 for bright) of a PC colour (0..15):
// the PC counts blue, green, cyan, red; curses red, green, yellow, blue.
int CursesColorOfPc(int pcColor);

struct TCellLook {
  int Fg = 7;  // curses colour number
  int Bg = 0;
  bool Bold = false;     // stands in for a bright foreground
  bool Reverse = false;  // monochrome: a light background
  bool Underline = false;
  friend bool operator==(const TCellLook&, const TCellLook&) = default;
};

// colors: the number of colours the terminal has (0 or 1: none).
TCellLook LookOfAttribute(std::uint8_t attr, int colors);

// The character shown for a CP437 byte where the terminal cannot show
// Unicode: ASCII itself, line drawing as + - |, blocks as #, else '?'.
char AsciiFallback(std::uint8_t cp437);

// The Unicode character shown for a CP437 byte (NUL shows as a blank).
char32_t GlyphOf(std::uint8_t cp437);

}  // namespace tv
