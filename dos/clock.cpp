/*
 * Counts days between calendar dates and 1970-01-01 in both directions, and hands out the clock in
 * use through one pointer. MillisecondsOf and FixedClock::AdvanceSeconds share the day count; the
 * latter turns its fields into seconds, adds, and splits the sum again. The pointer starts at the
 * system clock, and a ScopedClock swaps it for its lifetime.
 */
#include "clock.h"

#include <ctime>

namespace dos {

namespace {

const SystemClock TheSystemClock;
const Clock* Installed = &TheSystemClock;

// Days since 1970-01-01 of a civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, int m, int d) {
  // Years run from March here, so a leap day falls at the year's end: 1970-01-01 becomes year
  // 1969, era 4, day 306, and the sum 719468, which the last step takes off to give 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

}  // namespace

long long MillisecondsOf(const DosDateTime& t) {
  const long long seconds = DaysFromCivil(t.Year, t.Month, t.Day) * 86400LL + t.Hour * 3600LL +
                            t.Minute * 60LL + t.Second;
  return seconds * 1000 + t.Millisecond;
}

DosDateTime SystemClock::Now() const {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  // A leap second can read 60 and is held at 59, the top of the field's range.
  return DosDateTime{local.tm_year + 1900,
                     local.tm_mon + 1,
                     local.tm_mday,
                     local.tm_hour,
                     local.tm_min,
                     local.tm_sec > 59 ? 59 : local.tm_sec,
                     static_cast<int>(ts.tv_nsec / 1000000)};
}

void FixedClock::AdvanceSeconds(int seconds) {
  long long total = DaysFromCivil(Time.Year, Time.Month, Time.Day) * 86400LL + Time.Hour * 3600LL +
                    Time.Minute * 60LL + Time.Second + seconds;
  // Rounds down before 1970 too, so that rest stays in 0..86399: a total of -1 gives day -1 and
  // 23:59:59.
  long long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
  long long rest = total - days * 86400;
  CivilFromDays(days, Time.Year, Time.Month, Time.Day);
  Time.Hour = static_cast<int>(rest / 3600);
  Time.Minute = static_cast<int>(rest / 60 % 60);
  Time.Second = static_cast<int>(rest % 60);
}

const Clock& CurrentClock() { return *Installed; }

// Keeps the address, so the clock must outlive this object; nested objects must end in reverse
// order.
ScopedClock::ScopedClock(const Clock& clock) : Previous(Installed) { Installed = &clock; }

ScopedClock::~ScopedClock() { Installed = Previous; }

}  // namespace dos
