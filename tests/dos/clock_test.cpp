/*
 * Checks the DOS-style clock: a settable clock stepped over calendar boundaries, the count of
 * milliseconds since 1970, the swap of the current clock for one scope, and the machine's own
 * time. The stepping test runs a table through Same and prints a failure with Show; both leave
 * Millisecond out, so that field is checked only in the last test and, as an input, in the 1970
 * test.
 */
#include "clock.h"

#include <gtest/gtest.h>

namespace {

struct AdvanceCase {
  dos::DosDateTime Start;
  int Seconds;
  dos::DosDateTime Expected;
};

bool Same(const dos::DosDateTime& a, const dos::DosDateTime& b) {
  return a.Year == b.Year && a.Month == b.Month && a.Day == b.Day && a.Hour == b.Hour &&
         a.Minute == b.Minute && a.Second == b.Second;
}

std::string Show(const dos::DosDateTime& t) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.Year, t.Month, t.Day,
                t.Hour, t.Minute, t.Second);
  return buffer;
}

TEST(Clock, FixedClockAdvances) {
  // Leap years carry the cases: 1996 divides by 4 and 2000 by 400, so both have a 29 February,
  // while 1900 divides by 100 only and goes straight to 1 March. The step of -1 borrows through
  // every field back into 1996.
  const AdvanceCase cases[] = {
      {{1996, 5, 4, 12, 0, 0, 0}, 59, {1996, 5, 4, 12, 0, 59, 0}},
      {{1996, 5, 4, 12, 59, 59, 0}, 1, {1996, 5, 4, 13, 0, 0, 0}},
      {{1996, 12, 31, 23, 59, 59, 0}, 1, {1997, 1, 1, 0, 0, 0, 0}},
      {{1996, 2, 28, 23, 59, 59, 0}, 1, {1996, 2, 29, 0, 0, 0, 0}},
      {{1997, 2, 28, 23, 59, 59, 0}, 1, {1997, 3, 1, 0, 0, 0, 0}},
      {{2000, 2, 28, 12, 0, 0, 0}, 86400, {2000, 2, 29, 12, 0, 0, 0}},
      {{1900, 2, 28, 12, 0, 0, 0}, 86400, {1900, 3, 1, 12, 0, 0, 0}},
      {{1997, 1, 1, 0, 0, 0, 0}, -1, {1996, 12, 31, 23, 59, 59, 0}},
  };
  for (const auto& c : cases) {
    dos::FixedClock clock(c.Start);
    clock.AdvanceSeconds(c.Seconds);
    EXPECT_TRUE(Same(clock.Now(), c.Expected))
        << Show(c.Start) << " + " << c.Seconds << " gave " << Show(clock.Now());
  }
}

TEST(Clock, MillisecondsCountFromTheStartOf1970) {
  // The last row is one millisecond short of 1997, which starts at 852076800000; such values need
  // more than 32 bits.
  const struct {
    dos::DosDateTime Time;
    long long Expected;
  } cases[] = {
      {{1970, 1, 1, 0, 0, 0, 0}, 0},
      {{1970, 1, 1, 0, 0, 1, 250}, 1250},
      {{1970, 1, 2, 0, 0, 0, 0}, 86400000},
      {{2000, 3, 1, 12, 30, 15, 7}, 951913815007},
      {{1996, 12, 31, 23, 59, 59, 999}, 852076799999},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::MillisecondsOf(c.Time), c.Expected) << Show(c.Time);
}

TEST(Clock, ScopedClockInstallsAndRestores) {
  const dos::Clock* before = &dos::CurrentClock();
  dos::FixedClock fixed({1995, 7, 1, 8, 30, 0, 0});
  {
    dos::ScopedClock scope(fixed);
    EXPECT_EQ(&dos::CurrentClock(), &fixed);
    // Changing the clock after it was installed must show through CurrentClock, because the scope
    // refers to this very object.
    fixed.Set({1995, 7, 2, 9, 0, 0, 0});
    EXPECT_EQ(dos::CurrentClock().Now().Day, 2);
  }
  EXPECT_EQ(&dos::CurrentClock(), before);
}

TEST(Clock, SystemClockGivesPlausibleLocalTime) {
  const auto t = dos::SystemClock().Now();
  EXPECT_GE(t.Year, 2020);
  EXPECT_TRUE(t.Month >= 1 && t.Month <= 12 && t.Day >= 1 && t.Day <= 31);
  EXPECT_TRUE(t.Hour >= 0 && t.Hour <= 23 && t.Minute >= 0 && t.Minute <= 59 && t.Second >= 0 &&
              t.Second <= 59);
  EXPECT_TRUE(t.Millisecond >= 0 && t.Millisecond <= 999);
}

}  // namespace
