#include "idle_timer.h"

#include <algorithm>

#include "clock.h"
#include "program.h"

namespace tv {

namespace {
long long NowMs() { return dos::MillisecondsOf(dos::CurrentClock().Now()); }
}  // namespace

TIdleTimer::TIdleTimer(TProgram& program, std::function<void()> action)
    : Program(&program), Action(std::move(action)) {
  Program->AddTimer(this);
}

TIdleTimer::~TIdleTimer() {
  if (Program) Program->RemoveTimer(this);
}

void TIdleTimer::Start(int delayMs) {
  Armed = true;
  Started = NowMs();
  Delay = std::max(delayMs, 0);
}

int TIdleTimer::MsLeft() const {
  if (!Armed) return -1;
  // A clock set back (a change of the time of day) delays by no more than
  // the delay itself.
  const long long passed = std::max(NowMs() - Started, 0LL);
  return static_cast<int>(std::max(Delay - passed, 0LL));
}

void TIdleTimer::RunIfDue() {
  if (MsLeft() != 0) return;
  Armed = false;
  if (Action) Action();
}

}  // namespace tv
