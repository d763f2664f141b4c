#pragma once
// Running a program and waiting for it, as DOS runs a command interpreter.
#include <string>

namespace dos {

struct ProgramRun {
  bool Started = false;
  int ExitStatus = 0;  // the program's exit code; 128 + n when killed by signal n
  std::string Reason;  // why it could not be started ("No such file or directory")
};

// Runs `program` (looked up along PATH when it holds no "/") with no
// arguments in the current directory and waits until it ends. The child
// starts with every signal at its default action and none blocked; the
// caller meanwhile ignores the keyboard's signals (interrupt, quit, stop),
// which belong to the child while it runs.
ProgramRun RunProgram(const std::string& program);

}  // namespace dos
