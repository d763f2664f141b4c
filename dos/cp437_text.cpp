#include <iconv.h>

#include <cerrno>

#include "cp437.h"

namespace dos {

namespace {

// The C library's transliteration into CP437 (by the rules of the current
// locale), or nothing. Its stand-in for "no form" is '?'.
std::string Transliterated(char32_t ch) {
  std::string utf8;
  AppendUtf8(utf8, ch);
  const iconv_t converter = iconv_open("CP437//TRANSLIT", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return {};
  char out[32];
  char* in = utf8.data();
  std::size_t inLeft = utf8.size();
  char* at = out;
  std::size_t outLeft = sizeof out;
  const std::size_t done = iconv(converter, &in, &inLeft, &at, &outLeft);
  iconv_close(converter);
  if (done == static_cast<std::size_t>(-1) || inLeft != 0) return {};
  std::string result(out, at);
  if (result.find_first_not_of('?') == std::string::npos) return {};
  for (char c : result)
    if (static_cast<std::uint8_t>(c) < 0x20 || c == 0x7F) return {};
  return result;
}

}  // namespace

std::string Cp437TextOf(char32_t ch) {
  if (ch < 0x20 || ch == 0x7F) return {};
  const std::optional<std::uint8_t> byte = UnicodeToCp437(ch);
  if (byte && *byte >= 0x20 && *byte != 0x7F) return std::string(1, static_cast<char>(*byte));
  return Transliterated(ch);
}

}  // namespace dos
