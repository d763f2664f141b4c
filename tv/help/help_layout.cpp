#include "help_layout.h"

#include <algorithm>

namespace tv {

namespace {

// One line of a wrapped paragraph (no CR in it) broken to the width.
void WrapSegment(const std::string& text, std::size_t from, std::size_t to, std::size_t width,
                 std::vector<THelpLine>& lines) {
  if (from == to) {
    lines.push_back({from, 0});
    return;
  }
  while (to - from > width) {
    // A blank right after the last column still lets the words before it fit.
    std::size_t blank = std::string::npos;
    for (std::size_t i = from + width + 1; i-- > from;)
      if (text[i] == ' ') {
        blank = i;
        break;
      }
    const std::size_t end = blank != std::string::npos ? blank + 1 : from + width;
    lines.push_back({from, end - from});
    from = end;
  }
  if (from < to) lines.push_back({from, to - from});
}

}  // namespace

std::vector<THelpLine> LayOutTopic(const THelpTopic& topic, int width) {
  const std::string text = topic.Text();
  const std::size_t w = std::size_t(std::max(width, 1));
  std::vector<THelpLine> lines;
  std::size_t base = 0;
  for (const THelpParagraph& p : topic.Paragraphs) {
    const std::size_t end = base + p.Text.size();
    std::size_t from = base;
    while (from < end) {
      const std::size_t cr = std::min(text.find('\r', from), end);
      if (p.Wrap)
        WrapSegment(text, from, cr, w, lines);
      else
        lines.push_back({from, cr - from});
      from = cr + 1;
    }
    base = end;
  }
  return lines;
}

}  // namespace tv
