#pragma once
// Date and time of day through one interface, so tests can fix the clock.

namespace dos {

struct DosDateTime {
  int Year;         // four digits
  int Month;        // 1..12
  int Day;          // 1..31
  int Hour;         // 0..23
  int Minute;       // 0..59
  int Second;       // 0..59
  int Millisecond;  // 0..999
};

// Milliseconds from 1970-01-01 00:00 to t, all of its fields counted as
// they stand: for spans between two readings of one clock.
long long MillisecondsOf(const DosDateTime& t);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DosDateTime Now() const = 0;
};

// The local time of the machine.
class SystemClock : public Clock {
 public:
  DosDateTime Now() const override;
};

// A clock that shows a set time until it is set again or advanced.
class FixedClock : public Clock {
 public:
  explicit FixedClock(DosDateTime t) : Time(t) {}
  DosDateTime Now() const override { return Time; }
  void Set(DosDateTime t) { Time = t; }
  void AdvanceSeconds(int seconds);  // rolls over minutes, hours and days
  DosDateTime Time;
};

// The process-wide clock the program reads (the system clock unless a
// test has installed another).
const Clock& CurrentClock();

// Installs a clock for the lifetime of this object (tests).
class ScopedClock {
 public:
  explicit ScopedClock(const Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  const Clock* Previous;
};

}  // namespace dos
