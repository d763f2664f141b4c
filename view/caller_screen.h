#pragma once
// A Wildcat! display text as a caller's 80-column screen shows it, row
// after row: what the decoder sends a terminal, drawn into cells of a code
// page 437 byte and a PC text attribute, as the terminal draws it. A
// scrolling record of the whole text rather than one screen: a cleared
// screen goes on below, and each pause is a row of its own. Pure, like
// the decoder: bytes in, cells out.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "wildcat_decoder.h"

namespace view {

inline constexpr int CallerColumns = 80;

struct TCallerCell {
  std::uint8_t Ch = ' ';
  std::uint8_t Attr = DefaultAttribute;
  friend bool operator==(const TCallerCell&, const TCallerCell&) = default;
};

struct TCallerRow {
  std::array<TCallerCell, CallerColumns> Cells{};
  // Where the board stops for a key ("@PAUSE@", "@MORE@", "@WAIT@"); the
  // row shows nothing of the text, which goes on below it in the column
  // where it stopped.
  bool Pause = false;
};

class TCallerScreen {
 public:
  TCallerScreen();

  // Decodes and draws `text`; a text may come in pieces (line by line).
  void Feed(std::string_view text);
  // The end of the text.
  void Finish();

  // Every row begun: drawn on, or left by a line end.
  const std::vector<TCallerRow>& Rows() const { return Rows_; }
  // The row the next character would go to.
  std::size_t CursorRow() const { return Row_; }

 private:
  void Draw(std::string_view bytes);
  void DrawEscape(std::string_view sequence);
  void SetColours(std::string_view parameters);
  void PutCell(std::uint8_t ch);
  void LineFeed();
  void Pause();
  TCallerRow& CurrentRow();

  TWildcatDecoder Decoder_;
  std::vector<TCallerRow> Rows_;
  std::size_t Row_ = 0;
  int Column_ = 0;
  std::uint8_t Attr_ = DefaultAttribute;
  bool OnPauseRow_ = false;  // the cursor stands on a pause row
  std::string Escape_;       // an escape sequence under way
  std::string Utf8_;         // a character under way
};

// The rows of a whole text.
std::vector<TCallerRow> CallerRowsOf(std::string_view text);

}  // namespace view
