// Drawing of TEditor: the rows asked for, with the selection, the tabs
// and the margin column in their colours.
#include <algorithm>

#include "editor.h"

namespace tv {

// Only the rows being composed: after a key, mostly the one line it changed.
void TEditor::Draw() {
  const TRect clip = DrawClip();
  DrawLines(clip.A.Y, clip.B.Y - clip.A.Y);
}

void TEditor::DrawRows(int firstRow, int rows) {
  if (rows > 0) DrawArea(TRect(0, firstRow, Size.X, firstRow + rows));
}

void TEditor::DrawLines(int firstRow, int rows) {
  firstRow = std::max(firstRow, 0);
  rows = std::min(rows, Size.Y - firstRow);
  if (rows <= 0 || Size.X <= 0) return;
  const TTextBuffer& buf = Model.Text();
  const std::uint16_t colors = GetColor(0x0201);
  const auto normal = static_cast<std::uint8_t>(colors & 0xFF);
  const auto selected = static_cast<std::uint8_t>(colors >> 8);
  const auto beyond = static_cast<std::uint8_t>(GetColor(3));
  const int margin = MarginColumn ? MarginColumn() : 0;
  const std::size_t selectionStart = Model.SelectionStart();
  const std::size_t selectionEnd = Model.SelectionEnd();
  auto attrAt = [&](std::size_t p, int col) {
    if (p >= selectionStart && p < selectionEnd) return selected;
    return margin > 0 && col >= margin ? beyond : normal;
  };
  TDrawBuffer b(Size.X);
  // One cell of the row, as MoveChar would put it; the column is on the row.
  auto put = [&](int x, std::uint8_t c, std::uint8_t attr) {
    TScreenCell& cell = b[x];
    if (c != 0) cell.Ch = c;
    if (attr != 0) cell.Attr = attr;
  };

  long line = Delta.Y + firstRow;
  const long lines = static_cast<long>(Model.LineCount());
  std::size_t pos = line < lines ? PosOfLine(line) : buf.Length();
  for (int row = firstRow; row < firstRow + rows; ++row, ++line) {
    if (line >= lines) {
      b.MoveChar(0, ' ', normal, Size.X);
      WriteLine(0, row, Size.X, 1, b);
      continue;
    }
    const std::size_t end = buf.LineEnd(pos);
    const int left = Delta.X;
    const int right = Delta.X + Size.X;
    int col = 0;
    std::size_t p = pos;
    for (; p < end && col < right; ++p) {
      const std::uint8_t c = buf.At(p);
      if (c == '\t') {
        const int next = (col / TTextBuffer::TabWidth + 1) * TTextBuffer::TabWidth;
        for (; col < next; ++col)
          if (col >= left && col < right) put(col - left, ' ', attrAt(p, col));
      } else {
        if (col >= left) put(col - left, c, attrAt(p, col));
        ++col;
      }
    }
    // The rest of the row shows whether the line end is selected; no text
    // stands there to be cut.
    const std::uint8_t restAttr =
        buf.LineEndWidth(end) && end >= selectionStart && end < selectionEnd ? selected : normal;
    const int from = std::max(col - left, 0);
    if (from < Size.X) b.MoveChar(from, ' ', restAttr, Size.X - from);
    WriteLine(0, row, Size.X, 1, b);
    pos = end + buf.LineEndWidth(end);
  }
}

}  // namespace tv
