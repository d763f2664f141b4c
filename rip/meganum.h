#pragma once
// MegaNums: the base-36 numbers of RIPscrip scenes, digits 0-9 and A-Z
// (a-z read as A-Z, as RIP terminals read them), each argument of a fixed
// width.
#include <optional>
#include <string_view>

namespace rip {

// The value of one MegaNum digit, or -1 when the byte is none.
int MegaDigit(char c);

// The number written by the first `width` bytes of `text`; nothing when
// the text is shorter or holds a byte that is no digit.
std::optional<int> ReadMegaNum(std::string_view text, int width);

}  // namespace rip
