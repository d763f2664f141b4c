#include "shown_text.h"

#include <cstdint>
#include <optional>

#include "cp437.h"

namespace dos {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

char32_t Visible(char32_t ch) {
  // These code points equal their code page 437 byte, so the cast loses nothing.
  if (ch < 0x20 || ch == 0x7F) return Cp437ToUnicode(static_cast<std::uint8_t>(ch));
  // C1 controls: U+009B alone starts a sequence on many terminals.
  if (ch >= 0x80 && ch <= 0x9F) return Replacement;
  return ch;
}

}  // namespace

std::string ShownText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // This call must advance pos even on a bad byte, or the loop would not end.
    const std::optional<char32_t> ch = DecodeUtf8(utf8, pos);
    AppendUtf8(out, ch ? Visible(*ch) : Replacement);
  }
  return out;
}

std::string ShownCp437(std::string_view cp437) { return ShownText(Cp437ToUtf8(cp437)); }

}  // namespace dos
