#include "terminal_hand_over.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace dos {

void PutGroupInFront(int tty, pid_t group) {
  // A process that is not in front would be stopped for changing the
  // terminal, unless it blocks the signal that stops it.
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &block, &old);
  ::tcsetpgrp(tty, group);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

TerminalHandOver::TerminalHandOver() {
  Tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (Tty >= 0) Saved = ::tcgetpgrp(Tty);
}

TerminalHandOver::~TerminalHandOver() {
  if (Tty < 0) return;
  if (Saved > 0) GiveTo(Saved);
  ::close(Tty);
}

void TerminalHandOver::GiveTo(pid_t group) const {
  if (Tty >= 0) PutGroupInFront(Tty, group);
}

pid_t TerminalHandOver::Front() const { return Tty < 0 ? -1 : ::tcgetpgrp(Tty); }

}  // namespace dos
