#pragma once
// The decoded screen laid out as cells, page by page: a page ends where the
// caller is asked for a key, or where the screen is cleared over text. For
// formats that show the whole newsletter at once (HTML) and for tests that
// compare a screen cell by cell.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen_writer.h"
#include "wildcat_decoder.h"

namespace view {

inline constexpr int ScreenColumns = 80;

struct TCell {
  std::uint8_t Char = ' ';                    // code page 437
  std::uint8_t Attribute = DefaultAttribute;  // as the colour codes set it
  bool operator==(const TCell&) const = default;
};

// Rows up to the last one that holds a cell; each row up to its last cell.
using TScreenRow = std::vector<TCell>;
using TScreenPage = std::vector<TScreenRow>;

class TPagedScreen : public TScreenWriter {
 public:
  void Colours(std::uint8_t attribute, std::string&) override { Attribute = attribute; }
  void Text(std::string_view cp437, std::string& out) override;
  void LineEnd(char byte, std::string& out) override;
  void Wrap(std::string& out) override;
  void ClearScreen(std::string& out) override;
  void ClearToLineEnd(std::string& out) override;
  void Pause(std::string& out) override;
  void Beep(std::string&) override {}
  void End(std::string& out) override;

 protected:
  // A page is complete; every text gives at least one, maybe empty.
  virtual void PageDone(const TScreenPage& page, std::string& out) = 0;

 private:
  TCell& CellAt(int column);
  void NextPage(std::string& out);

  TScreenPage Page;
  std::size_t PagesDone = 0;  // done so far
  std::size_t Row = 0;
  int Column = 0;
  std::uint8_t Attribute = DefaultAttribute;
};

// Every page of a text, as the decoder lays it out with macros acted on
// (or, `raw`, shown as text).
std::vector<TScreenPage> ScreenPagesOf(std::string_view text, bool raw = false);

}  // namespace view
