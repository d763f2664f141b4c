#include "caller_screen.h"

namespace view {
namespace {

DecodeOptions OptionsFor(TScreenWriter& writer) {
  DecodeOptions options;
  options.WrapColumn = ScreenColumns;
  options.Writer = &writer;
  return options;
}

}  // namespace

TCallerScreen::TCallerScreen() : Decoder(OptionsFor(*this)) {}

void TCallerScreen::Feed(std::string_view text) {
  std::string unused;
  Decoder.Feed(text, unused);
}

void TCallerScreen::Finish() {
  std::string unused;
  Decoder.Finish(unused);
}

TCallerRow& TCallerScreen::CurrentRow() {
  while (AllRows.size() <= Row) AllRows.emplace_back();
  return AllRows[Row];
}

// The row left is begun even when nothing was drawn on it.
void TCallerScreen::NextRow() {
  CurrentRow();
  ++Row;
  OnPauseRow = false;
}

void TCallerScreen::Text(std::string_view cp437, std::string&) {
  // A pause row stays a divider: what follows the pause goes on below it,
  // in the column where the caller's screen goes on.
  if (OnPauseRow && !cp437.empty()) NextRow();
  for (const char c : cp437) {
    if (Column >= ScreenColumns) {
      NextRow();
      Column = 0;
    }
    CurrentRow().Cells[std::size_t(Column++)] = {static_cast<std::uint8_t>(c), Attribute};
  }
}

void TCallerScreen::LineEnd(char byte, std::string&) {
  if (byte == '\n') NextRow();
  Column = 0;
}

void TCallerScreen::Wrap(std::string&) {
  NextRow();
  Column = 0;
}

// The caller's screen starts anew; here it goes on below.
void TCallerScreen::ClearScreen(std::string&) {
  if (Column > 0 || OnPauseRow) NextRow();
  Column = 0;
}

void TCallerScreen::ClearToLineEnd(std::string&) {
  TCallerRow& row = CurrentRow();
  for (int x = Column; x < ScreenColumns; ++x) row.Cells[std::size_t(x)] = {' ', Attribute};
}

void TCallerScreen::Pause(std::string&) {
  if (Column > 0 || OnPauseRow) NextRow();
  CurrentRow().Pause = true;
  OnPauseRow = true;
}

std::vector<TCallerRow> CallerRowsOf(std::string_view text) {
  TCallerScreen screen;
  screen.Feed(text);
  screen.Finish();
  return screen.Rows();
}

}  // namespace view
