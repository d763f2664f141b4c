#pragma once
// Turns the bytes a terminal sends into events. Pure: bytes and the time
// they arrived go in, events come out, so every encoding can be tested
// with tables of byte strings.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "event.h"

namespace tv {

class TKeyDecoder {
 public:
  struct Options {
    bool Utf8 = true;  // false: bytes above 0x7F are Latin-1
    bool RxvtKeys =
        false;  // CSI 25~..34~ as rxvt's Shift+F3..F10 (else the Linux console's Shift+F1..F8)
  };

  // How long a lone Esc waits for the rest of a sequence. Short enough
  // that Esc answers at once, long enough for Alt+key over ssh.
  static constexpr int EscDelayMs = 30;
  // A paste whose end marker never came is given up after this pause.
  static constexpr int PasteGiveUpMs = 1500;
  // Two presses of one button on one cell within this time: double click.
  static constexpr int DoubleClickMs = 400;
  // A paste longer than this is cut (the rest is dropped, never typed).
  static constexpr std::size_t MaxPaste = 4u << 20;

  TKeyDecoder() = default;
  explicit TKeyDecoder(Options options) : Settings(options) {}

  // Appends bytes read at nowMs and decodes every complete key in them.
  void Feed(std::string_view bytes, std::int64_t nowMs);
  // No bytes came until nowMs: resolves what waited too long (a lone Esc
  // becomes kbEsc, a cut sequence is dropped).
  void Tick(std::int64_t nowMs);
  // Takes the oldest decoded event.
  bool Pop(TEvent& event);
  bool HasEvents() const { return !Events.empty(); }
  // Milliseconds until Tick should run to resolve waiting bytes; -1 when
  // nothing waits.
  int PendingTimeoutMs(std::int64_t nowMs) const;
  // Forgets waiting bytes and button state (after the terminal was away).
  void Reset();

 private:
  enum class Parse { Done, NeedMore };

  // Numbers of CSI parameters; At(i) gives `fallback` for an empty or missing field.
  struct Params {
    std::array<int, 8> Values{};
    int Count = 0;
    bool Valid = true;
    int At(int i, int fallback = 0) const {
      return i < Count && Values[std::size_t(i)] != 0 ? Values[std::size_t(i)] : fallback;
    }
  };
  struct CsiSequence {
    char Prefix = 0;  // '<', '?', '>', '=' or none
    Params Parameters;
    bool Intermediates = false;
    char Final = 0;
    bool Complete = false;  // false: broken or garbage, dropped
  };
  // No real sequence is longer; a longer one is garbage and swallowed
  // up to and including its final byte.
  static constexpr std::size_t MaxSequence = 64;
  // Where in an over-long sequence the bytes after the dropped ones fall.
  enum class Overlong { None, CsiParams, CsiParamsAfterPrefix, CsiIntermediates, Ss3Digits };

  // Pending is refilled from Unread when shorter than RefillBelow,
  // which is more than any sequence needs to be told complete.
  static constexpr std::size_t RefillBelow = 128;
  static constexpr std::size_t RefillBy = 256;
  static_assert(RefillBelow > MaxSequence + 8);

  void Refill();
  void Decode(std::int64_t nowMs, bool flush);
  Parse DecodeOne(std::size_t& used, std::int64_t nowMs, bool flush);
  Parse DecodeEscape(std::size_t& used, std::int64_t nowMs, bool flush);
  Parse DecodeAltSequence(std::size_t& used, std::int64_t nowMs, bool flush);
  Parse DecodeAltKey(std::size_t& used, bool flush);
  Parse DecodeStringStart(std::size_t& used, std::int64_t nowMs, bool flush);
  Parse SkipString(std::int64_t nowMs, bool flush);
  Parse DecodeCsi(std::size_t start, std::size_t& used, std::uint8_t extraShift,
                  std::int64_t nowMs);
  Parse DecodeConsoleFKey(std::size_t start, std::size_t& used, std::uint8_t extraShift);
  Parse DecodeX10Mouse(std::size_t start, std::size_t& used, std::int64_t nowMs);
  Parse ScanCsi(std::size_t start, std::size_t& used, CsiSequence& seq, std::int64_t nowMs);
  void DispatchCsi(const CsiSequence& seq, std::uint8_t extraShift, std::int64_t nowMs);
  void PushTildeKey(const Params& p, char final, std::uint8_t shift, std::int64_t nowMs);
  void PushCodeKey(int code, std::uint8_t shift);
  static Params ParseParams(std::string_view text);
  Parse DecodeSs3(std::size_t start, std::size_t& used, std::uint8_t extraShift,
                  std::int64_t nowMs);
  Parse DropOverlong(std::size_t end, std::size_t& used, Overlong rest, std::int64_t nowMs);
  void SkipOverlong(std::int64_t nowMs);
  Parse DecodeText(std::size_t& used, bool flush);
  void DecodePasteBytes(std::int64_t nowMs);
  void FinishPaste();

  void PushKey(std::uint16_t keyCode, std::uint8_t charCode, std::uint8_t shift);
  void PushNamed(std::uint16_t keyCode, std::uint8_t shift);
  void PushCharacter(char32_t ch, std::uint8_t shift);
  void PushControl(std::uint8_t byte, std::uint8_t shift);
  void PushUnmappable(char32_t ch, std::uint8_t shift);
  void PushMouse(int code, int x, int y, bool release, std::int64_t nowMs);

  Options Settings;
  std::string Pending;  // bytes being decoded
  std::string Unread;   // bytes behind them, from UnreadPos on
  std::size_t UnreadPos = 0;
  std::int64_t PendingSince = 0;  // when the oldest of them arrived
  std::deque<TEvent> Events;
  Overlong OverlongRest = Overlong::None;  // the rest of a dropped sequence is skipped
  bool InString = false;                   // a control string is skipped up to its end
  std::int64_t LastSkippedByte = 0;

  bool InPaste = false;
  std::string PasteRaw;  // bytes between the paste markers
  std::int64_t LastPasteByte = 0;

  std::uint8_t Buttons = 0;  // mouse buttons held
  std::uint8_t LastClickButton = 0;
  TPoint LastClickWhere{-1, -1};
  std::int64_t LastClickTime = 0;
  bool LastClickWasDouble = false;
};

// Text pasted by the terminal as CP437 bytes with CR LF line ends; other
// control characters (Esc among them) are dropped so a paste cannot
// smuggle sequences in. A character without a CP437 form takes its plain
// form (dos::Cp437TextOf); one with neither is left out, and the first
// such goes to *refused (U+FFFD for a malformed byte).
std::string PasteToCp437(std::string_view raw, bool utf8, char32_t* refused = nullptr);

}  // namespace tv
