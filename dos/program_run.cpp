#include "program_run.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace dos {

namespace {

constexpr std::array<int, 3> kKeyboardSignals{SIGINT, SIGQUIT, SIGTSTP};

// Ignores the keyboard's signals for its lifetime and puts the caller's
// actions back afterwards.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < kKeyboardSignals.size(); ++i)
      ::sigaction(kKeyboardSignals[i], &ignore, &Saved[i]);
  }
  ~KeyboardSignalsIgnored() {
    for (std::size_t i = kKeyboardSignals.size(); i-- > 0;)
      ::sigaction(kKeyboardSignals[i], &Saved[i], nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  std::array<struct sigaction, kKeyboardSignals.size()> Saved{};
};

int WaitFor(pid_t pid) {
  for (;;) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WUNTRACED);
    if (r < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    // Nobody else can continue a child stopped from outside: it would
    // keep the program waiting for ever.
    if (WIFSTOPPED(status)) {
      ::kill(pid, SIGCONT);
      continue;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  }
}

}  // namespace

ProgramRun RunProgram(const std::string& program) {
  ProgramRun run;
  if (program.empty()) {
    run.Reason = std::strerror(ENOENT);
    return run;
  }
  KeyboardSignalsIgnored quiet;
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const int err = ::posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  if (err != 0) {
    run.Reason = std::strerror(err);
    return run;
  }
  run.Started = true;
  run.ExitStatus = WaitFor(pid);
  return run;
}

}  // namespace dos
