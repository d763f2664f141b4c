#pragma once
// Work that waits for input to pause: a timer of the program whose action
// runs in an idle pass once its time has come. The event loop waits no
// longer than until the nearest timer, so nothing polls. Started again, a
// timer starts over: started at every key, it runs once typing has
// stopped for its delay.
#include <functional>

namespace tv {

class TProgram;

class TIdleTimer {
 public:
  TIdleTimer(TProgram& program, std::function<void()> action);
  ~TIdleTimer();
  TIdleTimer(const TIdleTimer&) = delete;
  TIdleTimer& operator=(const TIdleTimer&) = delete;

  // Due `delayMs` from now by the program's clock, in place of an earlier
  // start.
  void Start(int delayMs);
  void Stop() { Armed = false; }
  bool Running() const { return Armed; }

  // Milliseconds until it is due (0 when it is); -1 when not running.
  int MsLeft() const;
  // Runs the action when it is due (and stops first, so the action may
  // start it again).
  void RunIfDue();

 private:
  friend class TProgram;
  TProgram* Program;  // none once the program has gone
  std::function<void()> Action;
  bool Armed = false;
  long long Started = 0;  // the clock in milliseconds
  int Delay = 0;
};

}  // namespace tv
