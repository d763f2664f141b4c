// The lines of a help topic at a width: wrapping after the last blank
// that fits, hard cuts, CR line ends, hard blanks.
#include "help_layout.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct LayoutCase {
  std::vector<THelpParagraph> Paragraphs;
  int Width;
  std::vector<std::string> Lines;
};

// Cuts each line out of the whole topic text, since Start counts from there and not from the
// line's paragraph.
std::vector<std::string> Shown(const THelpTopic& topic, int width) {
  const std::string text = topic.Text();
  std::vector<std::string> out;
  for (const THelpLine& l : LayOutTopic(topic, width))
    out.push_back(text.substr(l.Start, l.Length));
  return out;
}

TEST(HelpLayout, Table) {
  // The blank at a break stays on its line and may stand past the width: "one two " has 8 bytes at
  // width 7. The byte FF is no place to break, so at width 4 the text is cut after the c. Width 0
  // gives the lines of width 1, and unwrapped paragraphs ignore the width.
  const std::vector<LayoutCase> cases = {
      {{{"ab\rcd\r", false}}, 1, {"ab", "cd"}},
      {{{"one two three ", true}}, 7, {"one two ", "three "}},
      {{{"one two three ", true}}, 6, {"one ", "two ", "three "}},
      {{{"abcdefghij", true}}, 4, {"abcd", "efgh", "ij"}},
      {{{"\r\rtext", true}}, 10, {"", "", "text"}},
      {{{"\r", false}}, 10, {""}},
      {{{"ab\xFF"
         "cd ef",
         true}},
       5,
       {"ab\xFF"
        "cd ",
        "ef"}},
      {{{"ab\xFF"
         "cd ef",
         true}},
       4,
       {"ab\xFF"
        "c",
        "d ef"}},
      {{{"a", true}, {"b", false}}, 10, {"a", "b"}},
      {{{"", true}, {"x", true}}, 10, {"x"}},
      {{{" x", true}}, 1, {" ", "x"}},
      {{{"long line\rnext", true}}, 4, {"long ", "line", "next"}},
      {{{"unwrapped lines stay whole\r", false}}, 5, {"unwrapped lines stay whole"}},
      {{{"no width", true}}, 0, {"n", "o ", "w", "i", "d", "t", "h"}},
  };
  for (const LayoutCase& c : cases) {
    THelpTopic topic;
    topic.Paragraphs = c.Paragraphs;
    std::string input;
    for (const auto& p : c.Paragraphs) input += (p.Wrap ? "[w]" : "[u]") + p.Text;
    EXPECT_EQ(Shown(topic, c.Width), c.Lines) << input << " at width " << c.Width;
  }
}

TEST(HelpLayout, LinePositionsCountOverAllParagraphs) {
  THelpTopic topic;
  topic.Paragraphs = {{"\r ab\r", false}, {"cd ef", true}};
  // CRs count in the positions but not in the lengths. The first paragraph has 5 bytes: an empty
  // line at 0, " ab" at 1 and a CR at 4. So "cd " starts at 5 and "ef" at 8.
  EXPECT_EQ(LayOutTopic(topic, 3), (std::vector<THelpLine>{{0, 0}, {1, 3}, {5, 3}, {8, 2}}));
}

}  // namespace
}  // namespace tv
