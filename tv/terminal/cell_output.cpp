#include "cell_output.h"

#include <array>

#include "cp437.h"

namespace tv {

int CursesColorOfPc(int pcColor) {
  static constexpr std::array<int, 8> Low{0, 4, 2, 6, 1, 5, 3, 7};
  return Low[std::size_t(pcColor & 7)] + (pcColor & 8);
}

TCellLook LookOfAttribute(std::uint8_t attr, int colors) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x0F;
  TCellLook look;
  if (colors < 8) {
    // No colours: a light background reads as reverse video, bright
    // text as bold, blue text (the mono adapter's underline) underlined.
    look.Fg = 7;
    look.Bg = 0;
    look.Reverse = (bg & 7) == 7 || ((bg & 7) != 0 && (fg & 7) == 0);
    look.Bold = (fg & 8) != 0;
    look.Underline = !look.Reverse && (fg & 7) == 1;
    return look;
  }
  if (colors >= 16) {
    look.Fg = CursesColorOfPc(fg);
    look.Bg = CursesColorOfPc(bg);
    return look;
  }
  look.Fg = CursesColorOfPc(fg & 7);
  look.Bg = CursesColorOfPc(bg & 7);  // no bright backgrounds with 8 colours
  look.Bold = (fg & 8) != 0;
  // Dark grey on black (a shadow) would be bold black on black, which
  // terminals that do not brighten bold text show as nothing at all.
  if (fg == 8 && (bg & 7) == 0) {
    look.Fg = CursesColorOfPc(7);
    look.Bold = false;
  }
  return look;
}

char AsciiFallback(std::uint8_t c) {
  if (c >= 0x20 && c < 0x7F) return char(c);
  switch (c) {
    case 0x00:
    case 0xFF: return ' ';
    case 0xB3:
    case 0xBA: return '|';
    case 0xC4:
    case 0xCD: return '-';
    case 0x10:
    case 0x1A:
    case 0xAF: return '>';
    case 0x11:
    case 0x1B:
    case 0xAE: return '<';
    case 0x18:
    case 0x1E: return '^';
    case 0x19:
    case 0x1F: return 'v';
    case 0x12:
    case 0x17:
    case 0x1D: return '|';
    case 0x07:
    case 0x09:
    case 0xF9:
    case 0xFA: return '.';
    case 0x04:
    case 0x0F:
    case 0xFE: return '*';
    case 0xB0:
    case 0xB1:
    case 0xB2:
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF: return '#';
    default: break;
  }
  if (c >= 0xB4 && c <= 0xDA) return '+';  // corners, tees and crosses
  return '?';
}

char32_t GlyphOf(std::uint8_t cp437) {
  if (cp437 == 0) return U' ';
  return dos::Cp437ToUnicode(cp437);
}

}  // namespace tv
