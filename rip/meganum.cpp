#include "meganum.h"

namespace rip {

int MegaDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return -1;
}

std::optional<int> ReadMegaNum(std::string_view text, int width) {
  if (width <= 0 || text.size() < static_cast<std::size_t>(width)) return std::nullopt;
  int value = 0;
  for (int i = 0; i < width; ++i) {
    const int digit = MegaDigit(text[i]);
    if (digit < 0) return std::nullopt;
    value = value * 36 + digit;
  }
  return value;
}

}  // namespace rip
