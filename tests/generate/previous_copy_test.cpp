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
  const std::string l300(300, 'L');
  const CopyCase cases[] = {
      {"", 255, ""},
      {"a", 255, "a\r\n"},
      {"a\r\nb\r\n", 255, "a\r\nb\r\n"},
      {"a\nb\n", 255, "a\r\nb\r\n"},
      {"a\nb", 255, "a\r\nb\r\n"},
      {"\n\n", 255, "\r\n\r\n"},
      {"\r\n", 255, "\r\n"},
      {"a\rb\r\n", 255, "a\rb\r\n"},  // a CR inside a line is a character
      {"a\r\r\n", 255, "a\r\r\n"},
      {"a\r", 255, "a\r\r\n"},  // a CR at the very end, too
      {"\r", 255, "\r\r\n"},
      {l300 + "\r\nx\r\n", 255, std::string(255, 'L') + "\r\nx\r\n"},
      {l300, 255, std::string(255, 'L') + "\r\n"},
      {std::string(255, 'k') + "\r\n", 255, std::string(255, 'k') + "\r\n"},
      {std::string(256, 'k') + "\r\n", 255, std::string(255, 'k') + "\r\n"},
      {"abcdef\r\nxy\r\n", 3, "abc\r\nxy\r\n"},
      {"abc\r\n", 3, "abc\r\n"},
      {"ab\r\r\n", 3, "ab\r\r\n"},
      {"abc\r\r\n", 3, "abc\r\n"},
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
