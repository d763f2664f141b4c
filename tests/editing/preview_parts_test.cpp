// The pieces of the preview: which rows show which line of the text, and
// where a line has gone after an edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock.h"
#include "line_follow.h"
#include "newsletter_preview.h"

namespace {

using namespace brevium;

struct FollowCase {
  const char* What;
  std::string Before, After;
  int Line, Expected;
};

TEST(FollowLine, FindsWhereALineWentToAfterAnEdit) {
  const std::string text = "a\r\nb\r\nc\r\nd\r\n";
  const FollowCase cases[] = {
      {"nothing changed", text, text, 2, 2},
      {"two lines put in above", text, "x\r\ny\r\n" + text, 2, 4},
      {"a line taken out above", text, "b\r\nc\r\nd\r\n", 3, 2},
      {"a line put in below", text, "a\r\nb\r\nc\r\nnew\r\nd\r\n", 1, 1},
      {"the line itself changed", text, "a\r\nB\r\nc\r\nd\r\n", 1, 1},
      {"a line after the changed one", text, "a\r\nB\r\nc\r\nd\r\n", 3, 3},
      {"everything replaced", text, "p\r\nq\r\n", 3, 3},
      {"a line beyond the text", text, "x\r\n" + text, 9, 9},
      {"lines ended by LF alone split alike", "a\nb\nc\n", "z\r\na\r\nb\r\nc\r\n", 2, 3},
  };
  for (const FollowCase& c : cases)
    EXPECT_EQ(FollowLine(c.Before, c.After, c.Line), c.Expected) << c.What;
}

TEST(BbsPreview, TagsEachRowWithTheLineOfTheTextItShows) {
  dos::FixedClock clock({2026, 12, 22, 9, 5, 3, 0});
  dos::ScopedClock useClock(clock);
  TNewsConfig settings = DefaultConfig();
  settings.AddCls = 0;
  const TPreviewPage page = BbsPreview("one\r\n\r\nthree", settings);
  // From:, the top of the frame, three lines, the bottom, the footer, the
  // pause.
  const std::vector<int> expected = {-1, -1, 0, 1, 2, -1, -1, -1};
  std::vector<int> tags;
  for (const TPreviewRow& row : page.Rows) tags.push_back(row.TextLine);
  EXPECT_EQ(tags, expected);
  ASSERT_EQ(page.Rows.size(), expected.size());
  EXPECT_EQ(page.Rows[2].Row.Cells[2].Ch, 'o');
  EXPECT_TRUE(page.Rows.back().Row.Pause);
  EXPECT_EQ(page.Title, "NEWSLTR.BBS, style 1: Single-Line (Bordered)");
}

}  // namespace
