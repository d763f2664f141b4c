// Escape sequences: Esc alone, CSI and SS3 keys with their modifiers in the
// forms of xterm, rxvt and the Linux console, and the paste start marker.
#include <array>
#include <string_view>

#include "key_decoder.h"

namespace tv {
namespace {

constexpr char Esc = '\x1b';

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
  static constexpr std::array<int, 8> High{25, 26, 28, 29, 31, 32, 33, 34};
  for (std::size_t i = 0; i < High.size(); ++i) {
    if (High[i] == n) {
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

}  // namespace

// Numbers of a CSI parameter string "1;5" (empty fields are 0).
TKeyDecoder::Params TKeyDecoder::ParseParams(std::string_view text) {
  Params p;
  if (text.empty()) return p;
  p.Count = 1;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      int& cur = p.Values[std::size_t(p.Count - 1)];
      if (cur < 100000) cur = cur * 10 + (c - '0');
    } else if (c == ';' || c == ':') {
      if (p.Count == int(p.Values.size())) {
        p.Valid = false;
        return p;
      }
      ++p.Count;
    } else {
      p.Valid = false;
    }
  }
  return p;
}

TKeyDecoder::Parse TKeyDecoder::DecodeEscape(std::size_t& used, std::int64_t nowMs, bool flush) {
  if (Pending.size() == 1) {
    if (!flush) return Parse::NeedMore;
    PushNamed(kbEsc, 0);
    used = 1;
    return Parse::Done;
  }
  const char second = Pending[1];
  if (second == '[') {
    const Parse p = DecodeCsi(2, used, 0, nowMs);
    if (p == Parse::NeedMore && flush) {
      // Alt+[ or a cut sequence: neither is typed as text.
      used = Pending.size();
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
  if (second == Esc) return DecodeAltSequence(used, nowMs, flush);
  if (std::string_view("P]X^_").find(second) != std::string_view::npos)
    return DecodeStringStart(used, nowMs, flush);
  return DecodeAltKey(used, flush);
}

// rxvt sends Alt with a key as Esc before the key's own sequence.
TKeyDecoder::Parse TKeyDecoder::DecodeAltSequence(std::size_t& used, std::int64_t nowMs,
                                                  bool flush) {
  if (Pending.size() == 2) {
    if (!flush) return Parse::NeedMore;
    PushNamed(kbEsc, 0);
    used = 1;
    return Parse::Done;
  }
  const char third = Pending[2];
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
    used = Pending.size();
    return Parse::Done;
  }
  return p;
}

TKeyDecoder::Parse TKeyDecoder::DecodeSs3(std::size_t start, std::size_t& used,
                                          std::uint8_t extraShift, std::int64_t nowMs) {
  const std::size_t cap = start + MaxSequence + 1;
  std::size_t i = start;
  int mod = 0;
  // Some terminals put the modifier between O and the final letter.
  while (i < Pending.size() && i < cap && Pending[i] >= '0' && Pending[i] <= '9') {
    mod = mod * 10 + (Pending[i] - '0');
    if (mod > 1000) mod = 1000;
    ++i;
  }
  if (i == cap) return DropOverlong(i, used, Overlong::Ss3Digits, nowMs);
  if (i >= Pending.size()) return Parse::NeedMore;
  const char final = Pending[i];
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
  static constexpr std::string_view Keypad = "j*k+l,m-n.o/p0q1r2s3t4u5v6w7x8y9X=";
  for (std::size_t k = 0; k + 1 < Keypad.size(); k += 2) {
    if (Keypad[k] == final) {
      PushCharacter(char32_t(Keypad[k + 1]), shift);
      return Parse::Done;
    }
  }
  return Parse::Done;  // unknown: swallowed
}

TKeyDecoder::Parse TKeyDecoder::DecodeCsi(std::size_t start, std::size_t& used,
                                          std::uint8_t extraShift, std::int64_t nowMs) {
  if (start >= Pending.size()) return Parse::NeedMore;
  switch (Pending[start]) {
    case '[': return DecodeConsoleFKey(start, used, extraShift);
    case 'M': return DecodeX10Mouse(start, used, nowMs);
    default: break;
  }
  CsiSequence seq;
  const Parse p = ScanCsi(start, used, seq, nowMs);
  if (p == Parse::Done && seq.Complete) DispatchCsi(seq, extraShift, nowMs);
  return p;
}

// The Linux console's F1..F5: CSI [ A .. CSI [ E.
TKeyDecoder::Parse TKeyDecoder::DecodeConsoleFKey(std::size_t start, std::size_t& used,
                                                  std::uint8_t extraShift) {
  if (start + 1 >= Pending.size()) return Parse::NeedMore;
  used = start + 2;
  const char c = Pending[start + 1];
  if (c >= 'A' && c <= 'E') PushNamed(std::uint16_t(kbF1 + (c - 'A')), extraShift);
  return Parse::Done;
}

// Splits CSI [prefix] parameters [intermediates] final. `seq.complete`
// stays false for a sequence that is dropped (broken or garbage).
TKeyDecoder::Parse TKeyDecoder::ScanCsi(std::size_t start, std::size_t& used, CsiSequence& seq,
                                        std::int64_t nowMs) {
  const std::size_t n = Pending.size();
  const std::size_t cap = start + MaxSequence + 1;
  const auto at = [&](std::size_t i) { return std::uint8_t(Pending[i]); };
  std::size_t i = start;
  if (std::string_view("<?>=").find(Pending[i]) != std::string_view::npos)
    seq.Prefix = Pending[i++];
  const std::size_t paramStart = i;
  while (i < n && i < cap && at(i) >= 0x30 && at(i) <= 0x3F) ++i;
  const std::size_t paramEnd = i;
  if (i == cap)
    return DropOverlong(
        i, used, seq.Prefix == 0 ? Overlong::CsiParams : Overlong::CsiParamsAfterPrefix, nowMs);
  // rxvt ends Shift+key with '$', which is an intermediate byte elsewhere;
  // we ask for nothing that replies with one.
  const bool rxvtShift = seq.Prefix == 0 && i < n && Pending[i] == '$';
  while (!rxvtShift && i < n && i < cap && at(i) >= 0x20 && at(i) <= 0x2F) ++i;
  if (i == cap) return DropOverlong(i, used, Overlong::CsiIntermediates, nowMs);
  if (i >= n) return Parse::NeedMore;
  used = i + 1;
  if (!rxvtShift && (at(i) < 0x40 || at(i) > 0x7E)) {
    used = i;  // broken sequence: drop it, decode the byte that broke it
    return Parse::Done;
  }
  seq.Final = Pending[i];
  seq.Intermediates = paramEnd != i && !rxvtShift;
  seq.Parameters = ParseParams(std::string_view(Pending).substr(paramStart, paramEnd - paramStart));
  seq.Complete = seq.Parameters.Valid;
  return Parse::Done;
}

void TKeyDecoder::DispatchCsi(const CsiSequence& seq, std::uint8_t extraShift, std::int64_t nowMs) {
  const Params& p = seq.Parameters;
  const char final = seq.Final;
  if (seq.Prefix == '<') {
    if ((final == 'M' || final == 'm') && p.Count == 3 && !seq.Intermediates)
      PushMouse(p.Values[0], p.Values[1] - 1, p.Values[2] - 1, final == 'm', nowMs);
    return;
  }
  if (seq.Prefix != 0 || seq.Intermediates) return;  // replies and reports: not keys
  if (final == 'M' && p.Count == 3) {                // urxvt's decimal mouse report
    PushMouse(p.Values[0] - 32, p.Values[1] - 1, p.Values[2] - 1, false, nowMs);
    return;
  }
  const std::uint8_t shift = std::uint8_t(ShiftFromModifier(p.At(1)) | extraShift);
  switch (final) {
    case '~':
    case '^':
    case '$':
    case '@': PushTildeKey(p, final, shift, nowMs); return;
    // The "CSI u" form of keys with modifiers: CSI code ; mod u
    case 'u': PushCodeKey(p.At(0), shift); return;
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
  if (key != kbNoKey && p.At(0, 1) == 1 && p.Count <= 2) PushNamed(key, shift);
}

// CSI n ~ and rxvt's CSI n ^ $ @, the paste markers, modifyOtherKeys.
void TKeyDecoder::PushTildeKey(const Params& p, char final, std::uint8_t shift,
                               std::int64_t nowMs) {
  const int num = p.At(0);
  if (final == '~' && num == 200) {
    InPaste = true;
    PasteRaw.clear();
    LastPasteByte = nowMs;
    return;
  }
  if (final == '~' && num == 201) return;  // an end without a start
  if (final == '~' && num == 27 && p.Count >= 3) {
    // xterm's modifyOtherKeys: CSI 27 ; mod ; code ~
    PushCodeKey(p.At(2), shift);
    return;
  }
  // rxvt marks Ctrl, Shift and both by the final byte.
  if (final == '^') shift |= kbCtrlShift;
  if (final == '$') shift |= kbShift;
  if (final == '@') shift |= kbCtrlShift | kbShift;
  std::uint8_t extra = 0;
  const std::uint16_t key = TildeKey(num, Settings.RxvtKeys, extra);
  PushNamed(key, std::uint8_t(shift | extra));
}

}  // namespace tv
