/*
 * Checks the conversions between code page 437, Unicode and UTF-8. The byte table is tested first,
 * in both directions and against glibc, then the UTF-8 decoder and encoder, and then the string
 * conversions that deal with characters the code page lacks: a lossy one that substitutes, a
 * strict one that reports the position, and one that gives a plain spelling. Bytes below 0x20 have
 * two readings, as control characters and as glyphs, and several tests fix which one applies.
 */
#include "cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <set>

namespace {

struct GlyphCase {
  std::uint8_t Byte;
  char32_t Unicode;
};

TEST(Cp437, KnownGlyphs) {
  const GlyphCase cases[] = {
      {0x01, U'\u263A'}, {0x03, U'\u2665'}, {0x0D, U'\u266A'}, {0x10, U'\u25BA'}, {0x1E, U'\u25B2'},
      {0x1F, U'\u25BC'}, {0x41, U'A'},      {0x7F, U'\u2302'}, {0x80, U'\u00C7'}, {0x9E, U'\u20A7'},
      {0xB0, U'\u2591'}, {0xB3, U'\u2502'}, {0xC4, U'\u2500'}, {0xC9, U'\u2554'}, {0xCD, U'\u2550'},
      {0xDB, U'\u2588'}, {0xE1, U'\u00DF'}, {0xE3, U'\u03C0'}, {0xF9, U'\u2219'}, {0xFE, U'\u25A0'},
      {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dos::Cp437ToUnicode(c.Byte), c.Unicode) << "byte " << int(c.Byte);
    EXPECT_EQ(dos::UnicodeToCp437(c.Unicode), c.Byte) << "byte " << int(c.Byte);
  }
}

TEST(Cp437, EveryPrintableByteRoundTripsAndIsDistinct) {
  // insert reports false for a character already present, so two bytes that share one character
  // fail here. Byte 0 is left out.
  std::set<char32_t> seen;
  for (int b = 0x01; b < 0x100; ++b) {
    const char32_t u = dos::Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(seen.insert(u).second) << "byte " << b << " shares its character";
    if (b >= 0x20) {
      EXPECT_EQ(dos::UnicodeToCp437(u), b) << "byte " << b;
    }
  }
}

// The whole printable table against glibc's own CP437 conversion, an
// independent reader of the code page.
TEST(Cp437, PrintableTableMatchesGlibc) {
  // Naming the little-endian form keeps glibc from writing a byte-order mark first, which would
  // fill the four bytes of out before the character.
  iconv_t cd = iconv_open("UTF-32LE", "CP437");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "glibc has no CP437 converter";
  for (int b = 0x20; b <= 0xFF; ++b) {
    char in = static_cast<char>(b);
    unsigned char out[4] = {};
    // iconv moves both pointers and lowers both counts, so all four are set anew for each byte.
    char* inPtr = &in;
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), static_cast<std::size_t>(-1))
        << "byte " << b;
    // The lowest byte comes first: 0xC9 arrives as 54 25 00 00 and becomes 0x2554. The top byte is
    // widened before its shift so that it can't run into the sign bit of an int.
    char32_t glibc = out[0] | out[1] << 8 | out[2] << 16 | char32_t(out[3]) << 24;
    // glibc keeps 0x7F as DEL; the screen shows the code page's glyph there.
    if (b == 0x7F) glibc = U'\u2302';
    EXPECT_EQ(dos::Cp437ToUnicode(static_cast<std::uint8_t>(b)), glibc) << "byte " << b;
    EXPECT_EQ(dos::UnicodeToCp437(glibc), b) << "byte " << b;
  }
  iconv_close(cd);
}

TEST(Cp437, ControlCharactersMapToThemselves) {
  // Going from Unicode, a control character and its glyph lead to the same byte: U+0001 and U+263A
  // both give 0x01. Going from the byte, KnownGlyphs expects the glyph.
  for (char32_t c = 0; c < 0x20; ++c)
    EXPECT_EQ(dos::UnicodeToCp437(c), static_cast<std::uint8_t>(c));
  // Their glyphs come back to the same bytes.
  EXPECT_EQ(dos::UnicodeToCp437(U'\u263A'), 0x01);
  EXPECT_EQ(dos::UnicodeToCp437(U'\u25BC'), 0x1F);
}

TEST(Cp437, CharactersWithoutFormAreRefused) {
  // A refused character gives a result that tests false; no substitute is put in at this level.
  for (char32_t c : {U'\u20AC', U'\u4E2D', U'\U0001F600', U'\u0100'})
    EXPECT_FALSE(dos::UnicodeToCp437(c));
}

TEST(Cp437, Utf8OfBytesKeepsLineControls) {
  // CR, LF and tab pass through as controls here, although Cp437ToUnicode alone turns 0x0D into
  // U+266A.
  EXPECT_EQ(dos::Cp437ToUtf8("A\xC9\xCD\r\n\t"), "A\u2554\u2550\r\n\t");
}

struct DecodeCase {
  std::string Text;
  std::optional<char32_t> Expected;
  // Where the position must stand after the call, which starts at 0.
  std::size_t NextPos;
};

TEST(Cp437, DecodeUtf8) {
  // Malformed input moves the position by exactly one byte, however many bytes the sequence
  // claimed: E2 95 stops at 1, not 2. A caller looping over text therefore always advances and
  // takes up again at the very next byte.
  const DecodeCase cases[] = {
      {"A", U'A', 1},
      {"\xC3\xA9", U'\u00E9', 2},
      {"\xE2\x95\x94", U'\u2554', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\xC3", std::nullopt, 1},              // truncated
      {"\xE2\x95", std::nullopt, 1},          // truncated
      {"\x80", std::nullopt, 1},              // stray continuation
      {"\xC0\xAF", std::nullopt, 1},          // overlong
      {"\xED\xA0\x80", std::nullopt, 1},      // surrogate
      {"\xF4\x90\x80\x80", std::nullopt, 1},  // beyond U+10FFFF
      {"\xFF", std::nullopt, 1},
  };
  for (const auto& c : cases) {
    std::size_t pos = 0;
    EXPECT_EQ(dos::DecodeUtf8(c.Text, pos), c.Expected) << testing::PrintToString(c.Text);
    EXPECT_EQ(pos, c.NextPos) << testing::PrintToString(c.Text);
  }
}

TEST(Cp437, AppendUtf8EncodesEachLength) {
  std::string out;
  // The four characters take 1, 2, 3 and 4 bytes, and each call adds to what out already holds.
  for (char32_t c : {U'a', U'\u00E9', U'\u2554', U'\U0001F600'}) dos::AppendUtf8(out, c);
  EXPECT_EQ(out, "a\xC3\xA9\xE2\x95\x94\xF0\x9F\x98\x80");
}

TEST(Cp437, LossyConversion) {
  // The three bytes of the euro sign become one question mark, and the stray FF becomes another.
  // The second is written \x3F because two question marks followed by an exclamation mark would
  // form a trigraph.
  EXPECT_EQ(dos::Utf8ToCp437Lossy("caf\xC3\xA9 \xE2\x82\xAC\xFF!"), "caf\x82 ?\x3F!");
  EXPECT_EQ(dos::Utf8ToCp437Lossy("\xE2\x82\xAC", '_'), "_");
}

TEST(Cp437, StrictConversionNamesFirstRefusal) {
  std::string out;
  // A false result means that nothing was refused; out then holds the whole converted text, line
  // ends included.
  EXPECT_FALSE(dos::Utf8ToCp437Strict("ab\r\n\xE2\x95\x90x", out));
  EXPECT_EQ(out, "ab\r\n\xCDx");

  // Lines and columns count from 1, and columns count characters, not bytes: t, w and é are
  // columns 1 to 3, so the euro sign is column 4 although it starts at the fifth byte of its line.
  auto refusal = dos::Utf8ToCp437Strict("one\ntw\xC3\xA9\xE2\x82\xAC", out);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Line, 2u);
  EXPECT_EQ(refusal->Column, 4u);
  EXPECT_EQ(refusal->Character, U'\u20AC');

  // A byte that is not UTF-8 is refused as well and takes up one column.
  refusal = dos::Utf8ToCp437Strict("x\xFFy", out);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Column, 2u);
}

TEST(Cp437, UpperCase) {
  // Accented letters have scattered capitals, so no fixed offset works: 0x82 goes to 0x90, but
  // 0x81 to 0x9A.
  EXPECT_EQ(dos::UpperCp437(std::string_view("newsltr.bbs \x82\x87\x81\xA4")),
            "NEWSLTR.BBS \x90\x80\x9A\xA5");
  // Sharp s, a box-drawing byte and the brace right after z have no capital and stay.
  EXPECT_EQ(dos::UpperCp437(std::string_view("\xE1\xC9{")), "\xE1\xC9{");
}

}  // namespace

// A character's own byte wins over a spelling, and an empty text means that there is neither.
// Bytes that double as controls don't count as a character's own, which is why the bullet becomes
// the letter o and U+263A becomes nothing.
TEST(Cp437, TextOfACharacterIsItsByteOrItsPlainForm) {
  struct Case {
    char32_t Character;
    std::string Text;
  };
  const Case cases[] = {
      {U'a', "a"},         {U'\u00E9', "\x82"},  // é has its own byte
      {U'\u00A0', "\xFF"},                       // so has the non-breaking space
      {U'\u201C', "\""},                         // “
      {U'\u201D', "\""},                         // ”
      {U'\u2018', "'"},                          // ‘
      {U'\u2019', "'"},                          // ’
      {U'\u2013', "-"},                          // –
      {U'\u2014', "--"},                         // —
      {U'\u2026', "..."},                        // …
      {U'\u2022', "o"},                          // • is only the glyph of a control byte
      {U'\u20AC', "EUR"},                        // €
      {U'\u4E2D', ""},                           // 中 has neither
      {U'\U0001F600', ""},                       // nor has an emoji
      {U'\u263A', ""},                           // ☺ stands for a control byte
      {U'\t', ""},                               // control characters are no text
      {U'\u007F', ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos::Cp437TextOf(c.Character), c.Text) << "U+" << std::hex << unsigned(c.Character);
}
