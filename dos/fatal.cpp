#include "fatal.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "shown_text.h"

namespace dos {

namespace {
RestoreHook Hook = nullptr;

// A planted link is no fault of the program: the sysop is told what to
// do, not given a run-time error.
std::string FatalText(const DosError& error) {
  if (IsForeignLink(error)) return FileErrorText(error);
  return "Runtime error " + std::to_string(error.Code) + ": " + error.Reason + ": " +
         error.FileName;
}

}  // namespace

void SetFatalRestoreHook(RestoreHook hook) { Hook = hook; }

void FatalError(const DosError& error) {
  if (Hook != nullptr) {
    // Once only: a failure inside the hook must not loop back here.
    RestoreHook hook = Hook;
    Hook = nullptr;
    hook();
  }
  std::fflush(stdout);
  std::fputs((ShownCp437(FatalText(error)) + "\n").c_str(), stderr);
  std::fflush(stderr);
  // Nothing is cleaned up: static destructors could touch the half-done state.
  _exit(error.Code & 0xFF);
}

}  // namespace dos
