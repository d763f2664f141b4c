/*
 * Breaks text into display lines. WrapText splits it at line ends and passes each paragraph to
 * WrapParagraph, which appends the pieces to a shared vector. The centring mark is removed there
 * and kept as a flag on each piece, from which LineIndent works out the starting column.
 */
#include "text_wrap.h"

namespace tv {

namespace {

// Wraps one paragraph (no line ends inside) and appends its lines.
void WrapParagraph(std::string_view para, int width, std::vector<TWrappedLine>& out) {
  bool centered = false;
  if (!para.empty() && para.front() == CenterMark) {
    centered = true;
    para.remove_prefix(1);
  }
  const std::size_t w = std::size_t(width);
  // An empty paragraph still yields a line, so blank lines keep their row.
  if (para.empty()) {
    out.push_back({std::string(), centered});
    return;
  }
  while (!para.empty()) {
    if (para.size() <= w) {
      out.push_back({std::string(para), centered});
      break;
    }
    // The last space at or before column w: the text before it fits.
    std::size_t cut = para.rfind(' ', w);
    std::size_t next;
    // At width 5, "ab cd ef" breaks at the space at index 5, while "abcdefg" is cut into "abcde"
    // and "fg". Breaking at index 0 would give an empty piece.
    if (cut == std::string_view::npos || cut == 0) {
      cut = w;  // one word wider than the view
      next = w;
    } else {
      next = cut;
    }
    std::string_view piece = para.substr(0, cut);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    out.push_back({std::string(piece), centered});
    para.remove_prefix(next);
    while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
  }
}

}  // namespace

std::vector<TWrappedLine> WrapText(std::string_view text, int width) {
  std::vector<TWrappedLine> lines;
  if (width <= 0) return lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      // A final line end adds no line: "a\n" gives one.
      if (start < text.size()) WrapParagraph(text.substr(start), width, lines);
      break;
    }
    WrapParagraph(text.substr(start, end - start), width, lines);
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

int LineIndent(const TWrappedLine& line, int width) {
  if (!line.Centered) return 0;
  const int len = int(line.Text.size());
  return len >= width ? 0 : (width - len) / 2;
}

}  // namespace tv
