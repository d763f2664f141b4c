/*
 * Supplies the PCBoard forms that the shared board writer asks for; DecodeThrough drives the
 * writer and returns the finished file.
 */
#include "pcboard_export.h"

#include <cctype>

#include "board_code_writer.h"

namespace view {
namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

std::string AtX(std::uint8_t attribute) {
  return std::string("@X") + HexDigits[attribute >> 4] + HexDigits[attribute & 0x0F];
}

class TPcboardWriter final : public TBoardCodeWriter {
 public:
  TPcboardWriter() : TBoardCodeWriter('@', {"@CLS@", "@CLREOL@", "@PAUSE@"}) {}

 protected:
  std::string ColourCodes(std::uint8_t, std::uint8_t to) const override { return AtX(to); }
  // "@X0F" and the macros ("@CLS@", "@USER@") go on with a letter or digit.
  bool MakesCode(char next) const override {
    // The cast matters: code page 437 bytes above 127 may be negative as char, which isalnum does
    // not accept.
    return std::isalnum(static_cast<unsigned char>(next)) != 0;
  }
  // In attribute 0x07 the text "@CLS@" comes out as "@@X07CLS@", so it stays text.
  std::string Separator() const override { return AtX(Current()); }
};

}  // namespace

std::string PcboardFileOf(std::string_view text, const ExportInfo& info) {
  TPcboardWriter writer;
  return DecodeThrough(text, writer, info.Raw);
}

}  // namespace view
