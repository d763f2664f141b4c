#pragma once
// The bytes of one frame: what differs between what the terminal shows
// and the screen the program composed, with the shortest cursor motions
// and attribute changes. Pure; the backend only writes the result.
#include <array>
#include <string>

#include "backend.h"
#include "cell_output.h"

namespace tv {

// What the terminal understands, taken once from terminfo.
struct TOutputProfile {
  int Colors = 0;                      // < 8: no colour sequences
  std::array<std::string, 256> Glyph;  // the bytes that show each CP437 byte
  // With automatic margins but no delayed wrap, the bottom right cell
  // would scroll the screen: it is left alone.
  bool LastCellScrolls = false;
  // Monochrome attributes (terminfo, padding removed); empty when absent.
  std::string ResetAttrs, Bold, Reverse, Underline;
  // Cursor visibility; empty when absent.
  std::string HideCursor, ShowCursor, VeryVisibleCursor;
  // Cursor shape (DECSCUSR and the like); empty when it cannot be set.
  // The underline is for a command interpreter run from the program.
  std::string BlockShape, NormalShape, UnderlineShape;
  // Saving and restoring the cursor's place together with the current
  // attributes (ESC 7, ESC 8); empty where the terminal's save and restore
  // are other sequences, which may keep the place only.
  std::string SaveCursor, RestoreCursor;
  // Scrolling regions (ESC [ top ; bottom r), line feed at a region's
  // bottom and reverse index (ESC M) at its top scroll it.
  bool ScrollRegions = false;
  // Erasing fills with the current background colour (bce).
  bool BackColorErase = false;
  // The ANSI forms of repeating the character just written (CSI n b),
  // erasing characters from the cursor (CSI n X) and to the end of the
  // line (CSI K), where terminfo has them in these forms. The erases are
  // used only where they fill with the colour asked for (bce).
  bool RepeatChar = false;
  bool EraseChars = false;
  bool EraseLine = false;
};

// The glyph table: UTF-8 of each CP437 byte, or its ASCII stand-in where
// the locale is not UTF-8 or draws the character other than one column wide.
std::array<std::string, 256> MakeGlyphTable(bool utf8, int (*columns)(char32_t));

// What the terminal shows, as far as we know it.
struct TShownScreen {
  TScreenBuffer Cells;
  bool CellsKnown = false;
  int CursorX = -1;  // -1: unknown (after a reset or a write into the last column)
  int CursorY = -1;
  bool LookKnown = false;
  TCellLook Look;
  int Visibility = -1;  // 0 hidden, 1 normal, 2 very visible; -1 unknown
  int Shape = -1;       // 0 the user's, 1 block; -1 unknown

  // After a resize, a resumption or anything else that may have touched
  // the terminal: the next frame sends everything.
  void Forget();
};

// The bytes that bring a width x height terminal showing `shown` to
// `screen` (blank beyond its edges) with `cursor`; `shown` is updated.
// Of the orders it knows, the encoder sends the one that costs least,
// counting the attribute change the next character typed at the cursor
// would need.
std::string EncodeFrame(TShownScreen& shown, const TScreenBuffer& screen,
                        const TCursorState& cursor, int width, int height,
                        const TOutputProfile& profile);

// The shortest sequence that moves the cursor from (fromX, fromY) to
// (toX, toY), 0-based; an absolute move when the start is unknown (-1).
std::string CursorMotion(int fromX, int fromY, int toX, int toY);

// The attribute sequence from `from` (nullptr: unknown) to `to`.
std::string AttributeChange(const TCellLook* from, const TCellLook& to,
                            const TOutputProfile& profile);

}  // namespace tv
