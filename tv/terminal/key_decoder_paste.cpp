// Bracketed paste: the bytes between the markers, given up after a pause,
// and turned into CP437 text.
#include <algorithm>
#include <optional>

#include "cp437.h"
#include "key_decoder.h"

namespace tv {

void TKeyDecoder::DecodePasteBytes(std::int64_t nowMs) {
  static constexpr std::string_view End = "\x1b[201~";
  LastPasteByte = nowMs;
  const std::size_t end = Pending.find(End);
  if (end == std::string::npos) {
    // Keep a possible start of the end marker back for the next read.
    std::size_t keep = 0;
    for (std::size_t k = std::min(End.size() - 1, Pending.size()); k > 0; --k) {
      if (std::string_view(Pending).substr(Pending.size() - k) == End.substr(0, k)) {
        keep = k;
        break;
      }
    }
    const std::size_t take = Pending.size() - keep;
    if (PasteRaw.size() < MaxPaste)
      PasteRaw.append(Pending, 0, std::min(take, MaxPaste - PasteRaw.size()));
    Pending.erase(0, take);
    PendingSince = nowMs;
    return;
  }
  if (PasteRaw.size() < MaxPaste)
    PasteRaw.append(Pending, 0, std::min(end, MaxPaste - PasteRaw.size()));
  Pending.erase(0, end + End.size());
  PendingSince = nowMs;
  FinishPaste();
}

void TKeyDecoder::FinishPaste() {
  InPaste = false;
  TEvent e;
  e.What = evPaste;
  char32_t refused = 0;
  e.Paste = PasteToCp437(PasteRaw, Settings.Utf8, &refused);
  PasteRaw.clear();
  if (!e.Paste.empty()) Events.push_back(std::move(e));
  // One refusal for the whole paste, not one per character.
  if (refused) PushUnmappable(refused, 0);
}

std::string PasteToCp437(std::string_view raw, bool utf8, char32_t* refused) {
  std::string out;
  out.reserve(raw.size());
  std::size_t pos = 0;
  while (pos < raw.size()) {
    const auto byte = std::uint8_t(raw[pos]);
    if (byte == '\r' || byte == '\n') {
      out += "\r\n";
      // CR LF is one line end, as are a lone CR and a lone LF.
      if (byte == '\r' && pos + 1 < raw.size() && raw[pos + 1] == '\n') ++pos;
      ++pos;
      continue;
    }
    if (byte == '\t') {
      out += '\t';
      ++pos;
      continue;
    }
    if (byte < 0x20 || byte == 0x7F) {
      ++pos;
      continue;
    }
    if (byte < 0x80) {
      out += char(byte);
      ++pos;
      continue;
    }
    std::optional<char32_t> ch;
    if (utf8) {
      ch = dos::DecodeUtf8(raw, pos);
    } else {
      ch = char32_t(byte);
      ++pos;
    }
    const std::string text = ch ? dos::Cp437TextOf(*ch) : std::string();
    if (text.empty() && refused && !*refused) *refused = ch ? *ch : U'\uFFFD';
    out += text;
  }
  return out;
}

}  // namespace tv
