/*
 * Converts text between code page 437 bytes and Unicode, with UTF-8 as the outer form. Going to
 * Unicode is an index into one table; going back is a binary search in a sorted list made from
 * that table and a few look-alikes. The UTF-8 functions work one code point at a time and pass
 * each through these lookups, the lossy one putting a replacement where the strict one stops.
 * Bytes below 0x20 are control characters in text but glyphs in the table, so both directions
 * treat them apart.
 */
#include "cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace dos {

namespace {

// What each byte shows on a PC text screen. 0x00 shows blank.
constexpr std::array<char16_t, 256> Table = {
    u'\u0020', u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC',
    u' ',      u'!',      u'"',      u'#',      u'$',      u'%',      u'&',      u'\'',
    u'(',      u')',      u'*',      u'+',      u',',      u'-',      u'.',      u'/',
    u'0',      u'1',      u'2',      u'3',      u'4',      u'5',      u'6',      u'7',
    u'8',      u'9',      u':',      u';',      u'<',      u'=',      u'>',      u'?',
    u'@',      u'A',      u'B',      u'C',      u'D',      u'E',      u'F',      u'G',
    u'H',      u'I',      u'J',      u'K',      u'L',      u'M',      u'N',      u'O',
    u'P',      u'Q',      u'R',      u'S',      u'T',      u'U',      u'V',      u'W',
    u'X',      u'Y',      u'Z',      u'[',      u'\\',     u']',      u'^',      u'_',
    u'`',      u'a',      u'b',      u'c',      u'd',      u'e',      u'f',      u'g',
    u'h',      u'i',      u'j',      u'k',      u'l',      u'm',      u'n',      u'o',
    u'p',      u'q',      u'r',      u's',      u't',      u'u',      u'v',      u'w',
    u'x',      u'y',      u'z',      u'{',      u'|',      u'}',      u'~',      u'\u2302',
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0',
};

// Look-alikes people type for the Greek and mathematical glyphs.
constexpr std::pair<char16_t, std::uint8_t> Aliases[] = {
    {u'\u03B2', 0xE1},  // beta for sharp s
    {u'\u03BC', 0xE6},  // Greek mu for micro sign
    {u'\u2126', 0xEA},  // ohm sign
    {u'\u2211', 0xE4},  // n-ary summation
    {u'\u2208', 0xEE},  // element of
    {u'\u2205', 0xED},  // empty set
    {u'\u03D5', 0xED},  // phi symbol
};

// The table turned round: pairs of character and byte, sorted by character and then byte. The
// array size must match what the constructor fills in, 224 table bytes and the aliases, since an
// entry left over would stand as a false pair of zeros.
struct Reverse {
  std::array<std::pair<char32_t, std::uint8_t>, 256 - 32 + std::size(Aliases)> Entries{};
  Reverse() {
    std::size_t n = 0;
    for (int b = 0x20; b < 0x100; ++b) Entries[n++] = {Table[b], static_cast<std::uint8_t>(b)};
    for (const auto& a : Aliases) Entries[n++] = {a.first, a.second};
    std::sort(Entries.begin(), Entries.end());
  }
};

const Reverse& ReverseTable() {
  // Built and sorted at the first call, then shared; the language makes this initialization happen
  // once even with several threads.
  static const Reverse table;
  return table;
}

// Finds the control byte whose glyph is ch, so U+2665 gives 0x03. Byte 0 is left out because its
// table entry is the plain space.
std::optional<std::uint8_t> GlyphToControl(char32_t ch) {
  for (int b = 0x01; b < 0x20; ++b)
    if (Table[b] == ch) return static_cast<std::uint8_t>(b);
  return std::nullopt;
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t byte) { return Table[byte]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t ch) {
  // ASCII, control characters and 0x7F included, keeps its own value and never reaches the table.
  // The glyph U+2302 also ends at 0x7F, through the search below.
  if (ch < 0x80) return static_cast<std::uint8_t>(ch);
  const auto& entries = ReverseTable().Entries;
  // With 0 as the byte, the probe sorts no later than any pair of the same character, so the
  // search lands on that character's entry if there is one.
  auto it =
      std::lower_bound(entries.begin(), entries.end(), std::pair<char32_t, std::uint8_t>{ch, 0});
  if (it != entries.end() && it->first == ch) return it->second;
  return GlyphToControl(ch);
}

// Maps a letter when its capital has a byte of its own: 0x82 becomes 0x90, while 0x85 (a grave)
// has no capital in the table and stays. One byte always gives one byte, so the string form keeps
// length and positions.
std::uint8_t UpperCp437(std::uint8_t byte) {
  if (byte >= 'a' && byte <= 'z') return static_cast<std::uint8_t>(byte - 'a' + 'A');
  switch (byte) {
    case 0x81: return 0x9A;  // u umlaut
    case 0x82: return 0x90;  // e acute
    case 0x84: return 0x8E;  // a umlaut
    case 0x86: return 0x8F;  // a ring
    case 0x87: return 0x80;  // c cedilla
    case 0x91: return 0x92;  // ae
    case 0x94: return 0x99;  // o umlaut
    case 0xA4: return 0xA5;  // n tilde
    default: return byte;
  }
}

std::string UpperCp437(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(UpperCp437(static_cast<std::uint8_t>(c)));
  return out;
}

// The lead byte tells the length, and each further byte carries six bits: U+2592 gives E2 96 92.
// The caller must pass a valid code point, as surrogates and values above U+10FFFF are not checked
// here.
void AppendUtf8(std::string& out, char32_t ch) {
  auto put = [&out](unsigned v) { out.push_back(static_cast<char>(v)); };
  const auto c = static_cast<unsigned>(ch);
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

std::string Cp437ToUtf8(std::string_view cp437) {
  std::string out;
  // A lower bound, since bytes from 0x7F up grow to two or three bytes each.
  out.reserve(cp437.size());
  for (char c : cp437) {
    const auto b = static_cast<std::uint8_t>(c);
    // Text keeps its control characters (TAB, CR, LF); only displays want glyphs.
    if (b < 0x20)
      out.push_back(c);
    else
      AppendUtf8(out, Table[b]);
  }
  return out;
}

std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& pos) {
  // At the end pos stays where it is, so a caller has to test pos against the size and not wait
  // for an empty result, which also means a malformed byte.
  if (pos >= text.size()) return std::nullopt;
  const auto lead = static_cast<std::uint8_t>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length;
  char32_t ch;
  // The smallest code point that needs this length; anything below it is an overlong form, such as
  // C0 80 for U+0000, and is refused after decoding.
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    ch = lead & 0x1Fu;
    minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    ch = lead & 0x0Fu;
    minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    ch = lead & 0x07u;
    minimum = 0x10000;
  } else {
    // A continuation byte without a lead, or a lead of F8 and above.
    ++pos;
    return std::nullopt;
  }
  if (text.size() - pos < length) {
    ++pos;
    return std::nullopt;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<std::uint8_t>(text[pos + i]);
    if ((b & 0xC0) != 0x80) {
      // Steps over the lead alone, so that the bytes after it are decoded afresh: E2 41 42 gives
      // one failure and then A and B.
      ++pos;
      return std::nullopt;
    }
    // Each byte adds six bits at the low end: E2 82 AC goes from 2 to 0x82 to 0x20AC.
    ch = (ch << 6) | (b & 0x3Fu);
  }
  if (ch < minimum || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += length;
  return ch;
}

std::string Utf8ToCp437Lossy(std::string_view utf8, char replacement) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // Moves pos by at least one byte even on failure, which ends the loop. A cut-off E2 82 at the
    // end of the text gives two replacements, one for each byte.
    auto ch = DecodeUtf8(utf8, pos);
    std::optional<std::uint8_t> b = ch ? UnicodeToCp437(*ch) : std::nullopt;
    out.push_back(b ? static_cast<char>(*b) : replacement);
  }
  return out;
}

std::optional<Utf8Refusal> Utf8ToCp437Strict(std::string_view utf8, std::string& out) {
  out.clear();
  out.reserve(utf8.size());
  std::size_t pos = 0;
  std::size_t line = 1;
  std::size_t column = 1;
  while (pos < utf8.size()) {
    auto ch = DecodeUtf8(utf8, pos);
    std::optional<std::uint8_t> b = ch ? UnicodeToCp437(*ch) : std::nullopt;
    // A malformed byte has no character to report, so U+FFFD stands for it.
    if (!b) return Utf8Refusal{line, column, ch ? *ch : U'\uFFFD'};
    out.push_back(static_cast<char>(*b));
    if (*b == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return std::nullopt;
}

}  // namespace dos
