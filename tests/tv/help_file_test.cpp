// The help file reader: both index generations, exact lookup, and files
// damaged at every field.
#include "help_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "help_bytes.h"

namespace tv {
namespace {

using namespace helptest;

// Makes raw file bytes readable in failure messages. The loop variable is unsigned so that a byte
// such as FF prints as \xFF and not as a sign-extended number too long for the buffer.
std::string Printable(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    char buf[8];
    std::snprintf(buf, sizeof buf, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02X", c);
    out += buf;
  }
  return out;
}

// Two topics: context 1 (with a reference to 2) and context 2; slot 0 is a hole.
std::string TwoTopics() {
  // The title paragraph has 8 bytes, so the reference at offset 9, counted from 1, covers "Body".
  return FirstGenerationFile({Topic({{"\r Title\r", false}, {"Body text ", true}}, {{2, 9, 4}}),
                              Topic({{"Second", true}}, {})},
                             {-1, 0, 1});
}

TEST(HelpFile, FirstGenerationTopicsAndExactLookup) {
  THelpFile file(TwoTopics());
  EXPECT_EQ(file.IndexKind(), THelpFile::TIndexKind::FirstGeneration);
  EXPECT_EQ(file.Contexts(), (std::vector<std::uint16_t>{1, 2}));
  const std::optional<THelpTopic> one = file.ReadTopic(1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->Paragraphs,
            (std::vector<THelpParagraph>{{"\r Title\r", false}, {"Body text ", true}}));
  EXPECT_EQ(one->CrossRefs, (std::vector<THelpCrossRef>{{2, 9, 4}}));
  EXPECT_EQ(one->Text().substr(8, 4), "Body");
  ASSERT_TRUE(file.ReadTopic(2));
  EXPECT_EQ(file.ReadTopic(2)->Paragraphs[0].Text, "Second");
  // A hole, and contexts past the last slot, have no topic.
  for (int context : {0, 3, 4, 0xFFFF})
    EXPECT_FALSE(file.ReadTopic(std::uint16_t(context))) << context;
}

// GetTopic falls back to the NoTopic text for the hole at context 0, where ReadTopic gives an
// empty optional.
TEST(HelpFile, NoTopicTextStandsInForAMissingTopic) {
  THelpFile file(TwoTopics());
  file.NoTopic.Paragraphs = {{"\r none", false}};
  EXPECT_EQ(file.GetTopic(0).Paragraphs, file.NoTopic.Paragraphs);
  EXPECT_EQ(file.GetTopic(2).Paragraphs[0].Text, "Second");
}

TEST(HelpFile, LaterGenerationIndex) {
  // Used 2 of 10 allocated slots, contexts ascending, the rest unused.
  const std::string topic = Topic({{"Later", true}}, {});
  // The type word, the used and allocated counts, then all ten context words, followed by all ten
  // positions in the same order.
  std::string index = "\x11\x27" + Word(2) + Word(10) + Word(7) + Word(300);
  // Unused slots carry context FFFF and position -1. Contexts() must leave them out, and looking
  // up FFFF must not match one.
  for (int i = 2; i < 10; ++i) index += Word(0xFFFF);
  // Both used contexts point at the one topic, which starts right after the 12 header bytes.
  index += Int32(12) + Int32(12);
  for (int i = 2; i < 10; ++i) index += Int32(-1);
  const std::string body = topic + index;
  // The size field counts from offset 8, so it takes in the 4 bytes of the index position. The
  // topic has 14 bytes and the index 66: the size is 84, the index position 26 and the whole file
  // 92 bytes.
  const std::string bytes =
      "FBHF" + Int32(4 + std::int64_t(body.size())) + Int32(12 + std::int64_t(topic.size())) + body;
  THelpFile file(bytes);
  EXPECT_EQ(file.IndexKind(), THelpFile::TIndexKind::LaterGeneration);
  EXPECT_EQ(file.Contexts(), (std::vector<std::uint16_t>{7, 300}));
  EXPECT_TRUE(file.ReadTopic(7));
  EXPECT_TRUE(file.ReadTopic(300));
  // Exact: no falling through to the next higher context.
  for (int context : {0, 6, 8, 299, 301, 0xFFFF})
    EXPECT_FALSE(file.ReadTopic(std::uint16_t(context))) << context;
}

TEST(HelpFile, WithoutTheSignatureTheIndexIsEmpty) {
  for (std::string bytes :
       {std::string(), std::string("FBH"), std::string("FBHG") + TwoTopics().substr(4),
        std::string("plain text, not a help file\r\n")}) {
    THelpFile file(bytes);
    EXPECT_EQ(file.IndexKind(), THelpFile::TIndexKind::None) << Printable(bytes);
    EXPECT_TRUE(file.Contexts().empty());
    EXPECT_FALSE(file.ReadTopic(1));
  }
}

// The index lies at the end of the file, so even a cut of one byte damages it, and topic 2 is lost
// although its own bytes may be complete.
TEST(HelpFile, TruncatedAtEveryByteHasNoTopics) {
  const std::string whole = TwoTopics();
  for (std::size_t n = 0; n < whole.size(); ++n) {
    THelpFile file(whole.substr(0, n));
    for (int context : {0, 1, 2})
      EXPECT_FALSE(file.ReadTopic(std::uint16_t(context))) << "cut at " << n;
  }
}

// Replaces bytes at an offset of a good file.
std::string Patched(std::string bytes, std::size_t at, const std::string& with) {
  // Overwrites as many bytes as it is given, so within the file the length and all later offsets
  // stay put. The file comes in by value, which leaves the caller's good copy unchanged.
  return bytes.replace(at, with.size(), with);
}

TEST(HelpFile, DamagedHeaderOrIndexGivesAnEmptyIndex) {
  const std::string good = TwoTopics();
  const std::size_t size = good.size();
  // The index is the last 16 bytes: type word, slot count and three 4-byte positions.
  const std::size_t index = size - 2 - 2 - 3 * 4;
  struct Case {
    const char* What;
    std::string Bytes;
  };
  // Offset 8 holds the index position, and index + 2 the slot count. The index has to end exactly
  // at the end of the file: a count of 2 leaves 4 bytes over and a count of 4 lacks 4. The type
  // word 10000 belongs to topics, the index has 10001, which is also why a position of 12 fails.
  const std::vector<Case> cases = {
      {"index position past the end", Patched(good, 8, Int32(std::int64_t(size) + 10))},
      {"index position at the end", Patched(good, 8, Int32(std::int64_t(size)))},
      {"index position negative", Patched(good, 8, Int32(-5))},
      {"index position inside the header", Patched(good, 8, Int32(4))},
      {"index position at a topic", Patched(good, 8, Int32(12))},
      {"index type word wrong", Patched(good, index, Word(10000))},
      {"slot count past the end", Patched(good, index + 2, Word(4))},
      {"slot count short of the end", Patched(good, index + 2, Word(2))},
      {"slot count huge", Patched(good, index + 2, Word(0xFFFF))},
      {"bytes after the index", good + "x"},
  };
  for (const Case& c : cases) {
    THelpFile file(c.Bytes);
    EXPECT_EQ(file.IndexKind(), THelpFile::TIndexKind::None) << c.What;
    EXPECT_FALSE(file.ReadTopic(1)) << c.What;
  }
}

TEST(HelpFile, DamagedTopicHasNoTopicAndLeavesTheOthers) {
  // Topic 1 is rebuilt damaged in one field; topic 2 must still read.
  const std::string goodTopic = Topic({{"\r Title\r", false}, {"Body text ", true}}, {{2, 9, 4}});
  struct Case {
    const char* What;
    std::string Topic;
  };
  auto with = [&](std::size_t at, const std::string& bytes) {
    return Patched(goodTopic, at, bytes);
  };
  // Layout: 10 27 | count | size wrap "\r Title\r" | size wrap "Body text " | refs | 5 bytes
  const std::size_t count = 2, size1 = 4, size2 = 4 + 3 + 8, refs = size2 + 3 + 10, ref = refs + 2;
  // The text has 18 bytes. Offset 16 with length 4 would reach byte 19, and so would offset 9 with
  // length 11. The cut topic loses its length byte, so the next topic's first byte, 16, stands in
  // that place, and 9 with 16 would reach byte 24.
  const std::vector<Case> cases = {
      {"wrong type word", with(0, Word(10001))},
      {"negative paragraph count", with(count, Word(0xFFFF))},
      {"paragraph count past the end", with(count, Word(0x7FFF))},
      {"negative paragraph size", with(size1, Word(0x8000))},
      {"paragraph size past the end", with(size2, Word(0x7000))},
      {"negative reference count", with(refs, Word(0xFFFE))},
      {"reference count past the end", with(refs, Word(50))},
      {"reference offset 0", with(ref + 2, Word(0))},
      {"reference offset negative", with(ref + 2, Word(0xFFF0))},
      {"reference past the text", with(ref + 2, Word(16))},
      {"reference one byte too long", Patched(goodTopic, ref + 4, std::string(1, char(11)))},
      {"reference offset past the text", with(ref + 2, Word(19))},
      {"topic cut short", goodTopic.substr(0, goodTopic.size() - 1)},
  };
  for (const Case& c : cases) {
    // Slot positions are computed from the damaged topic's real length, so topic 2 is still found
    // where the index says, even after the cut.
    const std::string bytes =
        FirstGenerationFile({c.Topic, Topic({{"Second", true}}, {})}, {-1, 0, 1});
    THelpFile file(bytes);
    EXPECT_FALSE(file.ReadTopic(1)) << c.What;
    // Must stop here on failure, as the next line dereferences the optional.
    ASSERT_TRUE(file.ReadTopic(2)) << c.What;
    EXPECT_EQ(file.ReadTopic(2)->Paragraphs[0].Text, "Second") << c.What;
  }
  // The last reference may end exactly at the end of the text.
  THelpFile edge(FirstGenerationFile({with(ref + 2, Word(15))}, {-1, 0}));
  // Offset 15 with length 4 covers bytes 15 to 18 of 18.
  EXPECT_TRUE(edge.ReadTopic(1));
}

TEST(HelpFile, DamagedSlotPositions) {
  const std::string good = TwoTopics();
  // The three slots end the file, so slots + 4 is the position for context 1.
  const std::size_t slots = good.size() - 3 * 4;
  struct Case {
    const char* What;
    std::int64_t Position;
  };
  // Each position is wrong for a topic: 13 is the second byte of topic 1, and 16 bytes before the
  // end lies the index's own type word. Context 2 must still read, so a bad slot costs only its
  // own topic.
  const std::vector<Case> cases = {
      {"zero", 0},
      {"negative", -12},
      {"inside the header", 8},
      {"past the end", 1 << 20},
      {"inside a topic", 13},
      {"at the index", std::int64_t(good.size()) - 16},
  };
  for (const Case& c : cases) {
    THelpFile file(Patched(good, slots + 4, Int32(c.Position)));
    EXPECT_FALSE(file.ReadTopic(1)) << c.What;
    EXPECT_TRUE(file.ReadTopic(2)) << c.What;
  }
}

// The real help file made by the classic compiler, read in place.
std::string PeerFile() {
  // The environment variable wins over the directory compiled in under the same name.
  const char* dir = std::getenv("BREVIUM_PEERS_DIR");
  const std::string path = std::string(dir ? dir : BREVIUM_PEERS_DIR) + "/bp7-real.hlp";
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HelpFile, RealPeerFile) {
  const std::string bytes = PeerFile();
  // A file that cannot be opened comes back as an empty string, which skips the test and does not
  // fail it.
  if (bytes.empty()) GTEST_SKIP() << "bp7-real.hlp is not there";
  THelpFile file(bytes);
  EXPECT_EQ(file.IndexKind(), THelpFile::TIndexKind::LaterGeneration);
  EXPECT_EQ(file.Contexts(), (std::vector<std::uint16_t>{10001, 10002}));

  const std::optional<THelpTopic> memory = file.ReadTopic(10002);
  ASSERT_TRUE(memory);
  // The literals are split after \xFF because the C of "Code" is a hex digit and would be taken
  // into the escape.
  const std::vector<THelpParagraph> memoryParagraphs = {
      {" Z80 Memory Window\r  " + std::string(15, '\xDC') + "\r", false},
      {"\r\rYou are now looking at the Z80 Memory Window. Why not click on one of the "
       "highlighted words below? ",
       true},
      {"\rZ80\xFF"
       "Code\xFFWindow ",
       true},
  };
  EXPECT_EQ(memory->Paragraphs, memoryParagraphs);
  // One reference, to the code window, over "Z80 Code Window".
  ASSERT_EQ(memory->CrossRefs, (std::vector<THelpCrossRef>{{10001, 140, 15}}));
  // The first two paragraphs have 37 and 101 bytes and the third opens with a CR, so the Z is byte
  // 140 counted from 1, index 139 here.
  EXPECT_EQ(memory->Text().substr(139, 15),
            "Z80\xFF"
            "Code\xFFWindow");

  const std::optional<THelpTopic> code = file.ReadTopic(10001);
  ASSERT_TRUE(code);
  const std::vector<THelpParagraph> codeParagraphs = {
      {" Z80 Code Window\r  " + std::string(13, '\xDC') + "\r", false},
      {"\rThis is about the Code window. ", true},
  };
  EXPECT_EQ(code->Paragraphs, codeParagraphs);
  EXPECT_TRUE(code->CrossRefs.empty());

  for (int context : {0, 1, 10000, 10003, 0xFFFF})
    EXPECT_FALSE(file.ReadTopic(std::uint16_t(context))) << context;
}

}  // namespace
}  // namespace tv
