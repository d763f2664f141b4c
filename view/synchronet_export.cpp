#include "synchronet_export.h"

#include <cctype>

#include "board_code_writer.h"

namespace view {
namespace {

constexpr char kCtrlA = '\x01';
// The letter of each foreground colour and the digit of each background,
// in PC order (blue = 1, red = 4).
constexpr char kLetters[] = "KBGCRMYW";
constexpr char kDigits[] = "04261537";
constexpr std::uint8_t kBright = 0x08;
constexpr std::uint8_t kBlink = 0x80;

std::string CtrlA(char code) { return {kCtrlA, code}; }

class TSynchronetWriter final : public TBoardCodeWriter {
 public:
  TSynchronetWriter() : TBoardCodeWriter('@', {"\x01L", "\x01>", "\x01P"}) {}

 protected:
  // A letter or digit changes only its colour; only ^AN takes bright or
  // blink away, and leaves light grey on black.
  std::string ColourCodes(std::uint8_t from, std::uint8_t to) const override {
    std::string codes;
    std::uint8_t now = from;
    if (((now & kBright) && !(to & kBright)) || ((now & kBlink) && !(to & kBlink))) {
      codes += CtrlA('N');
      now = DefaultAttribute;
    }
    if ((now & 0x07) != (to & 0x07)) codes += CtrlA(kLetters[to & 0x07]);
    if ((to & kBright) && !(now & kBright)) codes += CtrlA('H');
    if ((now & 0x70) != (to & 0x70)) codes += CtrlA(kDigits[(to >> 4) & 0x07]);
    if ((to & kBlink) && !(now & kBlink)) codes += CtrlA('I');
    return codes;
  }
  // The @-codes of display files (@CLS@, @NAME@) begin with a letter or digit.
  bool MakesCode(char next) const override {
    return std::isalnum(static_cast<unsigned char>(next)) != 0;
  }
  // The foreground's own letter again changes nothing.
  std::string Separator() const override { return CtrlA(kLetters[Current() & 0x07]); }
  // ^AA is how a display file shows a Ctrl-A (the ☺ glyph) as text.
  void PutChar(char c, std::string& out) override {
    if (c == kCtrlA) {
      out += CtrlA('A');
      return;
    }
    TBoardCodeWriter::PutChar(c, out);
  }
};

}  // namespace

std::string SynchronetFileOf(std::string_view text, const ExportInfo& info) {
  TSynchronetWriter writer;
  return DecodeThrough(text, writer, info.Raw);
}

}  // namespace view
