#include "previous_copy.h"

#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace brevium {
namespace {

using PreviousCopy = testing::ScratchDir;

struct CopyCase {
  std::string In;
  std::size_t Keep;
  std::string Out;
};

TEST_F(PreviousCopy, LinesEndInCrLfAndAreCut) {
  // Every block size puts line ends, CR LF pairs among them, across the
  // ends of blocks.
  const std::string l300(300, 'L');
  const CopyCase cases[] = {
      {"", 255, ""},
      {"a", 255, "a\r\n"},
      {"a\r\nb\r\n", 255, "a\r\nb\r\n"},
      {"a\nb\n", 255, "a\r\nb\r\n"},
      {"a\nb", 255, "a\r\nb\r\n"},
      {"\n\n", 255, "\r\n\r\n"},
      {"\r\n", 255, "\r\n"},
      {"a\rb\r\n", 255, "a\r\nb\r\n"},  // a CR alone ends a line too
      {"a\r\r\n", 255, "a\r\n\r\n"},
      {"a\r", 255, "a\r\n"},  // a CR at the very end, too
      {"\r", 255, "\r\n"},
      {"\r\r", 255, "\r\n\r\n"},
      {"\n\r", 255, "\r\n\r\n"},
      {"a\rb\nc\r\nd", 255, "a\r\nb\r\nc\r\nd\r\n"},
      {"one\rtwo\rthree\r", 255, "one\r\ntwo\r\nthree\r\n"},
      {l300 + "\rx\r", 255, std::string(255, 'L') + "\r\nx\r\n"},
      {l300 + "\r\nx\r\n", 255, std::string(255, 'L') + "\r\nx\r\n"},
      {l300, 255, std::string(255, 'L') + "\r\n"},
      {std::string(255, 'k') + "\r\n", 255, std::string(255, 'k') + "\r\n"},
      {std::string(256, 'k') + "\r\n", 255, std::string(255, 'k') + "\r\n"},
      {"abcdef\r\nxy\r\n", 3, "abc\r\nxy\r\n"},
      {"abc\r\n", 3, "abc\r\n"},
      {"ab\r\r\n", 3, "ab\r\n\r\n"},
      {"abc\r\r\n", 3, "abc\r\n\r\n"},
      {"abcd\rxy\r", 3, "abc\r\nxy\r\n"},
      {std::string("\x81\xB0\xDB\x00z\n", 6), 255, std::string("\x81\xB0\xDB\x00z\r\n", 7)},
  };
  for (std::size_t block : std::vector<std::size_t>{1, 2, 3, 5, 64, 65536}) {
    for (const CopyCase& c : cases) {
      Put("old", c.In);
      dos::DosFile from = dos::DosFile::OpenRead("old");
      dos::DosFile to = dos::DosFile::Create("new");
      CopyPreviousNewsletter(from, to, c.Keep, block);
      from.Close();
      to.Close();
      EXPECT_EQ(Get("new"), c.Out) << "block " << block << ", input '" << c.In << "'";
    }
  }
}

struct BoundaryCase {
  const char* What;
  std::string Around;    // bytes from the end of the first block on
  std::string Expected;  // what the copy makes of them
};

// With the block size of the generation: a CR as the last byte of a block,
// alone or the first half of CR LF.
TEST_F(PreviousCopy, CrAtTheEndOfABlock) {
  constexpr std::size_t Block = 65536;
  // "12" and its CR, then a line that fills the block but its last byte.
  const std::string head(Block - 4, 'h');
  const BoundaryCase cases[] = {
      {"lone CR", "\rx", "\r\nx\r\n"},
      {"CR LF split", "\r\nx\r\n", "\r\nx\r\n"},
      {"CR, then CR", "\r\rx", "\r\n\r\nx\r\n"},
      {"CR LF split, then LF alone", "\r\n\nx", "\r\n\r\nx\r\n"},
      {"the last byte of the file", "\r", "\r\n"},
  };
  for (const BoundaryCase& c : cases) {
    Put("old", "12\r" + head + c.Around);
    dos::DosFile from = dos::DosFile::OpenRead("old");
    dos::DosFile to = dos::DosFile::Create("new");
    CopyPreviousNewsletter(from, to, Block);
    from.Close();
    to.Close();
    EXPECT_EQ(Get("new"), "12\r\n" + head + c.Expected) << c.What;
  }
}

TEST_F(PreviousCopy, AppendsBehindWhatIsThere) {
  Put("old", "old 1\nold 2\n");
  Put("new", "new\r\n");
  dos::DosFile from = dos::DosFile::OpenRead("old");
  dos::DosFile to = dos::DosFile::OpenAppend("new");
  CopyPreviousNewsletter(from, to, 255);
  from.Close();
  to.Close();
  EXPECT_EQ(Get("new"), "new\r\nold 1\r\nold 2\r\n");
}

}  // namespace
}  // namespace brevium
