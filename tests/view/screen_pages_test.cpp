// The decoded screen as pages of cells: what the HTML page shows and what
// the browser test compares it with.
#include "screen_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace view {
namespace {

// Each page's rows as text, a row of cells in grey on black unless marked.
std::vector<std::vector<std::string>> TextsOf(const std::vector<TScreenPage>& pages) {
  std::vector<std::vector<std::string>> texts;
  for (const TScreenPage& page : pages) {
    std::vector<std::string>& rows = texts.emplace_back();
    for (const TScreenRow& row : page) {
      std::string& text = rows.emplace_back();
      for (const TCell& cell : row) text += static_cast<char>(cell.Char);
    }
  }
  return texts;
}

using Texts = std::vector<std::vector<std::string>>;

TEST(ScreenPages, LayOutEachCase) {
  struct Case {
    const char* What;
    std::string Input;
    Texts Pages;
  };
  const Case cases[] = {
      {"nothing", "", {{}}},
      {"rows", "ab\r\ncd", {{"ab", "cd"}}},
      {"line feed alone starts the row", "ab\ncd", {{"ab", "cd"}}},
      {"wrap after 80", std::string(81, 'x'), {{std::string(80, 'x'), "x"}}},
      {"pages at pauses", "a\r\n@PAUSE@\r\nb@MORE@c", {{"a"}, {"", "b"}, {" c"}}},
      {"clear over text", "a@CLS@b", {{"a"}, {"b"}}},
      {"trailing empty rows dropped", "a\r\n\r\n\r\n", {{"a"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(TextsOf(ScreenPagesOf(c.Input)), c.Pages) << c.What;
}

TEST(ScreenPages, CellsHaveTheirCodesColours) {
  const std::vector<TScreenPage> pages = ScreenPagesOf("@1E@a@9F@b\r\n@CLREOL@");
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].size(), 2u);
  EXPECT_EQ(pages[0][0], (TScreenRow{{'a', 0x1E}, {'b', 0x9F}}));
  ASSERT_EQ(pages[0][1].size(), 80u);
  EXPECT_EQ(pages[0][1][0], (TCell{' ', 0x9F}));
  EXPECT_EQ(pages[0][1][79], (TCell{' ', 0x9F}));
}

TEST(ScreenPages, RawKeepsTheMacros) {
  EXPECT_EQ(TextsOf(ScreenPagesOf("@CLS@a@PAUSE@", true)), (Texts{{"@CLS@a@PAUSE@"}}));
}

}  // namespace
}  // namespace view
