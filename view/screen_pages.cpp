#include "screen_pages.h"

#include <utility>

#include "wildcat_decoder.h"

namespace view {

TCell& TPagedScreen::CellAt(int column) {
  if (Page.size() <= Row) Page.resize(Row + 1);
  TScreenRow& row = Page[Row];
  const std::size_t at = static_cast<std::size_t>(column);
  if (row.size() <= at) row.resize(at + 1);
  return row[at];
}

void TPagedScreen::Text(std::string_view cp437, std::string&) {
  for (const char c : cp437) {
    CellAt(Column) = {static_cast<std::uint8_t>(c), Attribute};
    ++Column;
  }
}

void TPagedScreen::LineEnd(char byte, std::string&) {
  if (byte == '\n') ++Row;
  Column = 0;
}

void TPagedScreen::Wrap(std::string&) {
  ++Row;
  Column = 0;
}

// What was on the screen stays a page of its own; a clear on an empty page
// only takes the cursor home.
void TPagedScreen::ClearScreen(std::string& out) {
  if (!Page.empty()) NextPage(out);
  Row = 0;
  Column = 0;
}

void TPagedScreen::ClearToLineEnd(std::string&) {
  for (int column = Column; column < ScreenColumns; ++column) CellAt(column) = {' ', Attribute};
}

// The text after the key goes on at the cursor's column, at the top of the
// next page.
void TPagedScreen::Pause(std::string& out) {
  if (!Page.empty()) NextPage(out);
  Row = 0;
}

void TPagedScreen::End(std::string& out) {
  if (!Page.empty() || PagesDone == 0) NextPage(out);
  Row = 0;
  Column = 0;
  Attribute = DefaultAttribute;
}

void TPagedScreen::NextPage(std::string& out) {
  PageDone(Page, out);
  ++PagesDone;
  Page.clear();
}

namespace {

class TPageCollector final : public TPagedScreen {
 public:
  std::vector<TScreenPage> Pages;

 protected:
  void PageDone(const TScreenPage& page, std::string&) override { Pages.push_back(page); }
};

}  // namespace

std::vector<TScreenPage> ScreenPagesOf(std::string_view text, bool raw) {
  TPageCollector pages;
  DecodeThrough(text, pages, raw);
  return std::move(pages.Pages);
}

}  // namespace view
