#include "text_window.h"

#include <algorithm>

#include "rip_fonts.h"

namespace rip {
namespace {

struct TCellSize {
  int width, height, maxColumn, maxRow;
};

constexpr TCellSize kCellSizes[5] = {
    {8, 8, 79, 42}, {7, 8, 90, 42}, {8, 14, 79, 24}, {7, 14, 90, 24}, {16, 14, 39, 24}};

void FillScreenRect(TRipImage& image, int x0, int y0, int x1, int y1, std::uint8_t colour) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, kScreenWidth - 1);
  y1 = std::min(y1, kScreenHeight - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) image.pixels[y * kScreenWidth + x] = colour;
}

}  // namespace

void TTextWindow::Reset() {
  const TRipFonts* fonts = fonts_;
  *this = TTextWindow{};
  fonts_ = fonts;
}

void TTextWindow::Define(int x0, int y0, int x1, int y1, bool wrap, int size) {
  if (x0 == 0 && y0 == 0 && x1 == 0 && y1 == 0) {
    visible_ = false;
    return;
  }
  if (size < 0 || size > 4) return;
  const TCellSize& cells = kCellSizes[size];
  // A window that starts outside its cell grid is refused; one that only
  // ends outside it is kept as it is, drawn where the screen is.
  if (x0 > x1 || y0 > y1 || x0 > cells.maxColumn || y0 > cells.maxRow) return;
  const bool same = visible_ && x0 == x0_ && y0 == y0_ && x1 == x1_ && y1 == y1_ && size == size_;
  visible_ = true;
  x0_ = x0;
  y0_ = y0;
  x1_ = x1;
  y1_ = y1;
  wrap_ = wrap;
  size_ = size;
  cellWidth_ = cells.width;
  cellHeight_ = cells.height;
  if (!same) column_ = row_ = 0;
}

void TTextWindow::GotoXY(int column, int row) {
  if (!visible_) return;
  column_ = std::clamp(column, 0, Columns() - 1);
  row_ = std::clamp(row, 0, Rows() - 1);
}

void TTextWindow::Home() {
  if (visible_) column_ = row_ = 0;
}

void TTextWindow::ClearCells(TRipImage& image, int column0, int row0, int column1, int row1,
                             int colour) {
  FillScreenRect(image, (x0_ + column0) * cellWidth_, (y0_ + row0) * cellHeight_,
                 (x0_ + column1 + 1) * cellWidth_ - 1, (y0_ + row1 + 1) * cellHeight_ - 1,
                 static_cast<std::uint8_t>(colour));
}

void TTextWindow::Erase(TRipImage& image) {
  if (!visible_) return;
  // A window that runs off the screen cannot be erased alone: RIPterm
  // erases the whole screen then.
  const bool offScreen =
      (x1_ + 1) * cellWidth_ > kScreenWidth || (y1_ + 1) * cellHeight_ > kScreenHeight;
  if (offScreen)
    FillScreenRect(image, 0, 0, kScreenWidth - 1, kScreenHeight - 1, 0);
  else
    ClearCells(image, 0, 0, Columns() - 1, Rows() - 1, 0);
  column_ = row_ = 0;
}

void TTextWindow::EraseToEndOfLine(TRipImage& image) {
  if (!visible_ || column_ >= Columns()) return;
  ClearCells(image, column_, row_, Columns() - 1, row_, 0);
}

void TTextWindow::DrawGlyph(TRipImage& image, unsigned char c) {
  const int left = (x0_ + column_) * cellWidth_;
  const int top = (y0_ + row_) * cellHeight_;
  const TCellFont& font = CellFont(fonts_, size_);
  const auto foreground = static_cast<std::uint8_t>(Foreground());
  const auto background = static_cast<std::uint8_t>(background_);
  for (int row = 0; row < cellHeight_; ++row) {
    const int y = top + row;
    if (y < 0 || y >= kScreenHeight) continue;
    for (int col = 0; col < cellWidth_; ++col) {
      const int x = left + col;
      if (x >= kScreenWidth) break;
      image.pixels[y * kScreenWidth + x] = font.On(c, row, col) ? foreground : background;
    }
  }
}

void TTextWindow::Scroll(TRipImage& image) {
  const int left = std::max(x0_ * cellWidth_, 0);
  const int right = std::min((x1_ + 1) * cellWidth_, kScreenWidth) - 1;
  const int top = y0_ * cellHeight_;
  const int bottom = std::min((y1_ + 1) * cellHeight_, kScreenHeight) - 1;
  for (int y = top; y + cellHeight_ <= bottom; ++y)
    std::copy_n(&image.pixels[(y + cellHeight_) * kScreenWidth + left], right - left + 1,
                &image.pixels[y * kScreenWidth + left]);
  ClearCells(image, 0, Rows() - 1, Columns() - 1, Rows() - 1, 0);
}

void TTextWindow::LineFeed(TRipImage& image) {
  if (row_ < Rows() - 1)
    ++row_;
  else if (wrap_)
    Scroll(image);
}

void TTextWindow::PutCharacter(TRipImage& image, unsigned char c) {
  switch (c) {
    case '\r': column_ = 0; return;
    case '\n': LineFeed(image); return;
    case '\b': column_ = std::max(std::min(column_, Columns() - 1) - 1, 0); return;
    case '\t': column_ = std::min((column_ / 8 + 1) * 8, Columns() - 1); return;
    case '\0':
    case '\a': return;
    default: break;
  }
  if (column_ >= Columns()) {
    if (!wrap_) return;  // cut at the right margin
    column_ = 0;
    LineFeed(image);
  }
  DrawGlyph(image, c);
  ++column_;
}

void TTextWindow::Write(std::string_view bytes, TRipImage& image) {
  for (unsigned char c : bytes) {
    if (escape_ != Escape::None || c == 0x1B) {
      TakeEscapeByte(image, c);
    } else if (visible_) {
      PutCharacter(image, c);
    }
  }
}

}  // namespace rip
