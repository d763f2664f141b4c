// Buttons and the text window, with their pixels written out by hand.
#include <gtest/gtest.h>

#include <string>

#include "glyph_check.h"
#include "rip_renderer.h"

namespace rip {
namespace {

// Plain button with a 3-pixel bevel: white light, dark grey shadow, light
// grey face, yellow corners, blue label.
const std::string BevelStyle = "!|1B00000200LC0301000F080700000F0E000000\r\n";

TEST(Button, BevelSurroundsTheFaceInItsColours) {
  // Face (20,20)-(39,29): the corner the command gives, (40,30), lies just
  // outside a button sized by its command.
  const TRipImage image = RenderRip("!|*\r\n" + BevelStyle + "!|1U0K0K140U0000<>\r\n");
  EXPECT_EQ(image.At(30, 25), 7);  // face
  EXPECT_EQ(image.At(20, 20), 7);
  EXPECT_EQ(image.At(39, 29), 7);
  EXPECT_EQ(image.At(40, 30), 8);
  EXPECT_EQ(image.At(30, 17), 15);  // top bevel, 3 rows above
  EXPECT_EQ(image.At(30, 19), 15);
  EXPECT_EQ(image.At(17, 25), 15);  // left
  EXPECT_EQ(image.At(30, 30), 8);   // bottom
  EXPECT_EQ(image.At(30, 32), 8);
  EXPECT_EQ(image.At(42, 25), 8);  // right
  // The corners where light meets shadow: split by a diagonal in the
  // corner colour.
  EXPECT_EQ(image.At(40, 19), 14);  // top right
  EXPECT_EQ(image.At(41, 18), 14);
  EXPECT_EQ(image.At(42, 17), 14);
  EXPECT_EQ(image.At(40, 17), 15);
  EXPECT_EQ(image.At(42, 19), 8);
  EXPECT_EQ(image.At(19, 30), 14);  // bottom left
  EXPECT_EQ(image.At(17, 32), 14);
  EXPECT_EQ(image.At(17, 30), 15);
  EXPECT_EQ(image.At(19, 32), 8);
  EXPECT_EQ(image.At(17, 17), 15);  // top left: light
  EXPECT_EQ(image.At(42, 32), 8);   // bottom right: shadow
  EXPECT_EQ(image.At(16, 25), 0);   // nothing outside
  EXPECT_EQ(image.At(30, 33), 0);
  EXPECT_EQ(image.At(43, 25), 0);
}

TEST(Button, RecessAndChisel) {
  // Plain, recessed, chiseled, no bevel: face (100,100)-(159,121), 22 high,
  // so the groove is 3 in and 2 down.
  const std::string style = "!|1B000002007S03010E0F080700000F0D000000\r\n";
  const TRipImage image = RenderRip("!|*|S010B|B0000HR9P\r\n" + style + "!|1U2S2S4G3E0000<>\r\n");
  EXPECT_EQ(image.At(99, 110), 0);  // black outline one pixel out
  EXPECT_EQ(image.At(130, 122), 0);
  EXPECT_EQ(image.At(98, 110), 8);  // rim: dark upper left
  EXPECT_EQ(image.At(130, 98), 8);
  EXPECT_EQ(image.At(161, 110), 15);  // bright lower right
  EXPECT_EQ(image.At(130, 123), 15);
  EXPECT_EQ(image.At(161, 98), 13);  // corners in the corner colour
  EXPECT_EQ(image.At(98, 123), 13);
  EXPECT_EQ(image.At(97, 110), 11);  // the background beyond
  EXPECT_EQ(image.At(103, 110), 8);  // groove: shadow line, light below it
  EXPECT_EQ(image.At(104, 110), 15);
  EXPECT_EQ(image.At(130, 102), 8);
  EXPECT_EQ(image.At(130, 103), 15);
  EXPECT_EQ(image.At(102, 110), 7);  // face outside the groove
}

TEST(Button, LabelIsCentredInTheFace) {
  // "A" in the 8x8 font, blue, on a face (20,20)-(58,38), 39x19: the glyph
  // cell starts at x 20 + (39 - 8) / 2 = 35 and y 20 + (19 - 7) / 2 = 26.
  const TRipImage image = RenderRip("!|*|Y00000100\r\n" + BevelStyle + "!|1U0K0K1N130000<>A<>\r\n");
  // Row 0 of "A" is 0x38: columns 2 to 4 set.
  EXPECT_EQ(image.At(35 + 2, 26), 1);
  EXPECT_EQ(image.At(35 + 4, 26), 1);
  EXPECT_EQ(image.At(35 + 1, 26), 7);
  EXPECT_EQ(image.At(35 + 2, 25), 7);
}

TEST(Button, MouseButtonsAndRegionsDrawNothingButAreKept) {
  TRipRenderer renderer;
  for (const TRipCommand& c :
       {TRipCommand{TRipCommand::Kind::Command, "1M", {0, 10, 10, 50, 50, 1, 0, 0}, "HELLO^M"}})
    renderer.Execute(c);
  for (std::uint8_t p : renderer.Image().Pixels) ASSERT_EQ(p, 0);
  ASSERT_EQ(renderer.MouseFields().size(), 1u);
  EXPECT_EQ(renderer.MouseFields()[0].HostCommand, "HELLO^M");
  EXPECT_EQ(renderer.MouseFields()[0].Area, (TRect{10, 10, 50, 50}));
  renderer.Execute({TRipCommand::Kind::Command, "1K", {}, ""});
  EXPECT_TRUE(renderer.MouseFields().empty());
  // Commands without their numbers are refused, not read past their end.
  renderer.Execute({TRipCommand::Kind::Command, "L", {1, 2}, ""});
  renderer.Execute({TRipCommand::Kind::Command, "p", {3, 0, 0}, ""});
  for (std::uint8_t p : renderer.Image().Pixels) ASSERT_EQ(p, 0);
}

TEST(TextWindow, RawLinesAreWrittenInCells) {
  // "B" (FC 66 66 7C 66 66 FC 00) at the home cell, white before any colour code.
  const TRipImage image = RenderRip("B\r\n");
  ExpectGlyph(image, 0, 0, {0xFC, 0x66, 0x66, 0x7C, 0x66, 0x66, 0xFC, 0x00}, 15);
}

TEST(TextWindow, ScrollsWhenFullAndWraps) {
  // A window of 2 columns and 2 rows at cell (1,1): "A", "B", "C" on
  // three lines leave "B" on top and "C" below.
  const TRipImage image = RenderRip("!|w0101020210\r\nA\r\nB\r\nC");
  // Column 0 of rows 0..2 of "B" is set (FC, 66, 66: 1, 0, 0); of "C" (3C, 66, C0) 0, 0, 1.
  EXPECT_EQ(image.At(8, 8), 15);
  EXPECT_EQ(image.At(8, 9), 0);
  EXPECT_EQ(image.At(8, 16), 0);
  EXPECT_EQ(image.At(8, 18), 15);
  // Wrapping: a third character of a line goes to the next row.
  const TRipImage wrapped = RenderRip("!|w0000010110\r\nxxB");
  EXPECT_EQ(wrapped.At(0, 8), 15);
  // Without wrapping it is cut.
  const TRipImage cut = RenderRip("!|w0000010100\r\nxxB");
  EXPECT_EQ(cut.At(0, 8), 0);
}

TEST(TextWindow, SevenPixelCellsAndCodesShownRaw) {
  // Size 1: 7x8 cells; "@0C@" is four glyphs, the fifth starts at x 28.
  const TRipImage image = RenderRip("!|w00000A0A11\r\n@0C@B");
  EXPECT_EQ(image.At(28, 0), 15);  // "B" row 0, column 0
  EXPECT_EQ(image.At(27, 0), 0);
  // A hidden window takes no text.
  const TRipImage hidden = RenderRip("!|w0000000010\r\nB");
  EXPECT_EQ(hidden.At(0, 0), 0);
}

TEST(TextWindow, EraseClearsOnlyTheWindowAndHomes) {
  // A white screen, a window of cells (1,1)-(2,2): erased to colour 0,
  // then "B" at its home cell (8,8).
  const TRipImage image = RenderRip("!|S010F|B0000HR9P|w0101020210|e\r\nB");
  EXPECT_EQ(image.At(8, 8), 15);
  EXPECT_EQ(image.At(9, 8), 15);
  EXPECT_EQ(image.At(23, 23), 0);
  EXPECT_EQ(image.At(7, 8), 15);
  EXPECT_EQ(image.At(24, 24), 15);
}

TEST(TextWindow, GotoAndEraseToEndOfLine) {
  const TRipImage image = RenderRip("!|g0502\r\nB\r\n!|g0000\r\nBBBB\r\n!|g0100|>\r\n");
  EXPECT_EQ(image.At(40, 16), 15);  // "B" at column 5, row 2
  EXPECT_EQ(image.At(0, 0), 15);    // the first "B" of row 0 is kept
  EXPECT_EQ(image.At(8, 0), 0);     // the rest is erased
  EXPECT_EQ(image.At(24, 0), 0);
}

}  // namespace
}  // namespace rip
