#pragma once
// One line of cells that a view fills before writing it to the screen.
// Every Move* clips at the buffer's width and returns the columns written.
#include <cstdint>
#include <string_view>
#include <vector>

#include "backend.h"

namespace tv {

class TDrawBuffer {
 public:
  static constexpr int MaxWidth = 1024;

  explicit TDrawBuffer(int width = MaxWidth);

  // `count` copies of c from column indent. c == 0 keeps the characters,
  // attr == 0 keeps the attributes.
  int MoveChar(int indent, std::uint8_t c, std::uint8_t attr, int count);
  // CP437 bytes; attr == 0 keeps the attributes.
  int MoveStr(int indent, std::string_view cp437, std::uint8_t attr);
  // CP437 bytes where each '~' switches between the low byte of attrs
  // (normal) and the high byte (highlight); the tildes take no column.
  int MoveCStr(int indent, std::string_view cp437, std::uint16_t attrs);
  // Copies cells.
  int MoveBuf(int indent, const TScreenCell* cells, int count);

  void PutChar(int indent, std::uint8_t c);
  void PutAttribute(int indent, std::uint8_t attr);

  int Width() const { return static_cast<int>(Cells.size()); }
  const TScreenCell* Data() const { return Cells.data(); }
  TScreenCell& operator[](int i) { return Cells[std::size_t(i)]; }
  const TScreenCell& operator[](int i) const { return Cells[std::size_t(i)]; }

 private:
  std::vector<TScreenCell> Cells;
};

// The number of columns of a "~x~" text (tildes do not count).
int CStrLen(std::string_view text);

// The hot letter of a "~x~" text, upper-cased; 0 when there is none.
char HotKey(std::string_view text);

}  // namespace tv
