#pragma once
// Word wrapping of the texts shown by static text views and message boxes.
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// Character 3 at the start of a line centres that line (and every piece
// it wraps into) in the view.
inline constexpr char CenterMark = '\x03';

struct TWrappedLine {
  std::string Text;  // CP437 bytes, never wider than the wrap width
  bool Centered = false;
  friend bool operator==(const TWrappedLine&, const TWrappedLine&) = default;
};

// Breaks CP437 text into lines of at most width columns. A line end is LF,
// CR or CR LF. A line too long is broken after the last space that still
// fits (a space just past the edge counts), the spaces at the break are
// dropped; a word longer than the width is cut at the width.
std::vector<TWrappedLine> WrapText(std::string_view text, int width);

// Column at which a line starts in a view of the given width.
int LineIndent(const TWrappedLine& line, int width);

}  // namespace tv
