#pragma once
// The text window of a RIP screen: lines that are no RIPscrip commands are
// written into it in character cells, light grey on the background, with
// wrapping and scrolling. Nothing is interpreted but carriage return, line
// feed, backspace and tab: ANSI sequences and BBS codes show as they are.
#include <string_view>

#include "rip_image.h"

namespace rip {

class TTextWindow {
 public:
  static constexpr int kTextColour = 7;

  // The whole screen in 8x8 cells, wrapping, cursor home.
  void Reset();
  // Columns x0..x1 and rows y0..y1 in cells of the given size (0 8x8,
  // 1 7x8, 2 8x14, 3 7x14, 4 16x14); all zeros hide the window. The
  // cursor goes home unless only `wrap` differs from the current window.
  void Define(int x0, int y0, int x1, int y1, bool wrap, int size);
  bool Visible() const { return visible_; }

  void GotoXY(int column, int row);
  void Home();
  // Clears the window to colour 0 and homes the cursor.
  void Erase(TRipImage& image);
  // Clears from the cursor to the end of its line.
  void EraseToEndOfLine(TRipImage& image);
  void Write(std::string_view bytes, TRipImage& image);

  int Column() const { return column_; }
  int Row() const { return row_; }

 private:
  int Columns() const { return x1_ - x0_ + 1; }
  int Rows() const { return y1_ - y0_ + 1; }
  void ClearCells(TRipImage& image, int column0, int row0, int column1, int row1);
  void DrawGlyph(TRipImage& image, unsigned char c);
  void LineFeed(TRipImage& image);
  void Scroll(TRipImage& image);

  bool visible_ = true;
  int x0_ = 0, y0_ = 0, x1_ = 79, y1_ = 42;
  bool wrap_ = true;
  int size_ = 0;
  int cellWidth_ = 8, cellHeight_ = 8;
  int column_ = 0, row_ = 0;  // relative to the window
};

}  // namespace rip
