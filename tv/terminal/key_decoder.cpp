// The decoding loop: bytes are taken as they come and each kind of input
// is decoded in a file of its own (key_decoder_*.cpp).
#include "key_decoder.h"

#include <algorithm>

namespace tv {

void TKeyDecoder::Feed(std::string_view bytes, std::int64_t nowMs) {
  if (bytes.empty()) return;
  // A lone Esc that waited its time out before these bytes came is a key
  // of its own, not an Alt prefix for them.
  if (!inPaste_ && !pending_.empty() && nowMs - pendingSince_ >= kEscDelayMs) Decode(nowMs, true);
  // So is a cut over-long sequence or control string: what comes after
  // the pause is typed.
  if (nowMs - lastSkippedByte_ >= kEscDelayMs) {
    overlong_ = Overlong::None;
    inString_ = false;
  }
  if (pending_.empty()) pendingSince_ = nowMs;
  unread_.append(bytes);
  Decode(nowMs, false);
}

void TKeyDecoder::Tick(std::int64_t nowMs) {
  if (inPaste_) {
    if (nowMs - lastPasteByte_ >= kPasteGiveUpMs) {
      FinishPaste();
      Decode(nowMs, false);
    }
    return;
  }
  if (!pending_.empty() && nowMs - pendingSince_ >= kEscDelayMs) Decode(nowMs, true);
}

bool TKeyDecoder::Pop(TEvent& event) {
  if (events_.empty()) return false;
  event = std::move(events_.front());
  events_.pop_front();
  return true;
}

int TKeyDecoder::PendingTimeoutMs(std::int64_t nowMs) const {
  if (inPaste_) {
    const std::int64_t left = kPasteGiveUpMs - (nowMs - lastPasteByte_);
    return left > 0 ? int(left) : 0;
  }
  if (pending_.empty()) return -1;
  const std::int64_t left = kEscDelayMs - (nowMs - pendingSince_);
  return left > 0 ? int(left) : 0;
}

void TKeyDecoder::Reset() {
  pending_.clear();
  unread_.clear();
  unreadPos_ = 0;
  overlong_ = Overlong::None;
  inString_ = false;
  inPaste_ = false;
  pasteRaw_.clear();
  buttons_ = 0;
  lastClickButton_ = 0;
  lastClickWasDouble_ = false;
}

// Keeps a short run of the arrived bytes in pending_, so that taking a
// decoded key off its front costs little however many bytes came at once.
void TKeyDecoder::Refill() {
  if (pending_.size() >= kRefillBelow || unread_.empty()) return;
  const std::size_t n = std::min(kRefillBy, unread_.size() - unreadPos_);
  pending_.append(unread_, unreadPos_, n);
  unreadPos_ += n;
  if (unreadPos_ == unread_.size()) {
    unread_.clear();
    unreadPos_ = 0;
  }
}

void TKeyDecoder::Decode(std::int64_t nowMs, bool flush) {
  for (Refill(); !pending_.empty(); Refill()) {
    if (inPaste_) {
      DecodePasteBytes(nowMs);
      // Everything so far went into the paste.
      if (inPaste_ && unread_.empty()) return;
      continue;
    }
    if (overlong_ != Overlong::None) {
      SkipOverlong(nowMs);
      continue;
    }
    if (inString_) {
      if (SkipString(nowMs, flush) == Parse::NeedMore) return;  // a terminator's Esc waits
      continue;
    }
    std::size_t used = 0;
    if (DecodeOne(used, nowMs, flush) == Parse::NeedMore)
      return;  // waits for more bytes or the timeout
    pending_.erase(0, used == 0 ? 1 : used);
    pendingSince_ = nowMs;
  }
}

TKeyDecoder::Parse TKeyDecoder::DecodeOne(std::size_t& used, std::int64_t nowMs, bool flush) {
  const auto first = std::uint8_t(pending_[0]);
  if (first == 0x1B) return DecodeEscape(used, nowMs, flush);
  if (first < 0x20 || first == 0x7F) {
    PushControl(first, 0);
    used = 1;
    return Parse::Done;
  }
  return DecodeText(used, flush);
}

}  // namespace tv
