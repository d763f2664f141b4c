/*
 * Checks how text that may hold control bytes is made visible: ShownText takes UTF-8, ShownCp437
 * takes code page bytes, and both return UTF-8 with controls drawn as glyphs. Tables of cases go
 * through ExpectShown.
 */
#include "shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
  const char* What;
  std::string In;
  std::string Shown;
};

// Takes the function under test as a pointer, so both tables share one check; PrintToString keeps
// control bytes readable in a failure message.
void ExpectShown(std::string (*shown)(std::string_view), const ShownCase& c) {
  EXPECT_EQ(shown(c.In), c.Shown) << c.What << ": " << testing::PrintToString(c.In);
}

TEST(ShownText, ControlsOfUtf8TextShowAsGlyphs) {
  // A well-formed C1 character gives one replacement mark for its two bytes, while a surrogate
  // gives one for each of its three.
  const ShownCase cases[] = {
      {"plain name", "/bbs/news/NEWSLTR.BBS", "/bbs/news/NEWSLTR.BBS"},
      {"box characters and accents", "╔═╗ Café │ ü", "╔═╗ Café │ ü"},
      {"escape", "a\x1bz", "a←z"},
      {"bell", "ring\x07", "ring•"},
      {"CSI clearing the screen", "\x1b[2J\x1b[H", "←[2J←[H"},
      {"OSC window title", "\x1b]0;owned\x07", "←]0;owned•"},
      {"OSC 52 clipboard", "\x1b]52;c;aGVsbG8=\x07", "←]52;c;aGVsbG8=•"},
      {"string terminator", "\x1b\\", "←\\"},
      {"line ends and tab", "a\r\nb\tc", "a♪◙b○c"},
      {"NUL shows blank, as on the screen", std::string("a\0b", 3), "a b"},
      {"DEL", "x\x7f", "x⌂"},
      {"C1 CSI in UTF-8", "\u009b2J", "�2J"},
      {"C1 OSC and ST in UTF-8", "\u009d0;t\u009c", "�0;t�"},
      {"lone C1 byte, not UTF-8", "\x9bK", "�K"},
      {"truncated sequence", "caf\xc3", "caf�"},
      {"Latin-1 name", "caf\xe9.txt", "caf�.txt"},
      {"over-long escape", "\xc0\x9b[2J", "��[2J"},
      {"surrogate", "\xed\xa0\x80", "���"},
  };
  for (const ShownCase& c : cases) ExpectShown(dos::ShownText, c);
}

TEST(ShownText, Cp437BytesShowAsTheScreenShowsThem) {
  // Byte 0x9B is a printable character here, whereas the UTF-8 table replaces it.
  const ShownCase cases[] = {
      {"DOS name with box characters", "C:\\BBS\\\xc9\xcd\xbb.TXT", "C:\\BBS\\╔═╗.TXT"},
      {"OSC 52 in an output path", "C:\\\x1b]52;c;aGVsbG8=\x07\\NEWSLTR.BBS",
       "C:\\←]52;c;aGVsbG8=•\\NEWSLTR.BBS"},
      {"smiley and arrows", "\x01\x02\x18\x19", "☺☻↑↓"},
      {"0x9B is a cent sign, not CSI", "\x9bK", "¢K"},
      {"DEL", "\x7f", "⌂"},
  };
  for (const ShownCase& c : cases) ExpectShown(dos::ShownCp437, c);
}

}  // namespace
