/*
 * Writes one board's codes for the decoder's calls, asking the derived class for the colour codes
 * and the separator. Text, line ends and codes first pass Separate, which looks at whether the
 * last byte was a lead written as text.
 */
#include "board_code_writer.h"

namespace view {

void TBoardCodeWriter::Colours(std::uint8_t attribute, std::string& out) {
  if (attribute == CurrentAttribute) return;
  // CurrentAttribute must change only after Put: a separator built from Current() has to repeat
  // the colours still in effect.
  Put(ColourCodes(CurrentAttribute, attribute), out);
  CurrentAttribute = attribute;
}

void TBoardCodeWriter::Text(std::string_view cp437, std::string& out) {
  for (const char c : cp437) {
    Separate(c, out);
    PutChar(c, out);
  }
}

void TBoardCodeWriter::LineEnd(char byte, std::string& out) {
  Separate(byte, out);
  out.push_back(byte);
}

// The board's own colours again for whatever it shows next.
void TBoardCodeWriter::End(std::string& out) {
  Colours(DefaultAttribute, out);
  LeadWritten = false;
}

void TBoardCodeWriter::PutChar(char c, std::string& out) {
  out.push_back(c);
  LeadWritten = c == Lead;
}

void TBoardCodeWriter::Put(std::string_view codes, std::string& out) {
  if (codes.empty()) return;
  Separate(codes[0], out);
  out += codes;
}

void TBoardCodeWriter::Separate(char next, std::string& out) {
  if (LeadWritten && MakesCode(next)) out += Separator();
  LeadWritten = false;
}

}  // namespace view
