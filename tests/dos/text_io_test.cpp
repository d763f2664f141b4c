/*
 * Checks reading and writing of text lines through TextReader and TextWriter. One table of line
 * cases runs against a file and against memory, so both sources must split alike. The writer tests
 * look at buffering and a full disk, and the reader tests inject read errors to see what a caller
 * gets during and after one.
 */
#include <gtest/gtest.h>

#include "fault.h"
#include "file.h"
#include "size_limit.h"
#include "temp_dir.h"

namespace {

class TextIo : public testutil::TempDirTest {
 protected:
  // Collects lines until ReadLine returns false; each holds at most `keep` bytes.
  std::vector<std::string> Lines(const std::string& bytes, std::size_t keep) {
    Put("T.TXT", bytes);
    auto f = dos::DosFile::OpenRead("T.TXT");
    dos::TextReader reader(f);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line, keep)) lines.push_back(line);
    f.Close();
    return lines;
  }
};

std::vector<std::string> MemoryLines(const std::string& bytes, std::size_t keep) {
  dos::TextReader reader{std::string_view(bytes)};
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line, keep)) lines.push_back(line);
  return lines;
}

struct LineCase {
  std::string Bytes;
  std::size_t Keep;
  std::vector<std::string> Expected;
};

std::vector<LineCase> LineCases() {
  // A long line must be cut to `keep` with its remainder skipped: "abcdef" with 3 gives "abc", and
  // the next line is "xy", not "def".
  const std::string longLine(20000, 'x');
  return {
      {"", 255, {}},
      {"one\r\ntwo\r\n", 255, {"one", "two"}},
      {"one\ntwo", 255, {"one", "two"}},
      {"\r\n\r\n", 255, {"", ""}},
      {"a\rb\r\n", 255, {"a\rb"}},
      {"end\r", 255, {"end\r"}},
      {"abcdef\r\nxy\r\n", 3, {"abc", "xy"}},
      {"abc\r\n", 3, {"abc"}},
      {longLine + "\r\nnext\r\n", 255, {std::string(255, 'x'), "next"}},
      {longLine + "\r\n", 30000, {longLine}},
      {std::string(8191, 'y') + "\r\nz",
       10000,
       {std::string(8191, 'y'), "z"}},  // CR LF across buffers
      {"\xC9\xCD\xBB\r\n", 255, {"\xC9\xCD\xBB"}},
  };
}

TEST_F(TextIo, ReadsLines) {
  for (const auto& c : LineCases())
    EXPECT_EQ(Lines(c.Bytes, c.Keep), c.Expected) << testing::PrintToString(c.Bytes.substr(0, 40));
}

// A text held in memory splits as the same bytes in a file do.
TEST(TextReaderInMemory, ReadsTheLinesAFileWouldGive) {
  for (const auto& c : LineCases())
    EXPECT_EQ(MemoryLines(c.Bytes, c.Keep), c.Expected)
        << testing::PrintToString(c.Bytes.substr(0, 40));
}

TEST_F(TextIo, WriterBuffersAndEndsLinesWithCrLf) {
  auto f = dos::DosFile::Create("W.TXT");
  dos::TextWriter writer(f);
  writer.Write("@07@");
  writer.WriteLine("From: ");
  const std::string big(20000, 'b');
  writer.WriteLine(big);
  // The whole output is 4 + 6 + 2 + 20000 + 2 = 20014 bytes; being under 20012 shows that some is
  // still in the buffer.
  EXPECT_LT(Get("W.TXT").size(), big.size() + 12);  // not everything reached the file yet
  writer.Flush();
  f.Close();
  EXPECT_EQ(Get("W.TXT"), "@07@From: \r\n" + big + "\r\n");
}

TEST_F(TextIo, WriterReportsFullDisk) {
  auto f = dos::DosFile::Create("FULL.TXT");
  // "small" with its CR LF is 7 bytes, more than the 4 allowed, so the flush must fail.
  const testutil::ScopedFileSizeLimit full(4);
  dos::TextWriter writer(f);
  writer.WriteLine("small");  // still in the buffer
  try {
    writer.Flush();
    ADD_FAILURE() << "no error";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.Code, 101);
  }
}

TEST_F(TextIo, ReaderReportsReadError) {
  Put("R.TXT", "line\r\n");
  auto f = dos::DosFile::OpenRead("R.TXT");
  dos::TextReader reader(f);
  dos::ScopedFaults faults({dos::Fault{dos::FileOp::Read, "R.TXT", 100}});
  std::string line;
  try {
    reader.ReadLine(line, 255);
    ADD_FAILURE() << "no error";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.Code, 100);
  }
}

TEST_F(TextIo, ReaderAfterAReadErrorGivesNoOldLinesAgain) {
  Put("R.TXT", "one\r\ntwo\r\n");
  auto f = dos::DosFile::OpenRead("R.TXT");
  dos::TextReader reader(f);
  // The first read succeeds and brings in both lines; the second fails once.
  dos::ScopedFaults faults({dos::Fault{dos::FileOp::Read, "R.TXT", 100, 1, 1}});
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line, 255));
  EXPECT_EQ(line, "one");
  ASSERT_TRUE(reader.ReadLine(line, 255));
  EXPECT_EQ(line, "two");
  EXPECT_THROW(reader.ReadLine(line, 255), dos::DosError);
  // After the error the reader reports the end, without handing out its old buffer again.
  EXPECT_FALSE(reader.ReadLine(line, 255)) << line;
}

}  // namespace
