#include "synchronet_export.h"

#include <cctype>

#include "board_code_writer.h"

namespace view {
namespace {

constexpr char CtrlAByte = '\x01';
// The letter of each foreground colour and the digit of each background,
// in PC order (blue = 1, red = 4).
constexpr char Letters[] = "KBGCRMYW";
constexpr char Digits[] = "04261537";
constexpr std::uint8_t Bright = 0x08;
constexpr std::uint8_t Blink = 0x80;

std::string CtrlA(char code) { return {CtrlAByte, code}; }

class TSynchronetWriter final : public TBoardCodeWriter {
 public:
  TSynchronetWriter() : TBoardCodeWriter('@', {"\x01L", "\x01>", "\x01P"}) {}

 protected:
  // A letter or digit changes only its colour; only ^AN takes bright or
  // blink away, and leaves light grey on black.
  std::string ColourCodes(std::uint8_t from, std::uint8_t to) const override {
    std::string codes;
    std::uint8_t now = from;
    if (((now & Bright) && !(to & Bright)) || ((now & Blink) && !(to & Blink))) {
      codes += CtrlA('N');
      now = DefaultAttribute;
    }
    if ((now & 0x07) != (to & 0x07)) codes += CtrlA(Letters[to & 0x07]);
    if ((to & Bright) && !(now & Bright)) codes += CtrlA('H');
    if ((now & 0x70) != (to & 0x70)) codes += CtrlA(Digits[(to >> 4) & 0x07]);
    if ((to & Blink) && !(now & Blink)) codes += CtrlA('I');
    return codes;
  }
  // The @-codes of display files (@CLS@, @NAME@) begin with a letter or digit.
  bool MakesCode(char next) const override {
    return std::isalnum(static_cast<unsigned char>(next)) != 0;
  }
  // The foreground's own letter again changes nothing.
  std::string Separator() const override { return CtrlA(Letters[Current() & 0x07]); }
  // ^AA is how a display file shows a Ctrl-A (the ☺ glyph) as text.
  void PutChar(char c, std::string& out) override {
    if (c == CtrlAByte) {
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
