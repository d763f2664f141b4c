#pragma once
// The report for failures the program still ends on.
#include "dos_error.h"

namespace dos {

// Called before the report is printed: the terminal backend installs one
// that restores the terminal. Only one hook; nullptr removes it.
using RestoreHook = void (*)();
void SetFatalRestoreHook(RestoreHook hook);

// Restores the terminal (the hook), writes the one line
// "Runtime error N: <reason>: <file>" to standard error and exits with N.
// Another user's link is told as FileErrorText tells it, with the fix
// and no run-time error. Control characters of the name show as glyphs.
[[noreturn]] void FatalError(const DosError& error);

}  // namespace dos
