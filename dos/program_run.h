#pragma once
// Running a program and waiting for it, as DOS runs a command interpreter.
#include <string>

namespace dos {

struct ProgramRun {
  bool Started = false;
  int ExitStatus = 0;  // the program's exit code; 128 + n when killed by signal n
  // SIGHUP or SIGTERM, when one came for the caller while the program ran:
  // the program was ended for it, and the caller should now end as the
  // signal asks. 0 when the program ended by itself.
  int EndedBy = 0;
  std::string Reason;  // why it could not be started ("No such file or directory")
};

// Runs `program` (looked up along PATH when it holds no "/") with no
// arguments in the current directory and waits until it ends. The child
// starts with every signal at its default action and none blocked, in a
// process group of its own, which gets the controlling terminal (if any)
// for as long as it runs: the keyboard's signals and job control are the
// child's. The caller meanwhile ignores the keyboard's signals (interrupt,
// quit, stop) as well. A hang-up or a request to terminate (SIGHUP,
// SIGTERM) meanwhile ends the child's process group promptly: it is hung
// up and, if it lingers, killed, and the signal is reported in EndedBy
// instead of reaching the caller's handler. The caller must be single-
// threaded.
ProgramRun RunProgram(const std::string& program);

}  // namespace dos
