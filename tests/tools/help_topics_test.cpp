// The program's help file as the build made it: one topic for each help
// context 1 to 9 and one on the help window itself (10), readable in the
// help window's 46 columns, linked to each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "help_file.h"
#include "help_layout.h"

namespace {

constexpr int ViewerWidth = 46;

tv::THelpFile BuiltHelpFile() {
  std::ifstream in(BREVIUM_HLP, std::ios::binary);
  EXPECT_TRUE(in.good()) << BREVIUM_HLP;
  return tv::THelpFile(std::string(std::istreambuf_iterator<char>(in), {}));
}

TEST(HelpTopics, OneTopicForEachContextAndOneOnUsingHelp) {
  const tv::THelpFile file = BuiltHelpFile();
  EXPECT_EQ(file.IndexKind(), tv::THelpFile::TIndexKind::FirstGeneration);
  EXPECT_EQ(file.Contexts(), (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_FALSE(file.ReadTopic(0));
}

TEST(HelpTopics, FitTheViewerAndLinkToEachOther) {
  const tv::THelpFile file = BuiltHelpFile();
  std::set<std::uint16_t> referenced;
  for (std::uint16_t context = 1; context <= 10; ++context) {
    SCOPED_TRACE(context);
    const auto topic = file.ReadTopic(context);
    ASSERT_TRUE(topic);
    const auto lines = tv::LayOutTopic(*topic, ViewerWidth);
    EXPECT_GE(lines.size(), 25u);
    EXPECT_LE(lines.size(), 60u);
    // Lines written as they are must not need the horizontal scroll bar.
    for (const tv::THelpParagraph& p : topic->Paragraphs) {
      if (!p.Wrap) {
        std::size_t from = 0;
        while (from < p.Text.size()) {
          const std::size_t cr = std::min(p.Text.find('\r', from), p.Text.size());
          EXPECT_LE(cr - from, std::size_t(ViewerWidth)) << p.Text.substr(from, cr - from);
          from = cr + 1;
        }
      }
    }
    EXPECT_FALSE(topic->CrossRefs.empty());
    for (const tv::THelpCrossRef& r : topic->CrossRefs) {
      EXPECT_GE(r.Ref, 1);
      EXPECT_LE(r.Ref, 10);
      EXPECT_NE(r.Ref, context);
      referenced.insert(r.Ref);
    }
  }
  EXPECT_EQ(referenced.size(), 10u);
}

// The editor's topic names the keys the editor takes for undo and redo.
TEST(HelpTopics, TheEditorTopicNamesUndoAndRedo) {
  const tv::THelpFile file = BuiltHelpFile();
  const auto topic = file.ReadTopic(4);
  ASSERT_TRUE(topic);
  for (const char* line : {" Ctrl+Z or Alt+Backspace  undo the last edit;\r"
                           "                       again: the one before\r",
                           " Ctrl+R                redo an undone edit"})
    EXPECT_NE(topic->Text().find(line), std::string::npos) << line;
}

// The topic on the help window tells how to go back, and every topic
// links to it.
TEST(HelpTopics, UsingHelpTellsOfAltF1) {
  const tv::THelpFile file = BuiltHelpFile();
  const auto topic = file.ReadTopic(10);
  ASSERT_TRUE(topic);
  EXPECT_NE(topic->Text().find("Alt+F1           back to the topic before,"), std::string::npos)
      << topic->Text();
  for (std::uint16_t context = 1; context <= 9; ++context) {
    const auto from = file.ReadTopic(context);
    ASSERT_TRUE(from);
    EXPECT_TRUE(std::any_of(from->CrossRefs.begin(), from->CrossRefs.end(),
                            [](const tv::THelpCrossRef& r) { return r.Ref == 10; }))
        << context;
  }
}

}  // namespace
