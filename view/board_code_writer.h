#pragma once
// The common part of the writers of other boards' display files: colour
// codes and macros in the board's own form, the text in code page 437, no
// line breaks of their own (the caller's screen wraps at 80 columns).
#include <cstdint>
#include <string>
#include <string_view>

#include "screen_writer.h"
#include "wildcat_decoder.h"

namespace view {

// A board's macros for what the Wildcat! ones do; empty: nothing is written.
struct BoardMacros {
  std::string_view ClearScreen;
  std::string_view ClearToLineEnd;
  std::string_view Pause;
};

// A text character that begins the board's codes (its "lead") is written so
// that it stays text: when what follows would read as a code with it, a
// code that changes nothing comes between.
class TBoardCodeWriter : public TScreenWriter {
 public:
  void Colours(std::uint8_t attribute, std::string& out) final;
  void Text(std::string_view cp437, std::string& out) final;
  void LineEnd(char byte, std::string& out) final;
  void Wrap(std::string&) final {}
  void ClearScreen(std::string& out) final { Put(Macros.ClearScreen, out); }
  void ClearToLineEnd(std::string& out) final { Put(Macros.ClearToLineEnd, out); }
  void Pause(std::string& out) final { Put(Macros.Pause, out); }
  void Beep(std::string&) final {}
  void End(std::string& out) final;

 protected:
  TBoardCodeWriter(char lead, BoardMacros macros) : Lead(lead), Macros(macros) {}

  std::uint8_t Current() const { return CurrentAttribute; }
  // The codes that take the colours from `from` to `to` (never equal).
  virtual std::string ColourCodes(std::uint8_t from, std::uint8_t to) const = 0;
  // Whether `next`, right after a lead written as text, would make a code.
  virtual bool MakesCode(char next) const = 0;
  // What goes between such a lead and `next`: it changes nothing.
  virtual std::string Separator() const = 0;
  // One text character; the lead and the rest as they are.
  virtual void PutChar(char c, std::string& out);

 private:
  void Put(std::string_view codes, std::string& out);
  void Separate(char next, std::string& out);

  char Lead;
  BoardMacros Macros;
  std::uint8_t CurrentAttribute = DefaultAttribute;
  bool LeadWritten = false;  // the last byte written is the lead, as text
};

}  // namespace view
