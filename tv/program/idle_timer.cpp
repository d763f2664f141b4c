#include "idle_timer.h"

#include <algorithm>

#include "clock.h"
#include "program.h"

namespace tv {

namespace {
long long NowMs() { return dos::MillisecondsOf(dos::CurrentClock().Now()); }
}  // namespace

TIdleTimer::TIdleTimer(TProgram& program, std::function<void()> action)
    : Program_(&program), Action_(std::move(action)) {
  Program_->AddTimer(this);
}

TIdleTimer::~TIdleTimer() {
  if (Program_) Program_->RemoveTimer(this);
}

void TIdleTimer::Start(int delayMs) {
  Running_ = true;
  Started_ = NowMs();
  Delay_ = std::max(delayMs, 0);
}

int TIdleTimer::MsLeft() const {
  if (!Running_) return -1;
  // A clock set back (a change of the time of day) delays by no more than
  // the delay itself.
  const long long passed = std::max(NowMs() - Started_, 0LL);
  return static_cast<int>(std::max(Delay_ - passed, 0LL));
}

void TIdleTimer::RunIfDue() {
  if (MsLeft() != 0) return;
  Running_ = false;
  if (Action_) Action_();
}

}  // namespace tv
