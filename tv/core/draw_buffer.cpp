/*
 * Fills one line of character and attribute cells, clipping at both ends, so a start column may be
 * negative. Text can be laid over a filled background, because a zero attribute leaves the one
 * already there. CStrLen and HotKey read the same tilde marks that MoveCStr turns into colour
 * switches.
 */
#include "draw_buffer.h"

#include <algorithm>
#include <cctype>

namespace tv {

TDrawBuffer::TDrawBuffer(int width) : Cells(std::size_t(width > 0 ? width : 0)) {}

int TDrawBuffer::MoveChar(int indent, std::uint8_t c, std::uint8_t attr, int count) {
  const int from = std::max(indent, 0);
  // Added as long long, since indent + count could overflow an int. Columns left of 0 use up the
  // count: indent -2 with count 5 fills columns 0 to 2 and returns 3.
  const int to = int(std::min<long long>(static_cast<long long>(indent) + count, Width()));
  if (to <= from) return 0;
  // Each part is set apart, so that the loops are plain fills.
  if (c != 0)
    for (int i = from; i < to; ++i) Cells[std::size_t(i)].Ch = c;
  if (attr != 0)
    for (int i = from; i < to; ++i) Cells[std::size_t(i)].Attr = attr;
  return to - from;
}

int TDrawBuffer::MoveStr(int indent, std::string_view cp437, std::uint8_t attr) {
  int col = indent;
  int written = 0;
  for (char ch : cp437) {
    if (col >= Width()) break;
    // Clipped characters still advance col, so "hello" at -2 shows "llo" from column 0.
    if (col >= 0) {
      Cells[std::size_t(col)].Ch = static_cast<std::uint8_t>(ch);
      if (attr != 0) Cells[std::size_t(col)].Attr = attr;
      ++written;
    }
    ++col;
  }
  return written;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view cp437, std::uint16_t attrs) {
  const std::uint8_t normal = static_cast<std::uint8_t>(attrs & 0xFF);
  const std::uint8_t highlight = static_cast<std::uint8_t>(attrs >> 8);
  bool high = false;
  int col = indent;
  int written = 0;
  for (char ch : cp437) {
    // Handled before the column tests, so a switch left of column 0 still colours the visible
    // part.
    if (ch == '~') {
      high = !high;
      continue;
    }
    if (col >= Width()) break;
    if (col >= 0) {
      Cells[std::size_t(col)].Ch = static_cast<std::uint8_t>(ch);
      const std::uint8_t a = high ? highlight : normal;
      if (a != 0) Cells[std::size_t(col)].Attr = a;
      ++written;
    }
    ++col;
  }
  return written;
}

int TDrawBuffer::MoveBuf(int indent, const TScreenCell* cells, int count) {
  int written = 0;
  for (int i = 0; i < count && indent + i < Width(); ++i) {
    if (indent + i < 0) continue;
    // Copies the whole cell, a zero attribute included.
    Cells[std::size_t(indent + i)] = cells[i];
    ++written;
  }
  return written;
}

void TDrawBuffer::PutChar(int indent, std::uint8_t c) {
  if (indent >= 0 && indent < Width()) Cells[std::size_t(indent)].Ch = c;
}

void TDrawBuffer::PutAttribute(int indent, std::uint8_t attr) {
  if (indent >= 0 && indent < Width()) Cells[std::size_t(indent)].Attr = attr;
}

int CStrLen(std::string_view text) {
  int n = 0;
  for (char ch : text)
    if (ch != '~') ++n;
  return n;
}

char HotKey(std::string_view text) {
  const auto p = text.find('~');
  if (p == std::string_view::npos || p + 1 >= text.size()) return 0;
  const unsigned char c = static_cast<unsigned char>(text[p + 1]);
  if (c == '~') return 0;
  // Bytes from 0x80 up are returned unchanged; only ASCII is upper-cased.
  return static_cast<char>(c < 0x80 ? std::toupper(c) : c);
}

}  // namespace tv
