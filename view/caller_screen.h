#pragma once
// A Wildcat! display text as a caller's 80-column screen shows it, row
// after row: a writer of the decoder that lays the screen out in cells of
// a code page 437 character and a PC text attribute. A scrolling record
// of the whole text rather than one screen: a cleared screen goes on
// below, and each pause is a row of its own. Pure, like the decoder:
// bytes in, cells out.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "screen_pages.h"
#include "screen_writer.h"
#include "wildcat_decoder.h"

namespace view {

struct TCallerRow {
  std::array<TCell, ScreenColumns> Cells{};
  // Where the board stops for a key ("@PAUSE@", "@MORE@", "@WAIT@"); the
  // row shows nothing of the text, which goes on below it in the column
  // where it stopped.
  bool Pause = false;
};

class TCallerScreen final : public TScreenWriter {
 public:
  TCallerScreen();

  // Decodes and draws `text`; a text may come in pieces (line by line).
  void Feed(std::string_view text);
  // The end of the text.
  void Finish();

  // Every row begun: drawn on, or left by a line end.
  const std::vector<TCallerRow>& Rows() const { return AllRows; }
  // The row the next character would go to.
  std::size_t CursorRow() const { return Row; }

  // What the decoder tells.
  void Colours(std::uint8_t attribute, std::string&) override { Attribute = attribute; }
  void Text(std::string_view cp437, std::string& out) override;
  void LineEnd(char byte, std::string& out) override;
  void Wrap(std::string& out) override;
  void ClearScreen(std::string& out) override;
  void ClearToLineEnd(std::string& out) override;
  void Pause(std::string& out) override;
  void Beep(std::string&) override {}
  void End(std::string&) override { Attribute = DefaultAttribute; }

 private:
  TCallerRow& CurrentRow();
  void NextRow();

  TWildcatDecoder Decoder;
  std::vector<TCallerRow> AllRows;
  std::size_t Row = 0;
  int Column = 0;
  std::uint8_t Attribute = DefaultAttribute;
  bool OnPauseRow = false;  // the cursor stands on a pause row
};

// The rows of a whole text.
std::vector<TCallerRow> CallerRowsOf(std::string_view text);

}  // namespace view
