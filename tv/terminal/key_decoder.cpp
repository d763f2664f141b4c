#include "key_decoder.h"

#include <algorithm>
#include <array>
#include <optional>

#include "cp437.h"

namespace tv {
namespace {

constexpr char kEsc = '\x1b';

// xterm's modifier parameter is 1 + (shift 1, alt 2, ctrl 4, meta 8).
std::uint8_t ShiftFromModifier(int mod) {
  if (mod < 2) return 0;
  const int bits = mod - 1;
  std::uint8_t shift = 0;
  if (bits & 1) shift |= kbShift;
  if (bits & (2 | 8)) shift |= kbAltShift;
  if (bits & 4) shift |= kbCtrlShift;
  return shift;
}

// The key a named key becomes with Ctrl or Alt held, where one exists;
// Shift alone only shows in the shift state (selection keys).
std::uint16_t ModifiedKey(std::uint16_t key, std::uint8_t shift) {
  const bool ctrl = shift & kbCtrlShift;
  const bool alt = shift & kbAltShift;
  const bool sh = shift & kbShift;
  if (key >= kbF1 && key <= kbF12) {
    const int n = key - kbF1;
    if (ctrl) return std::uint16_t(kbCtrlF1 + n);
    if (alt) return std::uint16_t(kbAltF1 + n);
    if (sh) return std::uint16_t(kbShiftF1 + n);
    return key;
  }
  if (ctrl) {
    switch (key) {
      case kbHome: return kbCtrlHome;
      case kbEnd: return kbCtrlEnd;
      case kbPgUp: return kbCtrlPgUp;
      case kbPgDn: return kbCtrlPgDn;
      case kbUp: return kbCtrlUp;
      case kbDown: return kbCtrlDown;
      case kbLeft: return kbCtrlLeft;
      case kbRight: return kbCtrlRight;
      case kbIns: return kbCtrlIns;
      case kbDel: return kbCtrlDel;
      case kbEnter: return kbCtrlEnter;
      case kbBack: return kbCtrlBack;
      default: break;
    }
  }
  if (alt && key == kbBack) return kbAltBack;
  if (sh) {
    switch (key) {
      case kbIns: return kbShiftIns;
      case kbDel: return kbShiftDel;
      case kbTab: return kbShiftTab;
      default: break;
    }
  }
  return key;
}

// CSI n ~ in the VT220 numbering that xterm, tmux and the Linux console share.
std::uint16_t TildeKey(int n, bool rxvt, std::uint8_t& extraShift) {
  switch (n) {
    case 1:
    case 7: return kbHome;
    case 2: return kbIns;
    case 3: return kbDel;
    case 4:
    case 8: return kbEnd;
    case 5: return kbPgUp;
    case 6: return kbPgDn;
    case 11: return kbF1;
    case 12: return kbF2;
    case 13: return kbF3;
    case 14: return kbF4;
    case 15: return kbF5;
    case 17: return kbF6;
    case 18: return kbF7;
    case 19: return kbF8;
    case 20: return kbF9;
    case 21: return kbF10;
    case 23: return kbF11;
    case 24: return kbF12;
    default: break;
  }
  // F13 and up: function keys with Shift, numbered differently by rxvt
  // (Shift+F3 is F13) and the Linux console (Shift+F1 is F13).
  static constexpr std::array<int, 8> kHigh{25, 26, 28, 29, 31, 32, 33, 34};
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == n) {
      extraShift |= kbShift;
      return std::uint16_t((rxvt ? kbF3 : kbF1) + int(i));
    }
  }
  return kbNoKey;
}

std::uint16_t LetterKey(char final) {
  switch (final) {
    case 'A': return kbUp;
    case 'B': return kbDown;
    case 'C': return kbRight;
    case 'D': return kbLeft;
    case 'H': return kbHome;
    case 'F': return kbEnd;
    case 'P': return kbF1;
    case 'Q': return kbF2;
    case 'R': return kbF3;
    case 'S': return kbF4;
    default: return kbNoKey;
  }
}

// Length of the UTF-8 sequence a lead byte opens (0: not a lead byte).
std::size_t Utf8Length(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

// Numbers of a CSI parameter string "1;5" (empty fields are 0).
TKeyDecoder::Params TKeyDecoder::ParseParams(std::string_view text) {
  Params p;
  if (text.empty()) return p;
  p.count = 1;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      int& cur = p.v[std::size_t(p.count - 1)];
      if (cur < 100000) cur = cur * 10 + (c - '0');
    } else if (c == ';' || c == ':') {
      if (p.count == int(p.v.size())) {
        p.valid = false;
        return p;
      }
      ++p.count;
    } else {
      p.valid = false;
    }
  }
  return p;
}

void TKeyDecoder::PushKey(std::uint16_t keyCode, std::uint8_t charCode, std::uint8_t shift) {
  events_.push_back(TEvent::Key(keyCode, charCode, shift));
}

void TKeyDecoder::PushNamed(std::uint16_t keyCode, std::uint8_t shift) {
  if (keyCode == kbNoKey) return;
  const std::uint16_t key = ModifiedKey(keyCode, shift);
  PushKey(key, CharCodeOf(key), shift);
}

void TKeyDecoder::PushCharacter(char32_t ch, std::uint8_t shift) {
  if (ch < 0x80) {
    const auto byte = std::uint8_t(ch);
    if (byte < 0x20 || byte == 0x7F) {
      PushControl(byte, shift);
      return;
    }
    if (shift & kbAltShift) {
      const char c = char(byte);
      std::uint16_t alt = AltKeyFor(c);
      if (alt == kbNoKey) {
        if (c >= '0' && c <= '9')
          alt = std::uint16_t(kbAlt0 + (c - '0'));
        else if (c == '-')
          alt = kbAltMinus;
        else if (c == '=')
          alt = kbAltEqual;
        else if (c == ' ')
          alt = kbAltSpace;
      }
      if (alt != kbNoKey) {
        PushKey(alt, 0, shift);
        return;
      }
    }
    PushKey(byte, byte, shift);
    return;
  }
  const std::string text = dos::Cp437TextOf(ch);
  if (text.empty()) {
    PushUnmappable(ch, shift);
    return;
  }
  const std::optional<std::uint8_t> own = dos::UnicodeToCp437(ch);
  if (own && *own >= 0x20) {
    PushKey(*own, *own, shift);
    return;
  }
  // A plain form stands in (“ as ", € as EUR): it arrives as text, so
  // that it never works as a shortcut the user did not type.
  TEvent e;
  e.what = evPaste;
  e.paste = text;
  events_.push_back(std::move(e));
}

void TKeyDecoder::PushUnmappable(char32_t ch, std::uint8_t shift) {
  // The editor refuses it with a beep; the code point rides along.
  TEvent e = TEvent::Key(kbUnmappable, 0, shift);
  e.message.infoInt = long(ch);
  events_.push_back(e);
}

void TKeyDecoder::PushControl(std::uint8_t byte, std::uint8_t shift) {
  switch (byte) {
    case 0x0D: PushNamed(kbEnter, shift); return;
    case 0x09: PushNamed(kbTab, shift); return;
    // Backspace sends DEL on most terminals and BS on some; both erase.
    case 0x7F:
    case 0x08: PushNamed(kbBack, shift); return;
    case 0x1B: PushNamed(kbEsc, shift); return;
    default: break;
  }
  if (byte >= 0x01 && byte <= 0x1A) {
    PushKey(byte, byte, std::uint8_t(shift | kbCtrlShift));
  }
  // NUL and Ctrl+\ ] ^ _ have no key here: dropped.
}

void TKeyDecoder::PushMouse(int code, int x, int y, bool release, std::int64_t nowMs) {
  TEvent e;
  e.mouse.where = {x, y};
  if (code & 4) e.mouse.shiftState |= kbShift;
  if (code & 8) e.mouse.shiftState |= kbAltShift;
  if (code & 16) e.mouse.shiftState |= kbCtrlShift;
  const bool motion = code & 32;
  const int low = code & 3;
  if (code & 64) {
    if (code & 128) return;  // extra buttons 8-11
    if (low >= 2) return;    // horizontal wheel: nothing scrolls sideways
    e.what = evMouseWheel;
    e.mouse.wheel = low == 0 ? mwUp : mwDown;
    e.mouse.buttons = buttons_;
    events_.push_back(e);
    return;
  }
  if (code & 128) return;
  static constexpr std::array<std::uint8_t, 3> kButton{mbLeftButton, mbMiddleButton, mbRightButton};
  if (motion) {
    e.what = evMouseMove;
    e.mouse.eventFlags = meMouseMoved;
    e.mouse.buttons = buttons_;
    events_.push_back(e);
    return;
  }
  if (low == 3 || release) {
    // X10 releases do not say which button: all of them are up.
    if (low == 3)
      buttons_ = 0;
    else
      buttons_ = std::uint8_t(buttons_ & ~kButton[std::size_t(low)]);
    e.what = evMouseUp;
    e.mouse.buttons = buttons_;
    events_.push_back(e);
    return;
  }
  const std::uint8_t button = kButton[std::size_t(low)];
  buttons_ |= button;
  e.what = evMouseDown;
  e.mouse.buttons = buttons_;
  const bool twice = button == lastClickButton_ && e.mouse.where == lastClickWhere_ &&
                     nowMs - lastClickTime_ <= kDoubleClickMs && !lastClickWasDouble_;
  if (twice) e.mouse.eventFlags |= meDoubleClick;
  lastClickWasDouble_ = twice;
  lastClickButton_ = button;
  lastClickWhere_ = e.mouse.where;
  lastClickTime_ = nowMs;
  events_.push_back(e);
}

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

void TKeyDecoder::DecodePasteBytes(std::int64_t nowMs) {
  static constexpr std::string_view kEnd = "\x1b[201~";
  lastPasteByte_ = nowMs;
  const std::size_t end = pending_.find(kEnd);
  if (end == std::string::npos) {
    // Keep a possible start of the end marker back for the next read.
    std::size_t keep = 0;
    for (std::size_t k = std::min(kEnd.size() - 1, pending_.size()); k > 0; --k) {
      if (std::string_view(pending_).substr(pending_.size() - k) == kEnd.substr(0, k)) {
        keep = k;
        break;
      }
    }
    const std::size_t take = pending_.size() - keep;
    if (pasteRaw_.size() < kMaxPaste)
      pasteRaw_.append(pending_, 0, std::min(take, kMaxPaste - pasteRaw_.size()));
    pending_.erase(0, take);
    pendingSince_ = nowMs;
    return;
  }
  if (pasteRaw_.size() < kMaxPaste)
    pasteRaw_.append(pending_, 0, std::min(end, kMaxPaste - pasteRaw_.size()));
  pending_.erase(0, end + kEnd.size());
  pendingSince_ = nowMs;
  FinishPaste();
}

void TKeyDecoder::FinishPaste() {
  inPaste_ = false;
  TEvent e;
  e.what = evPaste;
  char32_t refused = 0;
  e.paste = PasteToCp437(pasteRaw_, options_.utf8, &refused);
  pasteRaw_.clear();
  if (!e.paste.empty()) events_.push_back(std::move(e));
  // One refusal for the whole paste, not one per character.
  if (refused) PushUnmappable(refused, 0);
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

TKeyDecoder::Parse TKeyDecoder::DecodeText(std::size_t& used, bool flush) {
  const auto first = std::uint8_t(pending_[0]);
  if (first < 0x80) {
    PushCharacter(first, 0);
    used = 1;
    return Parse::Done;
  }
  if (!options_.utf8) {
    PushCharacter(char32_t(first), 0);  // Latin-1: the byte is the code point
    used = 1;
    return Parse::Done;
  }
  const std::size_t len = Utf8Length(first);
  if (len == 0) {
    used = 1;
    return Parse::Done;
  }  // stray continuation byte
  if (pending_.size() < len) {
    if (!flush) return Parse::NeedMore;
    used = pending_.size();  // cut short: dropped
    return Parse::Done;
  }
  std::size_t pos = 0;
  const std::optional<char32_t> ch = dos::DecodeUtf8(pending_, pos);
  used = pos == 0 ? 1 : pos;
  if (ch) PushCharacter(*ch, 0);
  return Parse::Done;
}

TKeyDecoder::Parse TKeyDecoder::DecodeEscape(std::size_t& used, std::int64_t nowMs, bool flush) {
  if (pending_.size() == 1) {
    if (!flush) return Parse::NeedMore;
    PushNamed(kbEsc, 0);
    used = 1;
    return Parse::Done;
  }
  const char second = pending_[1];
  if (second == '[') {
    const Parse p = DecodeCsi(2, used, 0, nowMs);
    if (p == Parse::NeedMore && flush) {
      // Alt+[ or a cut sequence: neither is typed as text.
      used = pending_.size();
      return Parse::Done;
    }
    return p;
  }
  if (second == 'O') {
    const Parse p = DecodeSs3(2, used, 0, nowMs);
    if (p == Parse::NeedMore && flush) {
      PushKey(kbAltO, 0, kbAltShift);  // Alt+Shift+O typed alone
      used = 2;
      return Parse::Done;
    }
    return p;
  }
  if (second == kEsc) return DecodeAltSequence(used, nowMs, flush);
  if (std::string_view("P]X^_").find(second) != std::string_view::npos)
    return DecodeStringStart(used, nowMs, flush);
  return DecodeAltKey(used, flush);
}

// Esc P, ], X, ^ and _ open a control string (DCS, OSC, SOS, PM, APC)
// only when more bytes follow them within the Esc delay. With nothing
// after them they are the Alt keys a terminal sends the same way
// (Alt+Shift+X is Esc X, Exit as Alt+X is), told apart by the same wait
// as Esc [ alone. Alt+X itself is Esc x and never waits.
TKeyDecoder::Parse TKeyDecoder::DecodeStringStart(std::size_t& used, std::int64_t nowMs,
                                                  bool flush) {
  if (pending_.size() == 2) {
    if (!flush) return Parse::NeedMore;
    return DecodeAltKey(used, flush);
  }
  used = 2;
  inString_ = true;
  lastSkippedByte_ = nowMs;
  return Parse::Done;
}

// Swallows a control string as its bytes come, keeping none of them, up
// to and including its terminator, BEL or ST (Esc \). Esc with any other
// byte ends it and starts a sequence of its own. A string cut by a pause
// is given up (see Feed); an Esc that was to start its terminator is
// dropped with it rather than pressed.
TKeyDecoder::Parse TKeyDecoder::SkipString(std::int64_t nowMs, bool flush) {
  std::size_t i = 0;
  while (inString_) {
    i = pending_.find_first_of("\a\x1b", i);
    if (i == std::string::npos) {
      i = pending_.size();
      break;
    }
    if (pending_[i] == '\a') {
      inString_ = false;
      ++i;
    } else if (i + 1 < pending_.size()) {
      inString_ = false;
      if (pending_[i + 1] == '\\') i += 2;
    } else if (flush) {
      inString_ = false;
      ++i;
    } else {
      break;  // the byte after this Esc has not come yet
    }
  }
  pending_.erase(0, i);
  pendingSince_ = nowMs;
  lastSkippedByte_ = nowMs;
  return inString_ && !pending_.empty() && unread_.empty() ? Parse::NeedMore : Parse::Done;
}

// rxvt sends Alt with a key as Esc before the key's own sequence.
TKeyDecoder::Parse TKeyDecoder::DecodeAltSequence(std::size_t& used, std::int64_t nowMs,
                                                  bool flush) {
  if (pending_.size() == 2) {
    if (!flush) return Parse::NeedMore;
    PushNamed(kbEsc, 0);
    used = 1;
    return Parse::Done;
  }
  const char third = pending_[2];
  Parse p = Parse::Done;
  if (third == '[')
    p = DecodeCsi(3, used, kbAltShift, nowMs);
  else if (third == 'O')
    p = DecodeSs3(3, used, kbAltShift, nowMs);
  else {
    PushNamed(kbEsc, 0);
    used = 1;
    return Parse::Done;
  }
  if (p == Parse::NeedMore && flush) {
    used = pending_.size();
    return Parse::Done;
  }
  return p;
}

// Alt as an Esc prefix: Esc and the key arrive together.
TKeyDecoder::Parse TKeyDecoder::DecodeAltKey(std::size_t& used, bool flush) {
  const auto byte = std::uint8_t(pending_[1]);
  if (byte < 0x20 || byte == 0x7F) {
    PushControl(byte, kbAltShift);
    used = 2;
    return Parse::Done;
  }
  if (byte < 0x80 || !options_.utf8) {
    PushCharacter(char32_t(byte), kbAltShift);
    used = 2;
    return Parse::Done;
  }
  const std::size_t len = Utf8Length(byte);
  if (len == 0) {
    used = 2;
    return Parse::Done;
  }
  if (pending_.size() < 1 + len) {
    if (!flush) return Parse::NeedMore;
    used = pending_.size();
    return Parse::Done;
  }
  std::size_t pos = 1;
  const std::optional<char32_t> ch = dos::DecodeUtf8(pending_, pos);
  used = pos;
  if (ch) PushCharacter(*ch, kbAltShift);
  return Parse::Done;
}

TKeyDecoder::Parse TKeyDecoder::DecodeSs3(std::size_t start, std::size_t& used,
                                          std::uint8_t extraShift, std::int64_t nowMs) {
  const std::size_t cap = start + kMaxSequence + 1;
  std::size_t i = start;
  int mod = 0;
  // Some terminals put the modifier between O and the final letter.
  while (i < pending_.size() && i < cap && pending_[i] >= '0' && pending_[i] <= '9') {
    mod = mod * 10 + (pending_[i] - '0');
    if (mod > 1000) mod = 1000;
    ++i;
  }
  if (i == cap) return DropOverlong(i, used, Overlong::Ss3Digits, nowMs);
  if (i >= pending_.size()) return Parse::NeedMore;
  const char final = pending_[i];
  used = i + 1;
  std::uint8_t shift = std::uint8_t(ShiftFromModifier(mod) | extraShift);
  if (const std::uint16_t key = LetterKey(final); key != kbNoKey) {
    PushNamed(key, shift);
    return Parse::Done;
  }
  switch (final) {
    case 'a': PushNamed(kbUp, shift | kbCtrlShift); return Parse::Done;  // rxvt Ctrl+arrows
    case 'b': PushNamed(kbDown, shift | kbCtrlShift); return Parse::Done;
    case 'c': PushNamed(kbRight, shift | kbCtrlShift); return Parse::Done;
    case 'd': PushNamed(kbLeft, shift | kbCtrlShift); return Parse::Done;
    case 'M': PushNamed(kbEnter, shift); return Parse::Done;  // keypad Enter
    default: break;
  }
  // The keypad in application mode sends its characters as SS3 letters.
  static constexpr std::string_view kKeypad = "j*k+l,m-n.o/p0q1r2s3t4u5v6w7x8y9X=";
  for (std::size_t k = 0; k + 1 < kKeypad.size(); k += 2) {
    if (kKeypad[k] == final) {
      PushCharacter(char32_t(kKeypad[k + 1]), shift);
      return Parse::Done;
    }
  }
  return Parse::Done;  // unknown: swallowed
}

// A sequence longer than any real one is garbage: its bytes so far are
// dropped at once and the rest is skipped as it comes, so no pending
// sequence grows without bound and the bytes may arrive in any pieces.
TKeyDecoder::Parse TKeyDecoder::DropOverlong(std::size_t end, std::size_t& used, Overlong rest,
                                             std::int64_t nowMs) {
  used = end;
  overlong_ = rest;
  lastSkippedByte_ = nowMs;
  return Parse::Done;
}

// Swallows the rest of an over-long sequence up to and including its
// final byte; a byte that cannot belong to it ends it and is decoded.
void TKeyDecoder::SkipOverlong(std::int64_t nowMs) {
  std::size_t i = 0;
  while (overlong_ != Overlong::None && i < pending_.size()) {
    const auto b = std::uint8_t(pending_[i]);
    const bool param = b >= 0x30 && b <= 0x3F;
    const bool intermediate = b >= 0x20 && b <= 0x2F;
    const bool final = b >= 0x40 && b <= 0x7E;
    switch (overlong_) {
      case Overlong::Ss3Digits:
        if (b < '0' || b > '9') overlong_ = Overlong::None;  // any other byte ends it
        ++i;
        continue;
      case Overlong::CsiParams:
        // rxvt's Shift marker: a final byte here (see ScanCsi).
        if (b == '$') {
          overlong_ = Overlong::None;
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
          overlong_ = Overlong::CsiIntermediates;
          ++i;
          continue;
        }
        overlong_ = Overlong::None;
        if (final) ++i;
        continue;
      case Overlong::None: break;
    }
  }
  pending_.erase(0, i);
  pendingSince_ = nowMs;
  lastSkippedByte_ = nowMs;
}

TKeyDecoder::Parse TKeyDecoder::DecodeCsi(std::size_t start, std::size_t& used,
                                          std::uint8_t extraShift, std::int64_t nowMs) {
  if (start >= pending_.size()) return Parse::NeedMore;
  switch (pending_[start]) {
    case '[': return DecodeConsoleFKey(start, used, extraShift);
    case 'M': return DecodeX10Mouse(start, used, nowMs);
    default: break;
  }
  CsiSequence seq;
  const Parse p = ScanCsi(start, used, seq, nowMs);
  if (p == Parse::Done && seq.complete) DispatchCsi(seq, extraShift, nowMs);
  return p;
}

// The Linux console's F1..F5: CSI [ A .. CSI [ E.
TKeyDecoder::Parse TKeyDecoder::DecodeConsoleFKey(std::size_t start, std::size_t& used,
                                                  std::uint8_t extraShift) {
  if (start + 1 >= pending_.size()) return Parse::NeedMore;
  used = start + 2;
  const char c = pending_[start + 1];
  if (c >= 'A' && c <= 'E') PushNamed(std::uint16_t(kbF1 + (c - 'A')), extraShift);
  return Parse::Done;
}

// X10 mouse: CSI M and three bytes, each offset by 32.
TKeyDecoder::Parse TKeyDecoder::DecodeX10Mouse(std::size_t start, std::size_t& used,
                                               std::int64_t nowMs) {
  if (start + 4 > pending_.size()) return Parse::NeedMore;
  const int cb = std::uint8_t(pending_[start + 1]) - 32;
  const int cx = std::uint8_t(pending_[start + 2]) - 33;
  const int cy = std::uint8_t(pending_[start + 3]) - 33;
  used = start + 4;
  if (cb >= 0 && cx >= 0 && cy >= 0) PushMouse(cb, cx, cy, false, nowMs);
  return Parse::Done;
}

// Splits CSI [prefix] parameters [intermediates] final. `seq.complete`
// stays false for a sequence that is dropped (broken or garbage).
TKeyDecoder::Parse TKeyDecoder::ScanCsi(std::size_t start, std::size_t& used, CsiSequence& seq,
                                        std::int64_t nowMs) {
  const std::size_t n = pending_.size();
  const std::size_t cap = start + kMaxSequence + 1;
  const auto at = [&](std::size_t i) { return std::uint8_t(pending_[i]); };
  std::size_t i = start;
  if (std::string_view("<?>=").find(pending_[i]) != std::string_view::npos)
    seq.prefix = pending_[i++];
  const std::size_t paramStart = i;
  while (i < n && i < cap && at(i) >= 0x30 && at(i) <= 0x3F) ++i;
  const std::size_t paramEnd = i;
  if (i == cap)
    return DropOverlong(
        i, used, seq.prefix == 0 ? Overlong::CsiParams : Overlong::CsiParamsAfterPrefix, nowMs);
  // rxvt ends Shift+key with '$', which is an intermediate byte elsewhere;
  // we ask for nothing that replies with one.
  const bool rxvtShift = seq.prefix == 0 && i < n && pending_[i] == '$';
  while (!rxvtShift && i < n && i < cap && at(i) >= 0x20 && at(i) <= 0x2F) ++i;
  if (i == cap) return DropOverlong(i, used, Overlong::CsiIntermediates, nowMs);
  if (i >= n) return Parse::NeedMore;
  used = i + 1;
  if (!rxvtShift && (at(i) < 0x40 || at(i) > 0x7E)) {
    used = i;  // broken sequence: drop it, decode the byte that broke it
    return Parse::Done;
  }
  seq.final = pending_[i];
  seq.intermediates = paramEnd != i && !rxvtShift;
  seq.params = ParseParams(std::string_view(pending_).substr(paramStart, paramEnd - paramStart));
  seq.complete = seq.params.valid;
  return Parse::Done;
}

void TKeyDecoder::DispatchCsi(const CsiSequence& seq, std::uint8_t extraShift, std::int64_t nowMs) {
  const Params& p = seq.params;
  const char final = seq.final;
  if (seq.prefix == '<') {
    if ((final == 'M' || final == 'm') && p.count == 3 && !seq.intermediates)
      PushMouse(p.v[0], p.v[1] - 1, p.v[2] - 1, final == 'm', nowMs);
    return;
  }
  if (seq.prefix != 0 || seq.intermediates) return;  // replies and reports: not keys
  if (final == 'M' && p.count == 3) {                // urxvt's decimal mouse report
    PushMouse(p.v[0] - 32, p.v[1] - 1, p.v[2] - 1, false, nowMs);
    return;
  }
  const std::uint8_t shift = std::uint8_t(ShiftFromModifier(p.at(1)) | extraShift);
  switch (final) {
    case '~':
    case '^':
    case '$':
    case '@': PushTildeKey(p, final, shift, nowMs); return;
    // The "CSI u" form of keys with modifiers: CSI code ; mod u
    case 'u': PushCodeKey(p.at(0), shift); return;
    case 'Z': PushNamed(kbTab, std::uint8_t(shift | kbShift)); return;
    // rxvt's Shift+arrows
    case 'a': PushNamed(kbUp, std::uint8_t(shift | kbShift)); return;
    case 'b': PushNamed(kbDown, std::uint8_t(shift | kbShift)); return;
    case 'c': PushNamed(kbRight, std::uint8_t(shift | kbShift)); return;
    case 'd': PushNamed(kbLeft, std::uint8_t(shift | kbShift)); return;
    case 'G': return;  // keypad 5
    default: break;
  }
  // Modified keys are CSI 1 ; mod X; other numbers before a letter are
  // reports (a cursor position ends in R, as F3 does).
  const std::uint16_t key = LetterKey(final);
  if (key != kbNoKey && p.at(0, 1) == 1 && p.count <= 2) PushNamed(key, shift);
}

// CSI n ~ and rxvt's CSI n ^ $ @, the paste markers, modifyOtherKeys.
void TKeyDecoder::PushTildeKey(const Params& p, char final, std::uint8_t shift,
                               std::int64_t nowMs) {
  const int num = p.at(0);
  if (final == '~' && num == 200) {
    inPaste_ = true;
    pasteRaw_.clear();
    lastPasteByte_ = nowMs;
    return;
  }
  if (final == '~' && num == 201) return;  // an end without a start
  if (final == '~' && num == 27 && p.count >= 3) {
    // xterm's modifyOtherKeys: CSI 27 ; mod ; code ~
    PushCodeKey(p.at(2), shift);
    return;
  }
  // rxvt marks Ctrl, Shift and both by the final byte.
  if (final == '^') shift |= kbCtrlShift;
  if (final == '$') shift |= kbShift;
  if (final == '@') shift |= kbCtrlShift | kbShift;
  std::uint8_t extra = 0;
  const std::uint16_t key = TildeKey(num, options_.rxvtKeys, extra);
  PushNamed(key, std::uint8_t(shift | extra));
}

// A key given by its character code and modifiers (CSI u, modifyOtherKeys).
void TKeyDecoder::PushCodeKey(int code, std::uint8_t shift) {
  if (code == 13 || code == 9 || code == 27 || code == 127 || code == 8)
    PushControl(std::uint8_t(code), shift);
  else if (code > 0x20 && code < 0x110000)
    PushCharacter(char32_t(code), std::uint8_t(shift & ~kbShift));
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
