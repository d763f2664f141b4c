// What a decoded key becomes: the event of a named key with its
// modifiers, a character, a control character, one with no CP437 form.
#include <optional>

#include "cp437.h"
#include "key_decoder.h"

namespace tv {
namespace {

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

}  // namespace

void TKeyDecoder::PushKey(std::uint16_t keyCode, std::uint8_t charCode, std::uint8_t shift) {
  Events.push_back(TEvent::Key(keyCode, charCode, shift));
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
  e.What = evPaste;
  e.Paste = text;
  Events.push_back(std::move(e));
}

void TKeyDecoder::PushUnmappable(char32_t ch, std::uint8_t shift) {
  // The editor refuses it with a beep; the code point rides along.
  TEvent e = TEvent::Key(kbUnmappable, 0, shift);
  e.Message.InfoInt = long(ch);
  Events.push_back(e);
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

// A key given by its character code and modifiers (CSI u, modifyOtherKeys).
void TKeyDecoder::PushCodeKey(int code, std::uint8_t shift) {
  if (code == 13 || code == 9 || code == 27 || code == 127 || code == 8)
    PushControl(std::uint8_t(code), shift);
  else if (code > 0x20 && code < 0x110000)
    PushCharacter(char32_t(code), std::uint8_t(shift & ~kbShift));
}

}  // namespace tv
