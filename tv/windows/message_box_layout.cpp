#include "message_box_layout.h"

#include <algorithm>

namespace tv {

namespace {

// Rows of a box around the text: frame and blank line above, buttons with
// their shadow and the frame below.
constexpr int RowsAboveText = 2;
constexpr int RowsBelowText = 3;
// Columns of a box beside the text: frame and two blanks at the left, a
// blank and the frame at the right.
constexpr int ColumnsBesideText = 5;

void MarkCut(std::vector<TWrappedLine>& lines, int width) {
  if (lines.empty() || width <= 0) return;
  std::string& last = lines.back().Text;
  const std::size_t w = std::size_t(width);
  const std::size_t dots = std::min<std::size_t>(3, w);
  if (last.size() + dots > w) last.resize(w - dots);
  last.append(dots, '.');
}

}  // namespace

TMessageBoxLayout LayoutMessageBox(std::string_view text, int buttonCount, TPoint desktopSize) {
  TMessageBoxLayout layout;
  int width = MessageBoxWidth;
  int textWidth = MessageTextWidth;
  std::vector<TWrappedLine> lines = WrapText(text, textWidth);

  const int maxHeight = std::max(desktopSize.Y, 1);
  const int maxWidth = std::max(desktopSize.X, MessageBoxWidth);
  const int maxTextLines = std::max(maxHeight - RowsAboveText - RowsBelowText, 0);

  // Wider only once taller is no longer possible.
  while (int(lines.size()) > maxTextLines && width < maxWidth) {
    width = std::min(maxWidth, width + 10);
    textWidth = width - ColumnsBesideText;
    lines = WrapText(text, textWidth);
  }

  int textLines = std::max(int(lines.size()), MessageTextLines);
  if (textLines > maxTextLines) {
    textLines = maxTextLines;
    if (int(lines.size()) > textLines) {
      lines.resize(std::size_t(textLines));
      layout.Cut = true;
      MarkCut(lines, textWidth);
    }
  }
  const int height = textLines + RowsAboveText + RowsBelowText;

  const int left = (desktopSize.X - width) / 2;
  const int top = std::max((desktopSize.Y - height) / 2, 0);
  layout.Bounds = TRect(left, top, left + width, top + height);
  layout.TextBounds = TRect(3, RowsAboveText, 3 + textWidth, RowsAboveText + textLines);
  layout.Lines = std::move(lines);

  const int row = height - RowsBelowText;
  const int total =
      buttonCount * MessageButtonWidth + std::max(buttonCount - 1, 0) * MessageButtonGap;
  int x = (width - total) / 2;
  for (int i = 0; i < buttonCount; ++i) {
    layout.Buttons.emplace_back(x, row, x + MessageButtonWidth, row + 2);
    x += MessageButtonWidth + MessageButtonGap;
  }
  return layout;
}

}  // namespace tv
