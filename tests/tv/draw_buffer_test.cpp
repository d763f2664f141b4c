/*
 * Checks the one-row cell buffer that views draw into: writing text, fills and cells at an offset,
 * clipping at both ends, and the returned count of columns. Chars and Attrs turn the buffer into
 * two strings, so a whole row can be compared at once. The last test covers the helpers that read
 * the same tilde notation.
 */
#include "draw_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

std::string Chars(const TDrawBuffer& b) {
  std::string s;
  for (int i = 0; i < b.Width(); ++i) s.push_back(static_cast<char>(b[i].Ch));
  return s;
}

// One letter per cell: n for the normal attribute, h for the highlighted one, a dot for anything
// else, such as the 0x07 of an untouched cell.
std::string Attrs(const TDrawBuffer& b) {
  std::string s;
  for (int i = 0; i < b.Width(); ++i)
    s.push_back(b[i].Attr == 0x70 ? 'n' : b[i].Attr == 0x74 ? 'h' : '.');
  return s;
}

struct CStrCase {
  const char* Text;
  int Indent;
  const char* Chars;
  const char* Attrs;
  // Columns that landed in the buffer; tildes and clipped characters do not count.
  int Written;
};

TEST(DrawBufferTest, MoveCStrSwitchesAttributesAtTildesAndClips) {
  const CStrCase cases[] = {
      {"~A~lpha", 0, "Alpha   ", "hnnnn...", 5},
      {"S~t~yle", 1, " Style  ", ".nhnnn..", 5},
      {"~Alt-X~ Exit", 0, "Alt-X Ex", "hhhhhnnn", 8},
      {"Long text here", 3, "   Long ", "...nnnnn", 5},
      {"~x~", -1, "        ", "........", 0},
      {"ab", 7, "       a", ".......n", 1},
  };
  for (const auto& c : cases) {
    TDrawBuffer b(8);
    b.MoveChar(0, ' ', 0x07, 8);
    // The low byte, 0x70, is for plain text and the high byte, 0x74, for text between tildes.
    const int n = b.MoveCStr(c.Indent, c.Text, 0x7470);
    EXPECT_EQ(Chars(b), c.Chars) << c.Text;
    EXPECT_EQ(Attrs(b), c.Attrs) << c.Text;
    EXPECT_EQ(n, c.Written) << c.Text;
  }
}

TEST(DrawBufferTest, MoveCharZeroKeepsCharacterOrAttribute) {
  TDrawBuffer b(4);
  b.MoveStr(0, "abcd", 0x1F);
  b.MoveChar(1, 0, 0x70, 2);
  // Five cells are asked for at column 3 of 4, so one is written.
  b.MoveChar(3, 'z', 0, 5);
  EXPECT_EQ(Chars(b), "abcz");
  EXPECT_EQ(b[1].Attr, 0x70);
  EXPECT_EQ(b[2].Attr, 0x70);
  EXPECT_EQ(b[3].Attr, 0x1F);
  EXPECT_EQ(b[0].Attr, 0x1F);
}

TEST(DrawBufferTest, MoveStrKeepsCp437BytesAndCountsColumns) {
  TDrawBuffer b(5);
  // Six bytes from column 1 of a buffer of 5: four fit.
  EXPECT_EQ(b.MoveStr(1, "\xB0\xDB\x82\x10\x01\x02", 0x17), 4);
  EXPECT_EQ(b[1].Ch, 0xB0);
  EXPECT_EQ(b[3].Ch, 0x82);
  EXPECT_EQ(b[4].Ch, 0x10);
}

TEST(DrawBufferTest, MoveBufCopiesCellsClipped) {
  TScreenCell src[3] = {{'x', 1}, {'y', 2}, {'z', 3}};
  TDrawBuffer b(4);
  EXPECT_EQ(b.MoveBuf(2, src, 3), 2);
  EXPECT_EQ(b[2], (TScreenCell{'x', 1}));
  EXPECT_EQ(b[3], (TScreenCell{'y', 2}));
}

TEST(DrawBufferTest, CStrLenAndHotKey) {
  struct Case {
    const char* Text;
    int Len;
    char Hot;
  } cases[] = {
      {"~N~ewsletter", 10, 'N'}, {"S~t~yle of Newsletter", 19, 'T'},
      {"O~K~", 2, 'K'},          {"Cancel", 6, 0},
      {"~a~bc", 3, 'A'},         {"", 0, 0},
  };
  // The length leaves out the tildes, and the hot key comes back in upper case, or 0 without a
  // marked letter.
  for (const auto& c : cases) {
    EXPECT_EQ(CStrLen(c.Text), c.Len) << c.Text;
    EXPECT_EQ(HotKey(c.Text), c.Hot) << c.Text;
  }
}

}  // namespace
}  // namespace tv
