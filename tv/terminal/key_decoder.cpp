// The decoding loop: bytes are taken as they come and each kind of input
// is decoded in a file of its own (key_decoder_*.cpp).
#include "key_decoder.h"

#include <algorithm>

namespace tv {

void TKeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  if (bytes.empty()) return;
  // A lone Esc that waited its time out before these bytes came is a key
  // of its own, not an Alt prefix for them.
  if (!InPaste && !Pending.empty() && nowMs - PendingSince >= EscDelayMs) Decode(nowMs, true);
  // So is a cut over-long sequence or control string: what comes after
  // the pause is typed.
  if (nowMs - LastSkippedByte >= EscDelayMs) {
    OverlongRest = Overlong::None;
    InString = false;
  }
  if (Pending.empty()) PendingSince = nowMs;
  Unread.append(bytes);
  Decode(nowMs, false);
}

void TKeyDecoder::Tick(std::int64_t nowMs) {
  if (InPaste) {
    if (nowMs - LastPasteByte >= PasteGiveUpMs) {
      FinishPaste();
      Decode(nowMs, false);
    }
    return;
  }
  if (!Pending.empty() && nowMs - PendingSince >= EscDelayMs) Decode(nowMs, true);
}

bool TKeyDecoder::Pop(TEvent& event) {
  if (Events.empty()) return false;
  event = std::move(Events.front());
  Events.pop_front();
  return true;
}

int TKeyDecoder::PendingTimeoutMs(std::int64_t nowMs) const {
  if (InPaste) {
    const std::int64_t left = PasteGiveUpMs - (nowMs - LastPasteByte);
    return left > 0 ? int(left) : 0;
  }
  if (Pending.empty()) return -1;
  const std::int64_t left = EscDelayMs - (nowMs - PendingSince);
  return left > 0 ? int(left) : 0;
}

void TKeyDecoder::Reset() {
  Pending.clear();
  Unread.clear();
  UnreadPos = 0;
  OverlongRest = Overlong::None;
  InString = false;
  InPaste = false;
  PasteRaw.clear();
  Buttons = 0;
  LastClickButton = 0;
  LastClickWasDouble = false;
}

// Keeps a short run of the arrived bytes in Pending, so that taking a
// decoded key off its front costs little however many bytes came at once.
void TKeyDecoder::Refill() {
  if (Pending.size() >= RefillBelow || Unread.empty()) return;
  const std::size_t n = std::min(RefillBy, Unread.size() - UnreadPos);
  Pending.append(Unread, UnreadPos, n);
  UnreadPos += n;
  if (UnreadPos == Unread.size()) {
    Unread.clear();
    UnreadPos = 0;
  }
}

void TKeyDecoder::Decode(std::int64_t nowMs, bool flush) {
  for (Refill(); !Pending.empty(); Refill()) {
    if (InPaste) {
      DecodePasteBytes(nowMs);
      // Everything so far went into the paste.
      if (InPaste && Unread.empty()) return;
      continue;
    }
    if (OverlongRest != Overlong::None) {
      SkipOverlong(nowMs);
      continue;
    }
    if (InString) {
      if (SkipString(nowMs, flush) == Parse::NeedMore) return;  // a terminator's Esc waits
      continue;
    }
    std::size_t used = 0;
    if (DecodeOne(used, nowMs, flush) == Parse::NeedMore)
      return;  // waits for more bytes or the timeout
    Pending.erase(0, used == 0 ? 1 : used);
    PendingSince = nowMs;
  }
}

TKeyDecoder::Parse TKeyDecoder::DecodeOne(std::size_t& used, std::int64_t nowMs, bool flush) {
  const auto first = std::uint8_t(Pending[0]);
  if (first == 0x1B) return DecodeEscape(used, nowMs, flush);
  if (first < 0x20 || first == 0x7F) {
    PushControl(first, 0);
    used = 1;
    return Parse::Done;
  }
  return DecodeText(used, flush);
}

}  // namespace tv
