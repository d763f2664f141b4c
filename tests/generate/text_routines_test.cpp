/*
 * Pins the small text helpers with tables of inputs and exact results: runs of blanks, centring,
 * colour codes, base-36 numbers, and the date and time. The last two are read under a fixed clock
 * set for each case.
 */
#include "text_routines.h"

#include <gtest/gtest.h>

#include "clock.h"

namespace brevium {
namespace {

struct SpacesCase {
  int Hi, Lo;
  std::size_t Count;
};

// The count includes both ends, Hi - Lo + 1: 51 and 9 give 43. A Lo above Hi gives an empty string
// instead of a negative count.
TEST(TextRoutines, SpacesCountsFromLoToHi) {
  const SpacesCase cases[] = {
      {51, 9, 43},  {51, 0, 52}, {51, 32, 20}, {51, 51, 1}, {51, 52, 0},
      {51, 200, 0}, {75, 75, 1}, {75, 0, 76},  {67, 68, 0}, {0, 0, 1},
  };
  for (const SpacesCase& c : cases) {
    EXPECT_EQ(Spaces(c.Hi, c.Lo), std::string(c.Count, ' ')) << "hi " << c.Hi << " lo " << c.Lo;
  }
}

struct CentreCase {
  std::string In;
  std::string Out;
};

// The blanks in front are 39 less half the length, rounded down: "abc" gets 39 - 1 = 38. From 78
// characters on there are none, and nothing is cut. The last text is 39 long and gets 20, which
// join its own 4 to make 24.
TEST(TextRoutines, CentreTextPutsBlanksInFront) {
  const CentreCase cases[] = {
      {"", std::string(39, ' ')},
      {"a", std::string(39, ' ') + "a"},
      {"ab", std::string(38, ' ') + "ab"},
      {"abc", std::string(38, ' ') + "abc"},
      {std::string(77, 'x'), std::string(1, ' ') + std::string(77, 'x')},
      {std::string(78, 'x'), std::string(78, 'x')},
      {std::string(79, 'x'), std::string(79, 'x')},
      {std::string(200, 'x'), std::string(200, 'x')},
      // colour codes count as characters
      {"    @0F@Created by BREVIUM! v3.90 -> v4",
       std::string(24, ' ') + "@0F@Created by BREVIUM! v3.90 -> v4"},
  };
  for (const CentreCase& c : cases) EXPECT_EQ(CentreText(c.In), c.Out) << "'" << c.In << "'";
}

TEST(TextRoutines, ColourCodeIsOneUppercaseHexDigit) {
  const char* expected[] = {"@00@", "@01@", "@02@", "@03@", "@04@", "@05@", "@06@", "@07@",
                            "@08@", "@09@", "@0A@", "@0B@", "@0C@", "@0D@", "@0E@", "@0F@"};
  for (unsigned n = 0; n < 16; ++n) EXPECT_EQ(ColourCode(n), expected[n]) << n;
}

// Above 15 only the shape is fixed; the digit itself is left open.
TEST(TextRoutines, ColourCodeStaysFourCharactersForAnyNumber) {
  for (unsigned n : {16u, 255u, 65535u, 4294967295u}) {
    const std::string code = ColourCode(n);
    ASSERT_EQ(code.size(), 4u) << n;
    EXPECT_EQ(code.substr(0, 2), "@0");
    EXPECT_EQ(code[3], '@');
  }
}

struct MegaCase {
  unsigned N;
  const char* Text;
};

// The high digit comes first: 639 is 17 * 36 + 27, and with A as 10 that reads "HR".
TEST(TextRoutines, MegaNum2IsTwoBase36Digits) {
  const MegaCase cases[] = {
      {0, "00"},   {6, "06"},    {8, "08"},  {20, "0K"},  {26, "0Q"},
      {35, "0Z"},  {36, "10"},   {77, "25"}, {264, "7C"}, {266, "7E"},
      {639, "HR"}, {1295, "ZZ"}, {88, "2G"}, {246, "6U"}, {126, "3I"},
  };
  for (const MegaCase& c : cases) EXPECT_EQ(MegaNum2(c.N), c.Text) << c.N;
}

struct ClockCase {
  dos::DosDateTime Time;
  const char* Date;
  const char* Clock;
};

TEST(TextRoutines, DateAndTimeComeFromTheClock) {
  const ClockCase cases[] = {
      {{2024, 3, 7, 9, 5, 4, 0}, "03/07/24", "09:05:04"},
      {{1999, 12, 31, 23, 59, 59, 999}, "12/31/99", "23:59:59"},
      {{2000, 1, 1, 0, 0, 0, 0}, "01/01/00", "00:00:00"},
      {{2107, 10, 10, 10, 10, 10, 0}, "10/10/07", "10:10:10"},
  };
  for (const ClockCase& c : cases) {
    dos::FixedClock clock(c.Time);
    // Both objects live to the end of the loop body, so the two checks below read this case's
    // time.
    dos::ScopedClock scoped(clock);
    EXPECT_EQ(DateText(), c.Date);
    EXPECT_EQ(TimeText(), c.Clock);
  }
}

TEST(TextRoutines, VersionText) { EXPECT_EQ(VersionText, "3.90 -> v4"); }

}  // namespace
}  // namespace brevium
