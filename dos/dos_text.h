#pragma once
// A DOS text file ends at its first Ctrl+Z; what follows (a SAUCE record,
// padding) is no part of it. A zero byte before that end marks a file that
// is not text at all: a program, a picture, UTF-16.
#include <string_view>

namespace dos {

inline constexpr char EndOfTextByte = '\x1A';

// True when `bytes` hold a zero byte before their first Ctrl+Z.
bool HoldsBinaryData(std::string_view bytes);

}  // namespace dos
