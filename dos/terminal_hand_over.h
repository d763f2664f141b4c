#pragma once
// The controlling terminal handed to a child's process group, so that the
// keyboard's signals and job control reach the child alone, and taken back.
#include <sys/types.h>

namespace dos {

// Puts `group` in front of the terminal `tty`, also from a process that is
// not in front itself (which the change would otherwise stop).
void PutGroupInFront(int tty, pid_t group);

class TerminalHandOver {
 public:
  // Opens the controlling terminal, if there is one, and notes which
  // process group has it in front.
  TerminalHandOver();
  // Gives the terminal back to the group that had it.
  ~TerminalHandOver();
  TerminalHandOver(const TerminalHandOver&) = delete;
  TerminalHandOver& operator=(const TerminalHandOver&) = delete;

  // The terminal, or -1 without one.
  int Fd() const { return Tty; }
  // Puts `group` in front.
  void GiveTo(pid_t group) const;
  // The group in front now, or -1.
  pid_t Front() const;

 private:
  int Tty = -1;
  pid_t Saved = -1;
};

}  // namespace dos
