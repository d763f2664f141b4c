#include "pipe_export.h"

#include <cctype>

#include "ansi_writer.h"
#include "board_code_writer.h"

namespace view {
namespace {

std::string PipeCode(int value) {
  return {'|', static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

std::string BackgroundCode(int background) {
  return PipeCode(background < 8 ? 16 + background : 24 + background - 8);
}

class TPipeWriter final : public TBoardCodeWriter {
 public:
  TPipeWriter() : TBoardCodeWriter('|', {"\x1b[2J\x1b[H", "\x1b[K", ""}) {}

 protected:
  // ENiGMA½ resets the background and blink with |00-|07 where Mystic and
  // Renegade keep them, and keeps blink with |16-|23: so a foreground code
  // is followed by the background whenever one is or was set, and leaving
  // a bright background starts with a code of |00-|07.
  std::string ColourCodes(std::uint8_t from, std::uint8_t to) const override {
    const int fromForeground = from & 0x0F, toForeground = to & 0x0F;
    const int fromBackground = from >> 4, toBackground = to >> 4;
    const bool leavesBright = fromBackground >= 8 && toBackground < 8;
    if (fromForeground == toForeground && !leavesBright) return BackgroundCode(toBackground);
    std::string codes;
    if (leavesBright && toForeground >= 8) codes += PipeCode(toForeground & 7);
    codes += PipeCode(toForeground);
    if (toBackground != 0 || fromBackground != 0) codes += BackgroundCode(toBackground);
    return codes;
  }
  // Colours, the MCI codes (|CL, |UN) and ENiGMA½'s "||" for a pipe.
  bool MakesCode(char next) const override {
    return std::isalnum(static_cast<unsigned char>(next)) != 0 || next == '|';
  }
  // No pipe code can follow a pipe without making "||"; the colours in
  // effect, said again in ANSI, change nothing.
  std::string Separator() const override { return SgrOf(Current(), ColourForm::BoldBlink); }
};

}  // namespace

std::string PipeFileOf(std::string_view text, const ExportInfo& info) {
  TPipeWriter writer;
  return DecodeThrough(text, writer, info.Raw);
}

}  // namespace view
