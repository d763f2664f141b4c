// What is swallowed rather than typed: control strings (DCS, OSC, SOS, PM,
// APC) and sequences longer than any real one.
#include "key_decoder.h"

namespace tv {

// Esc P, ], X, ^ and _ open a control string (DCS, OSC, SOS, PM, APC)
// only when more bytes follow them within the Esc delay. With nothing
// after them they are the Alt keys a terminal sends the same way
// (Alt+Shift+X is Esc X, Exit as Alt+X is), told apart by the same wait
// as Esc [ alone. Alt+X itself is Esc x and never waits.
TKeyDecoder::Parse TKeyDecoder::DecodeStringStart(std::size_t& used, std::int64_t nowMs,
                                                  bool flush) {
  if (Pending.size() == 2) {
    if (!flush) return Parse::NeedMore;
    return DecodeAltKey(used, flush);
  }
  used = 2;
  InString = true;
  LastSkippedByte = nowMs;
  return Parse::Done;
}

// Swallows a control string as its bytes come, keeping none of them, up
// to and including its terminator, BEL or ST (Esc \). Esc with any other
// byte ends it and starts a sequence of its own. A string cut by a pause
// is given up (see Feed); an Esc that was to start its terminator is
// dropped with it rather than pressed.
TKeyDecoder::Parse TKeyDecoder::SkipString(std::int64_t nowMs, bool flush) {
  std::size_t i = 0;
  while (InString) {
    i = Pending.find_first_of("\a\x1b", i);
    if (i == std::string::npos) {
      i = Pending.size();
      break;
    }
    if (Pending[i] == '\a') {
      InString = false;
      ++i;
    } else if (i + 1 < Pending.size()) {
      InString = false;
      if (Pending[i + 1] == '\\') i += 2;
    } else if (flush) {
      InString = false;
      ++i;
    } else {
      break;  // the byte after this Esc has not come yet
    }
  }
  Pending.erase(0, i);
  PendingSince = nowMs;
  LastSkippedByte = nowMs;
  return InString && !Pending.empty() && Unread.empty() ? Parse::NeedMore : Parse::Done;
}

// A sequence longer than any real one is garbage: its bytes so far are
// dropped at once and the rest is skipped as it comes, so no pending
// sequence grows without bound and the bytes may arrive in any pieces.
TKeyDecoder::Parse TKeyDecoder::DropOverlong(std::size_t end, std::size_t& used, Overlong rest,
                                             std::int64_t nowMs) {
  used = end;
  OverlongRest = rest;
  LastSkippedByte = nowMs;
  return Parse::Done;
}

// Swallows the rest of an over-long sequence up to and including its
// final byte; a byte that cannot belong to it ends it and is decoded.
void TKeyDecoder::SkipOverlong(std::int64_t nowMs) {
  std::size_t i = 0;
  while (OverlongRest != Overlong::None && i < Pending.size()) {
    const auto b = std::uint8_t(Pending[i]);
    const bool param = b >= 0x30 && b <= 0x3F;
    const bool intermediate = b >= 0x20 && b <= 0x2F;
    const bool final = b >= 0x40 && b <= 0x7E;
    switch (OverlongRest) {
      case Overlong::Ss3Digits:
        if (b < '0' || b > '9') OverlongRest = Overlong::None;  // any other byte ends it
        ++i;
        continue;
      case Overlong::CsiParams:
        // rxvt's Shift marker: a final byte here (see ScanCsi).
        if (b == '$') {
          OverlongRest = Overlong::None;
          ++i;
          continue;
        }
        [[fallthrough]];
      case Overlong::CsiParamsAfterPrefix:
        if (param) {
          ++i;
          continue;
        }
        [[fallthrough]];
      case Overlong::CsiIntermediates:
        if (intermediate) {
          OverlongRest = Overlong::CsiIntermediates;
          ++i;
          continue;
        }
        OverlongRest = Overlong::None;
        if (final) ++i;
        continue;
      case Overlong::None: break;
    }
  }
  Pending.erase(0, i);
  PendingSince = nowMs;
  LastSkippedByte = nowMs;
}

}  // namespace tv
