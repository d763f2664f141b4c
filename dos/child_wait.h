#pragma once
// Waiting for a child that leads a process group of its own, with the
// signals that ask the program to end taken by the wait, so that the
// child's group is ended first and the program learns of the signal after.
#include <signal.h>
#include <sys/types.h>

#include "terminal_hand_over.h"

namespace dos {

struct ChildEnd {
  int ExitStatus = 0;  // the child's exit code; 128 + n when killed by signal n
  int EndedBy = 0;     // SIGHUP or SIGTERM, taken while waiting; 0: the child ended by itself
};

// For its lifetime SIGHUP and SIGTERM (unless the caller ignores them) and
// SIGCHLD are held for the wait, and SIGCHLD has its default action, which
// reports stops. The program must have no other thread that could take them.
class ChildWait {
 public:
  ChildWait();
  ~ChildWait();
  ChildWait(const ChildWait&) = delete;
  ChildWait& operator=(const ChildWait&) = delete;

  // Until the child `pid` ends. A child stopped from outside is continued
  // with its group. A SIGHUP or SIGTERM hangs up the child's group and the
  // group in front of the terminal, as a closing terminal would; what is
  // left of the child's group after a grace period is killed.
  ChildEnd WaitFor(pid_t pid, const TerminalHandOver& terminal) const;

 private:
  sigset_t Waited{};
  sigset_t OldMask{};
  struct sigaction OldChildAction {};
};

}  // namespace dos
