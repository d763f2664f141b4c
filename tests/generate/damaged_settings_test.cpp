// Settings from a damaged file: whatever bytes the record holds, the
// writers stay inside their fields and tables and write whole lines.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "bbs_writer.h"
#include "rip_writer.h"
#include "test_support.h"

namespace {

using namespace brevium;
using brevium::testing::StringSink;
using brevium::testing::StringSource;

TEST(DamagedSettings, RandomRecordsNeverBreakTheWriters) {
  dos::FixedClock clock(brevium::testing::TestTime());
  dos::ScopedClock useClock(clock);
  std::mt19937 random(20261222);
  const std::string text = "First line\r\n\r\n" + std::string(80, 'x') + "\r\nLast | ! \\ line\r\n";
  for (int round = 0; round < 300; ++round) {
    unsigned char bytes[sizeof(TNewsConfig)];
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(random());
    TNewsConfig settings;
    std::memcpy(&settings, bytes, sizeof settings);
    for (int pass = 0; pass < 2; ++pass) {
      StringSource input(text);
      StringSink output;
      if (pass == 0)
        WriteBbsNewsletter(settings.BbsStyle, input, output, settings);
      else
        WriteRipNewsletter(settings.RipStyle, input, output, settings);
      SCOPED_TRACE(round);
      // Every line is ended by CR LF, and no line is longer than a whole
      // screen line with its colour codes could make it.
      const std::vector<std::string> lines = brevium::testing::SplitCrLf(output.Text);
      for (const std::string& line : lines) EXPECT_LT(line.size(), 400u);
      if (pass == 0) {
        EXPECT_FALSE(lines.empty());
      }
    }
  }
}

// A CR or LF stored in the sysop's name is written as a blank: every line
// still ends in CR LF, and the date after the name keeps its column.
TEST(DamagedSettings, LineEndsInTheNameAreWrittenAsBlanks) {
  dos::FixedClock clock(brevium::testing::TestTime());
  dos::ScopedClock useClock(clock);
  const std::string date = "03/07/24 - 09:05:04";
  struct NameCase {
    std::string stored;
    std::string written;
  };
  const std::vector<NameCase> cases = {
      {"Ann\rLee", "Ann Lee"},          {"Ann\nLee", "Ann Lee"},
      {"\r\nSysop\n", "  Sysop "},      {std::string(32, '\n'), std::string(32, ' ')},
      {"Tab\tand\x1a", "Tab\tand\x1a"},  // other bytes are written as stored
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.written);
    TNewsConfig settings = DefaultConfig();
    settings.FromName.Set(c.stored);
    const std::string pad = std::string(52 - c.written.size(), ' ');
    const std::string pad7 = std::string(42 - c.written.size(), ' ');
    const std::string padWindows = std::string(32 - c.written.size(), ' ');
    struct Output {
      bool rip;
      std::uint16_t style;
      std::size_t line;
      std::string expected;
    };
    const std::vector<Output> outputs = {
        {false, 1, 1, "@07@ From: @0F@" + c.written + pad + "@0B@" + date},
        {false, 7, 1, "@70@| o | From: " + c.written + pad7 + date + " | o |"},
        {true, 2, 7, "!|1U0S0X9V1J0000<>From: " + c.written + padWindows + "<>"},
        {true, 3, 10, "!|@0K06From: " + c.written},
    };
    for (const Output& o : outputs) {
      StringSource input("Hello\r\n");
      StringSink output;
      if (o.rip)
        WriteRipNewsletter(o.style, input, output, settings);
      else
        WriteBbsNewsletter(o.style, input, output, settings);
      SCOPED_TRACE(std::string(o.rip ? "RIP style " : "BBS style ") + std::to_string(o.style));
      // SplitCrLf fails on a bare CR or LF inside a line.
      const std::vector<std::string> lines = brevium::testing::SplitCrLf(output.Text);
      ASSERT_GT(lines.size(), o.line);
      EXPECT_EQ(lines[o.line].substr(0, o.expected.size()), o.expected);
    }
  }
}

}  // namespace
