#include "child_wait.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>

namespace dos {

namespace {

// Long enough for a shell to pass the hang-up on to its jobs and for an
// editor to save what it holds; short enough that the program still ends
// promptly.
constexpr std::chrono::milliseconds Grace{500};
// What a killed process takes to go.
constexpr std::chrono::milliseconds Killed{200};
constexpr long TickNs = 10'000'000;

int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 0;
}

// The child's exit code once it has ended (and is reaped), else nothing.
// Nobody else can continue a child stopped from outside: it would keep
// the program waiting for ever, and so would its stopped group.
std::optional<int> ReapIfEnded(pid_t pid) {
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG | WUNTRACED);
    if (r == 0) return std::nullopt;
    if (r < 0) {
      if (errno == EINTR) continue;
      return 0;  // not ours to wait for any more
    }
    if (!WIFSTOPPED(status)) return ExitCode(status);
    ::kill(-pid, SIGCONT);
  }
}

int ReapWhenEnded(pid_t pid) {
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, 0);
    if (r == pid) return ExitCode(status);
    if (r < 0 && errno != EINTR) return 0;
  }
}

void HangUpGroup(pid_t group) {
  ::kill(-group, SIGHUP);
  ::kill(-group, SIGCONT);  // a stopped process only sees the hang-up once it runs
}

bool GroupGone(pid_t group) { return ::kill(-group, 0) != 0 && errno == ESRCH; }

// For its lifetime the orphans of the ending group become the program's
// children, so that their remains can be cleared: an init that is slow to
// reap (as in many containers) would keep the group alive as zombies.
class OrphansAdopted {
 public:
  OrphansAdopted() {
    ::prctl(PR_GET_CHILD_SUBREAPER, &Old);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
  }
  ~OrphansAdopted() { ::prctl(PR_SET_CHILD_SUBREAPER, Old); }
  OrphansAdopted(const OrphansAdopted&) = delete;
  OrphansAdopted& operator=(const OrphansAdopted&) = delete;

 private:
  int Old = 0;
};

// Reaps whatever of the group has ended; the leader's exit code goes to `code`.
void ReapGroup(pid_t group, std::optional<int>& code) {
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(-group, &status, WNOHANG);
    if (r <= 0) return;
    if (r == group) code = ExitCode(status);
  }
}

// Reaps what ends of the group within `limit`; true once all of it has.
bool AwaitGroupEnd(pid_t group, std::optional<int>& code, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    ReapGroup(group, code);
    if (code && GroupGone(group)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    const timespec tick{0, TickNs};
    ::nanosleep(&tick, nullptr);
  }
}

int EndChild(pid_t pid, const TerminalHandOver& terminal) {
  const OrphansAdopted adopted;
  // A job-control shell runs each command in a group of its own and puts
  // it in front; only a shell that itself was hung up passes the signal on.
  const pid_t front = terminal.Front();
  HangUpGroup(pid);
  if (front > 0 && front != pid && front != ::getpgrp()) HangUpGroup(front);
  std::optional<int> code;
  if (!AwaitGroupEnd(pid, code, Grace)) {
    ::kill(-pid, SIGKILL);
    AwaitGroupEnd(pid, code, Killed);
  }
  return code ? *code : ReapWhenEnded(pid);
}

}  // namespace

ChildWait::ChildWait() {
  sigemptyset(&Waited);
  sigaddset(&Waited, SIGCHLD);
  for (int sig : {SIGHUP, SIGTERM}) {
    struct sigaction current {};
    ::sigaction(sig, nullptr, &current);
    if (current.sa_handler != SIG_IGN) sigaddset(&Waited, sig);
  }
  struct sigaction reportStops {};
  reportStops.sa_handler = SIG_DFL;
  sigemptyset(&reportStops.sa_mask);
  ::sigaction(SIGCHLD, &reportStops, &OldChildAction);
  ::sigprocmask(SIG_BLOCK, &Waited, &OldMask);
}

ChildWait::~ChildWait() {
  // A SIGCHLD still held is dropped by its default action on the way out.
  ::sigprocmask(SIG_SETMASK, &OldMask, nullptr);
  ::sigaction(SIGCHLD, &OldChildAction, nullptr);
}

ChildEnd ChildWait::WaitFor(pid_t pid, const TerminalHandOver& terminal) const {
  for (;;) {
    if (const auto code = ReapIfEnded(pid)) return {*code, 0};
    const int sig = ::sigwaitinfo(&Waited, nullptr);
    if (sig == SIGHUP || sig == SIGTERM) return {EndChild(pid, terminal), sig};
  }
}

}  // namespace dos
