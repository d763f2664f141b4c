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
    // Text fields are written as stored; a line end in a name would end a
    // line by the settings' own doing, which is not what is looked at here.
    for (std::size_t i = 15; i < sizeof bytes; ++i)
      if (bytes[i] == '\r' || bytes[i] == '\n') bytes[i] = 'n';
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

}  // namespace
