/*
 * Keeps a grid of character cells inside the picture and turns written bytes into glyphs, cursor
 * moves and scrolling. Write sends each byte either to the escape reader, whose state lasts from
 * one call to the next, or to PutCharacter, which may wrap to a new line before it draws. The
 * cursor counts from the window's corner; adding that corner and multiplying by the cell size
 * gives pixels. Drawing and clearing clip to the screen, because a window may reach beyond it.
 */
#include "text_window.h"

#include <algorithm>

#include "rip_fonts.h"

namespace rip {
namespace {

void FillScreenRect(TRipImage& image, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, ScreenWidth - 1);
  y1 = std::min(y1, ScreenHeight - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) image.Pixels[y * ScreenWidth + x] = colour;
}

}  // namespace

void TTextWindow::Reset() {
  // The fonts are not part of the state being reset, so they are carried over the assignment that
  // puts the other members back to their defaults.
  const TRipFonts* fonts = Fonts;
  *this = TTextWindow{};
  Fonts = fonts;
}

void TTextWindow::Define(int x0, int y0, int x1, int y1, bool wrap, int size) {
  if (x0 == 0 && y0 == 0 && x1 == 0 && y1 == 0) {
    Showing = false;
    return;
  }
  if (size < 0 || size > 4) return;
  const TCellSize& cells = CellSizes[std::size_t(size)];
  // A window that starts outside its cell grid is refused; one that only
  // ends outside it is kept as it is, drawn where the screen is.
  if (x0 > x1 || y0 > y1 || x0 > cells.MaxColumn || y0 > cells.MaxRow) return;
  // Must be worked out before the assignments below. A hidden window counts as different, so
  // showing it again homes the cursor.
  const bool same = Showing && x0 == X0 && y0 == Y0 && x1 == X1 && y1 == Y1 && size == Size;
  Showing = true;
  X0 = x0;
  Y0 = y0;
  X1 = x1;
  Y1 = y1;
  Wrap = wrap;
  Size = size;
  CellWidth = cells.Width;
  CellHeight = cells.Height;
  if (!same) CursorColumn = CursorRow = 0;
}

void TTextWindow::GotoXY(int column, int row) {
  if (!Showing) return;
  CursorColumn = std::clamp(column, 0, Columns() - 1);
  CursorRow = std::clamp(row, 0, Rows() - 1);
}

void TTextWindow::Home() {
  if (Showing) CursorColumn = CursorRow = 0;
}

void TTextWindow::ClearCells(TRipImage& image, int column0, int row0, int column1, int row1,
                             int colour) {
  // The cell range is inclusive, hence the + 1 and - 1: with 8-pixel cells and X0 = 2, columns 0
  // to 3 cover x = 16 to 47.
  FillScreenRect(image, (X0 + column0) * CellWidth, (Y0 + row0) * CellHeight,
                 (X0 + column1 + 1) * CellWidth - 1, (Y0 + row1 + 1) * CellHeight - 1,
                 static_cast<std::uint8_t>(colour));
}

void TTextWindow::Erase(TRipImage& image) {
  if (!Showing) return;
  // A window that runs off the screen cannot be erased alone: RIPterm
  // erases the whole screen then.
  const bool offScreen = (X1 + 1) * CellWidth > ScreenWidth || (Y1 + 1) * CellHeight > ScreenHeight;
  if (offScreen)
    FillScreenRect(image, 0, 0, ScreenWidth - 1, ScreenHeight - 1, 0);
  else
    ClearCells(image, 0, 0, Columns() - 1, Rows() - 1, 0);
  CursorColumn = CursorRow = 0;
}

void TTextWindow::EraseToEndOfLine(TRipImage& image) {
  // After a glyph in the last column the cursor rests one past it, where nothing is left to erase.
  if (!Showing || CursorColumn >= Columns()) return;
  ClearCells(image, CursorColumn, CursorRow, Columns() - 1, CursorRow, 0);
}

void TTextWindow::DrawGlyph(TRipImage& image, unsigned char c) {
  const int left = (X0 + CursorColumn) * CellWidth;
  const int top = (Y0 + CursorRow) * CellHeight;
  const TCellFont& font = CellFont(Fonts, Size);
  const auto foreground = static_cast<std::uint8_t>(Foreground());
  const auto background = static_cast<std::uint8_t>(CellBackground);
  for (int row = 0; row < CellHeight; ++row) {
    const int y = top + row;
    if (y < 0 || y >= ScreenHeight) continue;
    for (int col = 0; col < CellWidth; ++col) {
      const int x = left + col;
      if (x >= ScreenWidth) break;
      image.Pixels[y * ScreenWidth + x] = font.On(c, row, col) ? foreground : background;
    }
  }
}

void TTextWindow::Scroll(TRipImage& image) {
  const int left = std::max(X0 * CellWidth, 0);
  const int right = std::min((X1 + 1) * CellWidth, ScreenWidth) - 1;
  const int top = Y0 * CellHeight;
  const int bottom = std::min((Y1 + 1) * CellHeight, ScreenHeight) - 1;
  // Going downwards reads each pixel row before it is overwritten. For ten 8-pixel rows at the top
  // of the screen, y runs from 0 to 71, and the last text row is then cleared.
  for (int y = top; y + CellHeight <= bottom; ++y)
    std::copy_n(&image.Pixels[(y + CellHeight) * ScreenWidth + left], right - left + 1,
                &image.Pixels[y * ScreenWidth + left]);
  ClearCells(image, 0, Rows() - 1, Columns() - 1, Rows() - 1, 0);
}

void TTextWindow::LineFeed(TRipImage& image) {
  // On the last row of a window without wrapping the cursor stays, and later text overwrites that
  // line.
  if (CursorRow < Rows() - 1)
    ++CursorRow;
  else if (Wrap)
    Scroll(image);
}

void TTextWindow::PutCharacter(TRipImage& image, unsigned char c) {
  switch (c) {
    case '\r': CursorColumn = 0; return;
    case '\n': LineFeed(image); return;
    // A cursor past the margin is first pulled back onto the last column, so in an 80-column
    // window backspace goes from 80 to 78.
    case '\b': CursorColumn = std::max(std::min(CursorColumn, Columns() - 1) - 1, 0); return;
    // The next multiple of 8, held to the window: 3 goes to 8, and 77 to 79 when there are 80
    // columns.
    case '\t': CursorColumn = std::min((CursorColumn / 8 + 1) * 8, Columns() - 1); return;
    case '\0':
    case '\a': return;
    default: break;
  }
  // The wrap waits until a character needs the room, so a line that exactly fills the window and
  // ends in CR LF leaves no blank line after it.
  if (CursorColumn >= Columns()) {
    if (!Wrap) return;  // cut at the right margin
    CursorColumn = 0;
    LineFeed(image);
  }
  DrawGlyph(image, c);
  ++CursorColumn;
}

void TTextWindow::Write(std::string_view bytes, TRipImage& image) {
  for (unsigned char c : bytes) {
    // Sequences are read even while the window is hidden, so their bytes are not taken for text
    // later and colour changes still count.
    if (EscapeState != Escape::None || c == 0x1B) {
      TakeEscapeByte(image, c);
    } else if (Showing) {
      PutCharacter(image, c);
    }
  }
}

}  // namespace rip
