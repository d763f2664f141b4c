/*
 * Keeps the text in one byte array with a gap of spare room, so that repeated edits at one place
 * move few bytes. Callers' positions count text bytes only; from GapStart on, a byte lies the
 * gap's width further along in Data. Replace makes the changes: it moves the gap to the edit, lets
 * it take in the removed bytes, grows the array if needed and keeps LineFeeds in step. The
 * navigation methods only read, and the line steps are built on LineStart, LineEnd and
 * LineEndWidth.
 */
#include "text_buffer.h"

#include <algorithm>
#include <cstring>

namespace tv {

namespace {
constexpr char CR = '\r';
constexpr char LF = '\n';
}  // namespace

TTextBuffer::TTextBuffer() = default;

// Copies up to two runs, one on each side of the gap. With GapStart 5 and GapEnd 9, Slice(3, 8)
// takes Data[3..5) and then Data[9..12).
std::string TTextBuffer::Slice(std::size_t from, std::size_t to) const {
  to = std::min(to, Length());
  if (from >= to) return {};
  std::string out;
  out.reserve(to - from);
  const std::size_t gap = GapEnd - GapStart;
  if (from < GapStart) out.append(Data.data() + from, std::min(to, GapStart) - from);
  if (to > GapStart) {
    const std::size_t a = std::max(from, GapStart);
    out.append(Data.data() + a + gap, to - a);
  }
  return out;
}

// Only the bytes between the old and the new place move. With the gap at [10, 30) and pos 4, six
// bytes go from 4 to 24 and the gap becomes [4, 24). Source and target may overlap, hence memmove.
void TTextBuffer::MoveGap(std::size_t pos) {
  const std::size_t gap = GapEnd - GapStart;
  if (gap == 0 || pos == GapStart) {
    // nothing to move
  } else if (pos < GapStart) {
    std::memmove(Data.data() + pos + gap, Data.data() + pos, GapStart - pos);
  } else if (pos > GapStart) {
    std::memmove(Data.data() + GapStart, Data.data() + GapEnd, pos - GapStart);
  }
  GapStart = pos;
  GapEnd = pos + gap;
}

// The length is that of the whole text, not the extra room. Sizes round up to GrowStep, so 5000
// gives 8192, but 65536 is cut to MaxSize. The tail goes to the end of the new array, so all new
// room joins the gap.
bool TTextBuffer::Reserve(std::size_t length) {
  if (length > MaxSize) return false;
  if (length <= Data.size()) return true;
  std::size_t size = (length + GrowStep - 1) / GrowStep * GrowStep;
  size = std::min(size, MaxSize);
  const std::size_t tail = Data.size() - GapEnd;
  std::vector<char> grown(size);
  if (GapStart) std::memcpy(grown.data(), Data.data(), GapStart);
  if (tail) std::memcpy(grown.data() + size - tail, Data.data() + GapEnd, tail);
  GapEnd = size - tail;
  Data.swap(grown);
  return true;
}

bool TTextBuffer::Replace(std::size_t from, std::size_t to, std::string_view text) {
  const std::size_t length = Length();
  to = std::min(to, length);
  from = std::min(from, to);
  const std::size_t newLength = length - (to - from) + text.size();
  // Checked before anything is touched, so that a refused edit leaves text, gap and line count as
  // they were.
  if (newLength > MaxSize) return false;
  // Counted now, because once the gap takes in the removed bytes they can no longer be reached by
  // position.
  const std::size_t removedBreaks = CountBreaks(from, to);
  MoveGap(from);
  GapEnd += to - from;  // the removed bytes join the gap
  if (!Reserve(newLength)) return false;
  if (!text.empty()) std::memcpy(Data.data() + GapStart, text.data(), text.size());
  GapStart += text.size();
  LineFeeds = LineFeeds - removedBreaks +
              static_cast<std::size_t>(std::count(text.begin(), text.end(), LF));
  return true;
}

// Only LF is counted, so a CR LF pair is one break and belongs to the range that holds its LF.
std::size_t TTextBuffer::CountBreaks(std::size_t from, std::size_t to) const {
  to = std::min(to, Length());
  if (from >= to) return 0;
  const std::size_t gap = GapEnd - GapStart;
  std::size_t n = 0;
  if (from < GapStart) {
    const char* a = Data.data() + from;
    n += static_cast<std::size_t>(std::count(a, Data.data() + std::min(to, GapStart), LF));
  }
  if (to > GapStart) {
    const std::size_t a = std::max(from, GapStart);
    n += static_cast<std::size_t>(std::count(Data.data() + a + gap, Data.data() + to + gap, LF));
  }
  return n;
}

std::size_t TTextBuffer::LineEndWidth(std::size_t pos) const {
  const std::size_t length = Length();
  if (pos >= length) return 0;
  const char c = static_cast<char>(At(pos));
  if (c == LF) return 1;
  if (c == CR && pos + 1 < length && At(pos + 1) == LF) return 2;
  return 0;
}

// Looks for the last LF strictly before pos, so a pos on an LF yields the start of the line which
// that LF ends.
std::size_t TTextBuffer::LineStart(std::size_t pos) const {
  pos = std::min(pos, Length());
  // Searched one part of the gap buffer at a time, as memory.
  if (pos > GapStart) {
    const char* after = Data.data() + GapEnd;  // position GapStart
    if (const void* lf = memrchr(after, LF, pos - GapStart))
      return std::size_t(static_cast<const char*>(lf) - after) + GapStart + 1;
    // No LF between the gap and pos, so the search goes on in the part before the gap.
    pos = GapStart;
  }
  if (pos == 0) return 0;
  if (const void* lf = memrchr(Data.data(), LF, pos))
    return std::size_t(static_cast<const char*>(lf) - Data.data()) + 1;
  return 0;
}

// The result can be less than pos: in "ab\r\ncd" both LineEnd(0) and LineEnd(3) give 2. Here lf ==
// length stands for no LF found, and then a lone CR at the end of the text stays part of the line.
std::size_t TTextBuffer::LineEnd(std::size_t pos) const {
  const std::size_t length = Length();
  pos = std::min(pos, length);
  // Searched one part of the gap buffer at a time, as memory.
  std::size_t lf = length;
  if (pos < GapStart) {
    if (const void* hit = std::memchr(Data.data() + pos, LF, GapStart - pos))
      lf = std::size_t(static_cast<const char*>(hit) - Data.data());
  }
  if (lf == length && pos < length) {
    const std::size_t from = std::max(pos, GapStart);
    const char* after = Data.data() + GapEnd;  // position GapStart
    if (const void* hit = std::memchr(after + (from - GapStart), LF, length - from))
      lf = std::size_t(static_cast<const char*>(hit) - after) + GapStart;
  }
  pos = lf;
  if (pos < length && pos > 0 && At(pos - 1) == CR) --pos;
  return pos;
}

std::size_t TTextBuffer::NextLine(std::size_t pos) const {
  const std::size_t end = LineEnd(pos);
  return end + LineEndWidth(end);
}

// The byte at start - 1 is the LF ending the line above, and LineStart from there finds that
// line's start.
std::size_t TTextBuffer::PrevLine(std::size_t pos) const {
  const std::size_t start = LineStart(pos);
  return start == 0 ? 0 : LineStart(start - 1);
}

std::size_t TTextBuffer::NextChar(std::size_t pos) const {
  if (pos >= Length()) return Length();
  const std::size_t width = LineEndWidth(pos);
  return pos + (width ? width : 1);
}

std::size_t TTextBuffer::PrevChar(std::size_t pos) const {
  pos = std::min(pos, Length());
  if (pos == 0) return 0;
  if (At(pos - 1) == LF && pos >= 2 && At(pos - 2) == CR) return pos - 2;
  return pos - 1;
}

bool TTextBuffer::IsWordChar(std::uint8_t c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
    return true;
  // The accented letters of code page 437 (not its currency signs).
  return (c >= 0x80 && c <= 0x9A) || (c >= 0xA0 && c <= 0xA5) || c == 0xE1;
}

// Leaves the current word first, then skips to the next one, across line ends too: in "foo  bar" 0
// leads to 5. PrevWord skips and leaves in the opposite order, so it stops at a word's start as
// well.
std::size_t TTextBuffer::NextWord(std::size_t pos) const {
  const std::size_t length = Length();
  pos = std::min(pos, length);
  while (pos < length && IsWordChar(At(pos))) ++pos;
  while (pos < length && !IsWordChar(At(pos))) pos = NextChar(pos);
  return pos;
}

std::size_t TTextBuffer::PrevWord(std::size_t pos) const {
  pos = std::min(pos, Length());
  while (pos > 0 && !IsWordChar(At(pos - 1))) pos = PrevChar(pos);
  while (pos > 0 && IsWordChar(At(pos - 1))) --pos;
  return pos;
}

std::size_t TTextBuffer::WordStart(std::size_t pos) const {
  pos = std::min(pos, Length());
  while (pos > 0 && IsWordChar(At(pos - 1))) --pos;
  return pos;
}

std::size_t TTextBuffer::WordEnd(std::size_t pos) const {
  const std::size_t length = Length();
  pos = std::min(pos, length);
  while (pos < length && IsWordChar(At(pos))) ++pos;
  return pos;
}

// A TAB moves on to the next multiple of TabWidth even from a column that is one already: in
// "a\tb" the b is at column 8, and a TAB at column 8 leads to 16.
int TTextBuffer::Column(std::size_t lineStart, std::size_t pos) const {
  int col = 0;
  for (std::size_t p = lineStart; p < pos && p < Length(); ++p)
    col = At(p) == '\t' ? (col / TabWidth + 1) * TabWidth : col + 1;
  return col;
}

std::size_t TTextBuffer::PosAtColumn(std::size_t lineStart, int column) const {
  const std::size_t end = LineEnd(lineStart);
  std::size_t p = lineStart;
  int col = 0;
  while (p < end) {
    const int next = At(p) == '\t' ? (col / TabWidth + 1) * TabWidth : col + 1;
    // A character is passed only if it ends at or before the column. In "a\tb" column 5 gives
    // position 1, as the TAB would end at 8.
    if (next > column) break;
    col = next;
    ++p;
  }
  return p;
}

std::size_t TTextBuffer::MoveLines(std::size_t pos, long count) const {
  pos = LineStart(pos);
  // The width test stops on the last line, where NextLine would give the end of the text: in
  // "ab\ncd" MoveLines(0, 5) gives 3, not 5.
  for (; count > 0 && NextLine(pos) != pos && LineEndWidth(LineEnd(pos)) != 0; --count)
    pos = NextLine(pos);
  for (; count < 0 && pos > 0; ++count) pos = PrevLine(pos);
  return pos;
}

}  // namespace tv
