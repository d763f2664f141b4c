#include "fatal.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include "cp437.h"

namespace dos {

namespace {
RestoreHook Hook = nullptr;
}

void SetFatalRestoreHook(RestoreHook hook) { Hook = hook; }

void FatalError(const DosError& error) {
  if (Hook != nullptr) {
    // Once only: a failure inside the hook must not loop back here.
    RestoreHook hook = Hook;
    Hook = nullptr;
    hook();
  }
  std::fflush(stdout);
  // The terminal shows UTF-8; the name is CP437.
  const std::string name = Cp437ToUtf8(error.FileName);
  const std::string line =
      "Runtime error " + std::to_string(error.Code) + ": " +
      (IsForeignLink(error) ? name + " " + error.Reason : error.Reason + ": " + name) + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Nothing is cleaned up: static destructors could touch the half-done state.
  _exit(error.Code & 0xFF);
}

}  // namespace dos
