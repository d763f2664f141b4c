// The help compiler: every construct of the source language compiled and
// read back, the exact bytes of a small file, and each error with its line.
#include "help_compiler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "help_file.h"
#include "temp_dir.h"

namespace {

using hlpc::CompileHelp;
using tv::THelpCrossRef;
using tv::THelpFile;
using tv::THelpParagraph;

// The mixed cases are deliberate: .TOPIC and {second} must match .topic and Second, and one line
// ends in CR LF. Lines that begin a paragraph with a space keep their breaks, the others are
// joined. Alias and Third carry no number and take the one after the number before them.
const char* const EveryConstruct =
    "; a comment before the first topic\n"
    ".topic First=1, Alias\n"
    " Heading line\n"
    " ═══\n"
    "\n"
    "Wrapped text that goes   \n"
    "  on two lines with {a link:Second} and {second} and {{braces}.\n"
    "\n"
    "; a comment ends a paragraph\n"
    " unwrapped one\r\n"
    "  unwrapped two\n"
    ".TOPIC Second=5\n"
    "Text.\n"
    "\n"
    "\n"
    ".topic Third\n";

TEST(HelpCompiler, EveryConstructReadsBack) {
  const hlpc::TCompileResult result = CompileHelp(EveryConstruct);
  // The message is evaluated only when the assertion fails, so Errors[0] exists whenever it is
  // read.
  ASSERT_TRUE(result.Errors.empty()) << result.Errors[0].Line << ": " << result.Errors[0].Message;
  THelpFile file(result.Bytes);
  EXPECT_EQ(file.IndexKind(), THelpFile::TIndexKind::FirstGeneration);
  // Alias takes 1 + 1, Third 5 + 1; 0, 3 and 4 are holes.
  EXPECT_EQ(file.Contexts(), (std::vector<std::uint16_t>{1, 2, 5, 6}));
  // 0, 3 and 4 lie inside the index without a topic, 7 lies past its end; both kinds read back as
  // nothing.
  for (int context : {0, 3, 4, 7}) EXPECT_FALSE(file.ReadTopic(std::uint16_t(context))) << context;

  const auto first = file.ReadTopic(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(file.ReadTopic(2), first);
  // The flag is true for wrapped text. There a line break and the spaces around it become one
  // space, while an unwrapped line ends in CR. A blank line between paragraphs turns into a CR at
  // the head of the next one.
  const std::vector<THelpParagraph> paragraphs = {
      {" Heading line\r \xCD\xCD\xCD\r", false},
      {"\rWrapped text that goes on two lines with a\xFFlink and second and {braces}. ", true},
      {"\r unwrapped one\r  unwrapped two\r", false},
  };
  // Each reference holds the target's number, the one-based offset of its text and its length. The
  // second paragraph starts at byte 19 with a CR, and 41 bytes of text precede "a link", giving
  // 61, stored as 62. The space inside the link becomes 0xFF, which keeps its length at 6.
  EXPECT_EQ(first->Paragraphs, paragraphs);
  // 19 bytes of heading, then CR: "a link" starts at byte 61 (0-based).
  EXPECT_EQ(first->CrossRefs, (std::vector<THelpCrossRef>{{5, 62, 6}, {5, 73, 6}}));
  EXPECT_EQ(first->Text().substr(61, 6), "a\xFFlink");
  EXPECT_EQ(first->Text().substr(72, 6), "second");

  const auto second = file.ReadTopic(5);
  ASSERT_TRUE(second);
  // The blank lines after the text leave no trace: no CR and no extra paragraph.
  EXPECT_EQ(second->Paragraphs, (std::vector<THelpParagraph>{{"Text. ", true}}));
  const auto third = file.ReadTopic(6);
  ASSERT_TRUE(third);
  EXPECT_TRUE(third->Paragraphs.empty());
}

TEST(HelpCompiler, FirstAutomaticNumberIsThree) {
  // A first topic without a number gets 3, not 0 or 1, and the next one follows it.
  THelpFile file(CompileHelp(".topic A\nx\n.topic B\ny\n").Bytes);
  EXPECT_EQ(file.Contexts(), (std::vector<std::uint16_t>{3, 4}));
}

TEST(HelpCompiler, ExactBytesOfASmallFile) {
  // Numbers are little-endian. The header takes 12 bytes, the topic 4, its paragraph 3 + 5 and the
  // references 7, so the index starts at 12 + 4 + 8 + 7 = 31. Slot 0 is a hole, written as -1, and
  // slot 1 points to byte 12. The length is passed because the bytes contain zeros, which would
  // end a plain C string.
  const std::string expected = std::string(
      "FBHF"
      "\x23\x00\x00\x00"  // 43 - 8
      "\x1F\x00\x00\x00"  // the index at 31
      "\x10\x27\x01\x00"  // a topic of one paragraph
      "\x05\x00\x01Hi A "
      "\x01\x00\x01\x00\x04\x00\x01"  // one reference to 1, at 4, one byte
      "\x11\x27\x02\x00"              // the index: two slots
      "\xFF\xFF\xFF\xFF\x0C\x00\x00\x00",
      43);
  EXPECT_EQ(CompileHelp(".topic A=1\nHi {A}\n").Bytes, expected);
  EXPECT_EQ(CompileHelp("").Bytes,
            std::string("FBHF\x08\x00\x00\x00\x0C\x00\x00\x00\x11\x27\x00\x00", 16));
}

TEST(HelpCompiler, ErrorsNameTheirLine) {
  struct Case {
    std::string Source;
    int Line;
    std::string Says;
  };
  // Length is counted after conversion to code page 437: a space, ═ and 254 x make 256 bytes,
  // though ═ alone takes three in UTF-8. Columns count characters from one, so the euro sign after
  // "the euro " is at 10. Topic names ignore case, hence a clashes with A. B after 65534 would
  // need 65535, which is refused.
  const std::vector<Case> cases = {
      {".topic A=1\nSee {B}.\n", 2, "unknown topic B"},
      {".topic A=1\nSee {text:Nowhere}.\n", 2, "unknown topic NOWHERE"},
      {".topic A=1\nx\n.topic a=2\n", 3, "defined twice"},
      {".topic A=1\n.topic B=1\n", 2, "given twice"},
      {".topic A=1\n" + std::string(256, 'x') + "\n", 2, "256 bytes"},
      {".topic A=1\n ═" + std::string(254, 'x') + "\n", 2, "256 bytes"},
      {".topic A=1\nok\nthe euro \xE2\x82\xAC sign\n", 3, "column 10 has no code page 437 form"},
      {".topic A=1\nbad \xC3 byte\n", 2, "no code page 437 form"},
      {".topic A=1\nopen {A\n", 2, "not closed"},
      {".topic A=1\nempty {}\n", 2, "empty cross reference"},
      {"text first\n.topic A=1\n", 1, "before the first .topic"},
      {".topic A=1\n.index\n", 2, "unknown command"},
      {".topic\n", 1, "without a name"},
      {".topic A-B=1\n", 1, "bad topic name"},
      {".topic A=70000\n", 1, "bad context number"},
      {".topic A=65534, B\n", 1, "past 65534"},
  };
  for (const Case& c : cases) {
    const hlpc::TCompileResult result = CompileHelp(c.Source);
    ASSERT_FALSE(result.Errors.empty()) << c.Source;
    // Only the first error is checked, so each source should hold a single mistake or have the
    // expected one come first.
    EXPECT_EQ(result.Errors[0].Line, c.Line) << c.Source;
    EXPECT_NE(result.Errors[0].Message.find(c.Says), std::string::npos)
        << c.Source << " said: " << result.Errors[0].Message;
    // One error is enough to withhold the whole result; no partial file comes back.
    EXPECT_TRUE(result.Bytes.empty()) << c.Source;
  }
  // A line of exactly 255 bytes is fine.
  EXPECT_TRUE(CompileHelp(".topic A=1\n" + std::string(255, 'x') + "\n").Errors.empty());
}

TEST(HelpCompiler, Cp437SourceIsTakenAsItIs) {
  // 0xDC is a lead byte in UTF-8 and another 0xDC cannot follow it, so these bytes pass only
  // because the encoding is named.
  const auto result = CompileHelp(".topic A=1\n \xDC\xDC\n", hlpc::TSourceEncoding::Cp437);
  ASSERT_TRUE(result.Errors.empty());
  EXPECT_EQ(THelpFile(result.Bytes).ReadTopic(1)->Paragraphs[0].Text, " \xDC\xDC\r");
}

// The command-line tool: errors as FILE:LINE, exit 1, nothing written.
// `shell` runs first in the same shell ("ulimit -f 1;").
std::string RunTool(const std::string& arguments, int& status, const std::string& shell = "") {
  // Standard error is folded into standard output because popen reads only the latter.
  const std::string command = shell + " " + BREVIUM_HLPC + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // This is the raw wait status, not the exit code; callers take it apart with WEXITSTATUS or
  // WIFEXITED.
  status = pclose(pipe);
  return out;
}

TEST(HelpCompilerTool, ReportsErrorsAndWritesNothing) {
  const testutil::ScratchDirectory scratch("brevium-hlpc");
  ASSERT_FALSE(scratch.Path().empty());
  const std::string source = scratch.Path() + "/help.txt";
  const std::string output = scratch.Path() + "/HELP.HLP";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // tool starts.
  std::ofstream(source) << ".topic A=1\nfine\n\nSee {Missing}.\n.topic a=2\n";
  int status = 0;
  const std::string said = RunTool(source + " " + output, status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Both mistakes must appear in one run, so the tool may not stop at the first.
  EXPECT_NE(said.find(source + ":4: cross reference to unknown topic MISSING"), std::string::npos)
      << said;
  EXPECT_NE(said.find(source + ":5: topic a is defined twice (first on line 1)"), std::string::npos)
      << said;
  EXPECT_FALSE(std::ifstream(output).good());

  std::ofstream(source) << ".topic A=1\nfine\n";
  RunTool(source + " " + output, status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(
      THelpFile(std::string(std::istreambuf_iterator<char>(std::ifstream(output).rdbuf()), {}))
          .ReadTopic(1));
  // Without an output name the command line itself is wrong, which exits 2; mistakes in the source
  // exit 1.
  RunTool(source, status);
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(HelpCompilerTool, AWritePastTheFileSizeLimitIsToldAndTheOldFileStays) {
  const testutil::ScratchDirectory scratch("brevium-hlpc");
  ASSERT_FALSE(scratch.Path().empty());
  const std::string source = scratch.Path() + "/help.txt";
  const std::string output = scratch.Path() + "/HELP.HLP";
  {
    // The braces close the stream, and so flush it, before the tool reads the file. Forty
    // paragraphs of 36 bytes are 1440 bytes of text alone, well past the limit set below.
    std::ofstream text(source);
    for (int topic = 1; topic <= 40; ++topic)
      text << ".topic T" << topic << "=" << topic << "\nA paragraph of help for this topic.\n\n";
  }
  std::ofstream(output) << "old help";
  int status = 0;
  const std::string said = RunTool(source + " " + output, status, "ulimit -f 1;");  // 512 bytes
  // Crossing the limit raises SIGXFSZ, which by default kills the process. Status 2 with the
  // message below shows that the tool lived on and saw the write fail.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  EXPECT_EQ(said, "brevium-hlpc: cannot write " + output + ": File too large\n");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(output).rdbuf()), {}),
            "old help");
  // The failed attempt may not leave a temporary file beside the old one either.
  EXPECT_FALSE(std::ifstream(output + ".tmp").good());
}

}  // namespace
