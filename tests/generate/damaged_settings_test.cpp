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
    std::string Stored;
    std::string Written;
  };
  const std::vector<NameCase> cases = {
      {"Ann\rLee", "Ann Lee"},          {"Ann\nLee", "Ann Lee"},
      {"\r\nSysop\n", "  Sysop "},      {std::string(32, '\n'), std::string(32, ' ')},
      {"Tab\tand\x1a", "Tab\tand\x1a"},  // other bytes are written as stored
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.Written);
    TNewsConfig settings = DefaultConfig();
    settings.FromName.Set(c.Stored);
    const std::string pad = std::string(52 - c.Written.size(), ' ');
    const std::string pad7 = std::string(42 - c.Written.size(), ' ');
    const std::string padWindows = std::string(32 - c.Written.size(), ' ');
    struct Output {
      bool Rip;
      std::uint16_t Style;
      std::size_t Line;
      std::string Expected;
    };
    const std::vector<Output> outputs = {
        {false, 1, 1, "@07@ From: @0F@" + c.Written + pad + "@0B@" + date},
        {false, 7, 1, "@70@| o | From: " + c.Written + pad7 + date + " | o |"},
        {true, 2, 7, "!|1U0S0X9V1J0000<>From: " + c.Written + padWindows + "<>"},
        {true, 3, 10, "!|@0K06From: " + c.Written},
    };
    for (const Output& o : outputs) {
      StringSource input("Hello\r\n");
      StringSink output;
      if (o.Rip)
        WriteRipNewsletter(o.Style, input, output, settings);
      else
        WriteBbsNewsletter(o.Style, input, output, settings);
      SCOPED_TRACE(std::string(o.Rip ? "RIP style " : "BBS style ") + std::to_string(o.Style));
      // SplitCrLf fails on a bare CR or LF inside a line.
      const std::vector<std::string> lines = brevium::testing::SplitCrLf(output.Text);
      ASSERT_GT(lines.size(), o.Line);
      EXPECT_EQ(lines[o.Line].substr(0, o.Expected.size()), o.Expected);
    }
  }
}

}  // namespace
