/*
 * Turns colours, text and screen commands into bytes appended to the caller's string, according to
 * the kind of output. A terminal gets UTF-8, explicit line breaks and the bell; other output keeps
 * its CP437 text unchanged. ColoursSent ties Colours to End, which resets the colours only if some
 * were sent.
 */
#include "ansi_writer.h"

#include <array>

#include "cp437.h"

namespace view {
namespace {

// PC colour order (blue = 1, red = 4) to ANSI order (red = 1, blue = 4).
constexpr std::array<char, 8> AnsiDigit = {'0', '4', '2', '6', '1', '5', '3', '7'};

// Each CP437 byte as the UTF-8 of its glyph, built once.
struct Utf8Glyph {
  char Bytes[4];
  std::uint8_t Size;
};

const std::array<Utf8Glyph, 256>& Utf8Glyphs() {
  static const std::array<Utf8Glyph, 256> table = [] {
    std::array<Utf8Glyph, 256> glyphs{};
    for (int b = 0; b < 256; ++b) {
      std::string utf8;
      dos::AppendUtf8(utf8, dos::Cp437ToUnicode(static_cast<std::uint8_t>(b)));
      // Bytes gets no terminating zero; Size tells how much of it is used.
      utf8.copy(glyphs[b].Bytes, sizeof glyphs[b].Bytes);
      glyphs[b].Size = static_cast<std::uint8_t>(utf8.size());
    }
    return glyphs;
  }();
  return table;
}

}  // namespace

// Attribute 0x1E, yellow on blue, has foreground 14 and background 1: BoldBlink gives
// ESC[0;1;33;44m, the other form ESC[0;93;44m. The leading 0 drops bold or blink left from the
// attribute before.
std::string SgrOf(std::uint8_t attribute, ColourForm form) {
  if (form == ColourForm::None) return "";
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4;
  std::string sgr = "\x1b[0;";
  if (form == ColourForm::BoldBlink) {
    if (foreground & 8) sgr += "1;";
    if (background & 8) sgr += "5;";
    sgr += '3';
    sgr += AnsiDigit[foreground & 7];
    sgr += ";4";
  } else {
    sgr += foreground & 8 ? '9' : '3';
    sgr += AnsiDigit[foreground & 7];
    sgr += background & 8 ? ";10" : ";4";
  }
  sgr += AnsiDigit[background & 7];
  sgr += 'm';
  return sgr;
}

void TAnsiWriter::Colours(std::uint8_t attribute, std::string& out) {
  if (!Escapes()) return;
  out += SgrOf(attribute, Colouring);
  ColoursSent = true;
}

void TAnsiWriter::Text(std::string_view cp437, std::string& out) {
  if (!ToTerminal()) {
    out += cp437;
    return;
  }
  const std::array<Utf8Glyph, 256>& glyphs = Utf8Glyphs();
  for (const char c : cp437) {
    // char may be signed, so without the cast bytes from 0x80 up would index below the table.
    const Utf8Glyph& glyph = glyphs[static_cast<std::uint8_t>(c)];
    out.append(glyph.Bytes, glyph.Size);
  }
}

// A terminal is sent the line break a caller's screen makes by itself.
void TAnsiWriter::Wrap(std::string& out) {
  if (ToTerminal()) out += "\r\n";
}

void TAnsiWriter::ClearScreen(std::string& out) {
  if (Escapes()) out += "\x1b[2J\x1b[H";
}

void TAnsiWriter::ClearToLineEnd(std::string& out) {
  if (Escapes()) out += "\x1b[K";
}

void TAnsiWriter::Beep(std::string& out) {
  if (ToTerminal()) out += '\a';
}

void TAnsiWriter::End(std::string& out) {
  if (ColoursSent) out += "\x1b[0m";
  // Cleared so that a second End adds nothing.
  ColoursSent = false;
}

}  // namespace view
