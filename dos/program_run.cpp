#include "program_run.h"

#include <signal.h>
#include <spawn.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "child_wait.h"
#include "terminal_hand_over.h"

extern char** environ;

namespace dos {

namespace {

constexpr std::array<int, 3> KeyboardSignals{SIGINT, SIGQUIT, SIGTSTP};

// Ignores the keyboard's signals for its lifetime and puts the caller's
// actions back afterwards.
class KeyboardSignalsIgnored {
 public:
  KeyboardSignalsIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (std::size_t i = 0; i < KeyboardSignals.size(); ++i)
      ::sigaction(KeyboardSignals[i], &ignore, &Saved[i]);
  }
  ~KeyboardSignalsIgnored() {
    for (std::size_t i = KeyboardSignals.size(); i-- > 0;)
      ::sigaction(KeyboardSignals[i], &Saved[i], nullptr);
  }
  KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
  KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

 private:
  std::array<struct sigaction, KeyboardSignals.size()> Saved{};
};

// The child leads a process group of its own, with every signal at its
// default action and none blocked; with a terminal, that group is put in
// front before the program starts, so it never meets a terminal it cannot
// use. 0 or the reason it could not start.
int Spawn(const std::string& program, int tty, pid_t& pid) {
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t all;
  sigset_t none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(&attr,
                           POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__)
#if __GLIBC_PREREQ(2, 35)
  if (tty >= 0) posix_spawn_file_actions_addtcsetpgrp_np(&actions, tty);
#else
  (void)tty;  // the caller puts the group in front once it runs
#endif
#else
  (void)tty;
#endif
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const int err = ::posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  return err;
}

}  // namespace

ProgramRun RunProgram(const std::string& program) {
  ProgramRun run;
  if (program.empty()) {
    run.Reason = std::strerror(ENOENT);
    return run;
  }
  KeyboardSignalsIgnored quiet;
  const ChildWait wait;
  const TerminalHandOver terminal;
  pid_t pid = 0;
  const int err = Spawn(program, terminal.Fd(), pid);
  if (err != 0) {
    run.Reason = std::strerror(err);
    return run;
  }
  terminal.GiveTo(pid);
  run.Started = true;
  const ChildEnd end = wait.WaitFor(pid, terminal);
  run.ExitStatus = end.ExitStatus;
  run.EndedBy = end.EndedBy;
  return run;
}

}  // namespace dos
