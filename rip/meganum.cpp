#include "meganum.h"

#include <algorithm>
#include <climits>

namespace rip {

int MegaDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

std::optional<int> ReadMegaNum(std::string_view text, int width) {
  if (width <= 0 || text.size() < static_cast<std::size_t>(width)) return std::nullopt;
  // Reserved fields of 6 and 8 digits can exceed an int: they stop at its
  // largest value, which no command uses.
  long long value = 0;
  for (int i = 0; i < width; ++i) {
    const int digit = MegaDigit(text[i]);
    if (digit < 0) return std::nullopt;
    value = std::min(value * 36 + digit, static_cast<long long>(INT_MAX));
  }
  return static_cast<int>(value);
}

}  // namespace rip
