#pragma once
// The one table between code page 437 bytes and Unicode.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The Unicode character a CP437 byte shows (0x00..0x1F show their glyphs:
// 0x01 is U+263A, 0x1E U+25B2 ...; 0x7F is U+2302).
char32_t Cp437ToUnicode(std::uint8_t byte);

// The CP437 byte for a Unicode character, or nothing when it has no form.
// Control characters U+0000..U+001F map to themselves.
std::optional<std::uint8_t> UnicodeToCp437(char32_t ch);

// A character typed or pasted as text, in CP437: its own byte, else the
// plain form it is usually written in (“ -> ", € -> EUR, … -> ...) by the
// C library's transliteration; empty when it has neither. Control
// characters, and the glyphs that stand for them, have none.
std::string Cp437TextOf(char32_t ch);

// The upper-case form DOS gives a CP437 byte: a..z and the accented
// letters that have a capital in the code page; everything else unchanged.
std::uint8_t UpperCp437(std::uint8_t byte);
std::string UpperCp437(std::string_view text);

// UTF-8 text of CP437 bytes. Bytes below 0x20 stay control characters
// here (TAB, CR, LF); displays use Cp437ToUnicode for their glyphs, and
// messages ShownCp437 (shown_text.h).
std::string Cp437ToUtf8(std::string_view cp437);

// Appends the UTF-8 encoding of one code point.
void AppendUtf8(std::string& out, char32_t ch);

// Decodes one code point from UTF-8 at text[pos]; advances pos. Returns
// nothing on a malformed or truncated sequence (pos then moves one byte).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos);

// CP437 bytes of a UTF-8 text; every character without a CP437 form
// (and every malformed byte) becomes `replacement`.
std::string Utf8ToCp437Lossy(std::string_view utf8, char replacement = '?');

// Where a strict conversion stopped: 1-based line and column (in
// characters) of the first character without a CP437 form.
struct Utf8Refusal {
  std::size_t Line;
  std::size_t Column;
  char32_t Character;
};

// CP437 bytes of a UTF-8 text, or the position of the first refused
// character. Line ends are kept as they are.
std::optional<Utf8Refusal> Utf8ToCp437Strict(std::string_view utf8, std::string& out);

}  // namespace dos
