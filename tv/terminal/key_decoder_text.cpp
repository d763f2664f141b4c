// Typed characters: plain, UTF-8 or Latin-1, and with Alt as an Esc prefix.
#include <optional>

#include "cp437.h"
#include "key_decoder.h"

namespace tv {
namespace {

// Length of the UTF-8 sequence a lead byte opens (0: not a lead byte).
std::size_t Utf8Length(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

TKeyDecoder::Parse TKeyDecoder::DecodeText(std::size_t& used, bool flush) {
  const auto first = std::uint8_t(Pending[0]);
  if (first < 0x80) {
    PushCharacter(first, 0);
    used = 1;
    return Parse::Done;
  }
  if (!Settings.Utf8) {
    PushCharacter(char32_t(first), 0);  // Latin-1: the byte is the code point
    used = 1;
    return Parse::Done;
  }
  const std::size_t len = Utf8Length(first);
  if (len == 0) {
    used = 1;
    return Parse::Done;
  }  // stray continuation byte
  if (Pending.size() < len) {
    if (!flush) return Parse::NeedMore;
    used = Pending.size();  // cut short: dropped
    return Parse::Done;
  }
  std::size_t pos = 0;
  const std::optional<char32_t> ch = dos::DecodeUtf8(Pending, pos);
  used = pos == 0 ? 1 : pos;
  if (ch) PushCharacter(*ch, 0);
  return Parse::Done;
}

// Alt as an Esc prefix: Esc and the key arrive together.
TKeyDecoder::Parse TKeyDecoder::DecodeAltKey(std::size_t& used, bool flush) {
  const auto byte = std::uint8_t(Pending[1]);
  if (byte < 0x20 || byte == 0x7F) {
    PushControl(byte, kbAltShift);
    used = 2;
    return Parse::Done;
  }
  if (byte < 0x80 || !Settings.Utf8) {
    PushCharacter(char32_t(byte), kbAltShift);
    used = 2;
    return Parse::Done;
  }
  const std::size_t len = Utf8Length(byte);
  if (len == 0) {
    used = 2;
    return Parse::Done;
  }
  if (Pending.size() < 1 + len) {
    if (!flush) return Parse::NeedMore;
    used = Pending.size();
    return Parse::Done;
  }
  std::size_t pos = 1;
  const std::optional<char32_t> ch = dos::DecodeUtf8(Pending, pos);
  used = pos;
  if (ch) PushCharacter(*ch, kbAltShift);
  return Parse::Done;
}

}  // namespace tv
