#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "meganum.h"
#include "rip_parser.h"

namespace rip {
namespace {

// Bytes with control characters spelled out, for failure messages.
std::string Shown(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

// One command as a line: "L 0,0,36,36", "@ 74,111 'text'", "raw 'text'".
std::string Describe(const TRipCommand& c) {
  if (c.ItemKind == TRipCommand::Kind::RawText) return "raw '" + Shown(c.Text) + "'";
  std::string out = Shown(c.Name);
  for (std::size_t i = 0; i < c.Numbers.size(); ++i) {
    out += i == 0 ? ' ' : ',';
    out += std::to_string(c.Numbers[i]);
  }
  if (!c.Text.empty()) out += " '" + Shown(c.Text) + "'";
  return out;
}

std::vector<std::string> DescribeAll(const std::vector<TRipCommand>& commands) {
  std::vector<std::string> out;
  for (const TRipCommand& c : commands) out.push_back(Describe(c));
  return out;
}

TEST(MegaNum, DigitsAndWidths) {
  struct Case {
    std::string Text;
    int Width;
    int Expected;  // -1: no number
  };
  const Case cases[] = {
      {"0K", 2, 20},  {"7C", 2, 264}, {"HR", 2, 639},     {"ZZ", 2, 1295},
      {"00", 2, 0},   {"1", 1, 1},    {"0XPM", 4, 43690}, {"1BLC", 4, 61680},
      {"0K9", 2, 20}, {"0", 2, -1},   {"0k", 2, 20},      {"ZZZZZZZZ", 8, 2147483647},
      {"0-", 2, -1},  {"", 1, -1},    {"az", 2, 395},
  };
  for (const Case& c : cases) {
    const auto value = ReadMegaNum(c.Text, c.Width);
    EXPECT_EQ(value.value_or(-1), c.Expected) << c.Text << " width " << c.Width;
  }
}

struct FramingCase {
  std::string Bytes;
  std::vector<std::string> Commands;
};

TEST(RipParser, FramingTable) {
  const FramingCase cases[] = {
      // Several commands on one line.
      {"!|c0F|L00001010|#\r\n", {"c 15", "L 0,0,36,36", "#"}},
      // Level digits make other commands; unknown ones are skipped.
      {"!|1K|K|15L|L00000101\r\n", {"1K", "L 0,0,1,1"}},
      // A level digit followed by a decimal digit is no command.
      {"!|10|c01\r\n", {"c 1"}},
      // Continuation inside the digits of a number.
      {"!|L00\\\r\n001010\r\n", {"L 0,0,36,36"}},
      {"!|p0301010\\\n5050909\n", {"p 3,1,1,5,5,9,9"}},
      // A literal backslash before a continuation, and one at the very end.
      {"!|@2233this is a text line with a literal \\\\\\\r\nused in the message\r\n",
       {"@ 74,111 'this is a text line with a literal \\used in the message'"}},
      {"!|@0000end\\\\\r\n!|c01\r\n", {"@ 0,0 'end\\'", "c 1"}},
      // Escapes in text; an escaped bar does not end the command.
      {"!|@0000a\\|b\\!c\\\\d|c02\r\n", {"@ 0,0 'a|b!c\\d'", "c 2"}},
      // Junk after a complete command is ignored; the command runs.
      {"!|c0Fxyz|L0000\r\n", {"c 15"}},
      // Short or non-digit numbers drop the command alone.
      {"!|L0000|R00000101\r\n", {"R 0,0,1,1"}},
      {"!|L00-01010|c03\r\n", {"c 3"}},
      // Lower-case digits count as upper-case ones.
      {"!|L00a01010|c0f\r\n", {"L 0,360,36,36", "c 15"}},
      // Point lists: the count, then that many pairs, 2 to 512 points.
      {"!|p0301010505\r\n", {}},
      {"!|l01AAAA|P020000HR8N\r\n", {"P 2,0,0,639,311"}},
      // Write mode is read as one digit, as RIP terminals do.
      {"!|W1|W01|W00\r\n", {"W 1", "W 0", "W 0"}},
      // Lines that are no command lines go to the text window as they are.
      {"Hello @0C@ \x1B[1m!|c01\r\n", {"raw 'Hello @0C@ \\x1B[1m!|c01\\x0D\\x0A'"}},
      {" !|c01\n", {"raw ' !|c01\\x0A'"}},
      {"!c01\r\n", {"raw '!c01\\x0D\\x0A'"}},
      {"\r\n", {"raw '\\x0D\\x0A'"}},
      // Ctrl-A or Ctrl-B may start commands anywhere in a line.
      {"abc\x01|c02\r\n\x02|c03\r\n", {"raw 'abc'", "c 2", "c 3"}},
      // A button: its text with icon, label and host command.
      {"!|1U0B7RHJ8N0000<>Label<>C^M\r\n", {"1U 11,279,631,311,0,0,0 '<>Label<>C^M'"}},
      // A label broken over two lines, as the newsletter writes it.
      {"!|1U0B7RHJ8N0000<>@BBS@ - New\\\r\nsletter<>|c01|W0\r\n",
       {"1U 11,279,631,311,0,0,0 '<>@BBS@ - Newsletter<>'", "c 1", "W 0"}},
      // The last line needs no line end.
      {"!|c0F", {"c 15"}},
      // A query's command character is Esc.
      {"!|1\x1B"
       "0000$DATE$\r\n",
       {"1\\x1B 0,0 '$DATE$'"}},
      // An empty text command.
      {"!|@0K25\r\n", {"@ 20,77"}},
  };
  for (const FramingCase& c : cases)
    EXPECT_EQ(DescribeAll(ParseRip(c.Bytes)), c.Commands) << Shown(c.Bytes);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RipParser, BytesFedOneByOneGiveTheSameCommands) {
  for (const char* name : {"rip_style1.txt", "rip_style2.txt", "rip_style3.txt"}) {
    const std::string scene = ReadFile(std::string(RIP_SCENES_DIR) + "/" + name);
    ASSERT_FALSE(scene.empty()) << name;
    TRipParser parser;
    for (char c : scene) parser.Feed(std::string_view(&c, 1));
    parser.Finish();
    std::vector<TRipCommand> bytewise;
    TRipCommand command;
    while (parser.Pop(command)) bytewise.push_back(command);
    EXPECT_EQ(DescribeAll(bytewise), DescribeAll(ParseRip(scene))) << name;
  }
}

TEST(RipParser, LongLinesAreCutNotKept) {
  const std::string line = "!|@0000" + std::string(200000, 'x') + "\r\n!|c01\r\n";
  const auto commands = ParseRip(line);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_LE(commands[0].Text.size(), TRipParser::MaxLine);
  EXPECT_EQ(Describe(commands[1]), "c 1");
}

}  // namespace
}  // namespace rip
