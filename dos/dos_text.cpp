/*
 * Cuts the bytes at the first Ctrl+Z, or keeps them all without one, then searches for a zero.
 */
#include "dos_text.h"

namespace dos {

bool HoldsBinaryData(std::string_view bytes) {
  return bytes.substr(0, bytes.find(EndOfTextByte)).find('\0') != std::string_view::npos;
}

}  // namespace dos
