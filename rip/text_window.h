#pragma once
// The text window of a RIP screen: lines that are no RIPscrip commands are
// written into it in character cells, with wrapping and scrolling, and the
// ANSI sequences that boards mix in act as on a RIP terminal: colours,
// cursor moves, erasing. Carriage return, line feed, backspace and tab are
// the only other controls; board codes such as "@0E@" show as they are.
#include <string>
#include <string_view>
#include <vector>

#include "rip_fonts.h"
#include "rip_image.h"

namespace rip {

class TTextWindow {
 public:
  // The whole screen in 8x8 cells, wrapping, cursor home, colours as at
  // the start: white text (before any colour code) on black.
  void Reset();
  // Columns x0..x1 and rows y0..y1 in cells of the given size (0 8x8,
  // 1 7x8, 2 8x14, 3 7x14, 4 16x14); all zeros hide the window. The
  // cursor goes home unless only `wrap` differs from the current window.
  void Define(int x0, int y0, int x1, int y1, bool wrap, int size);
  // The terminal's fonts for the cells, which outlive the window; none:
  // the built-in ones.
  void UseFonts(const TRipFonts* fonts) { Fonts = fonts; }
  bool Visible() const { return Showing; }

  void GotoXY(int column, int row);
  void Home();
  // Clears the window to colour 0 and homes the cursor.
  void Erase(TRipImage& image);
  // Clears from the cursor to the end of its line.
  void EraseToEndOfLine(TRipImage& image);
  void Write(std::string_view bytes, TRipImage& image);

  int Column() const { return CursorColumn; }
  int Row() const { return CursorRow; }
  int Foreground() const { return (Bright ? 8 : 0) | TextColour; }

 private:
  int Columns() const { return X1 - X0 + 1; }
  int Rows() const { return Y1 - Y0 + 1; }
  void ClearCells(TRipImage& image, int column0, int row0, int column1, int row1, int colour);
  void DrawGlyph(TRipImage& image, unsigned char c);
  void LineFeed(TRipImage& image);
  void Scroll(TRipImage& image);
  void PutCharacter(TRipImage& image, unsigned char c);
  // ANSI: one byte of an escape sequence, and a whole control sequence.
  void TakeEscapeByte(TRipImage& image, unsigned char c);
  void RunSequence(TRipImage& image, char final, const std::vector<int>& params);
  void SetRendition(const std::vector<int>& params);
  void MoveCursor(char final, int count);
  void EraseInDisplay(TRipImage& image, int how);
  void EraseInLine(TRipImage& image, int how);

  const TRipFonts* Fonts = nullptr;
  bool Showing = true;
  int X0 = 0, Y0 = 0, X1 = 79, Y1 = 42;
  bool Wrap = true;
  int Size = 0;
  int CellWidth = 8, CellHeight = 8;
  int CursorColumn = 0, CursorRow = 0;  // relative to the window
  int SavedColumn = 0, SavedRow = 0;
  // Colours: the colour of the text (PC order; white until a code sets
  // one of 0..7), whether bold or blink brightens it, the cell background.
  int TextColour = 15;
  bool Bright = false;
  int CellBackground = 0;
  // An escape sequence being read: none, after ESC, after ESC "[".
  enum class Escape { None, Started, Control } EscapeState = Escape::None;
  std::string Sequence;  // the parameter bytes read so far
};

}  // namespace rip
