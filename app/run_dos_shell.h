#pragma once
// "~D~OS Shell": the terminal handed back, the shell banner, the command
// interpreter (COMSPEC, else SHELL, else /bin/sh) run until it ends, and
// the interface taken up again. A hang-up or TERM while it runs ends the
// interpreter and then the program, as that signal does at any other time.
#include <string>

namespace tv {
class TProgram;
}

namespace brevium {

class TConsole;

// The interpreter the shell runs.
std::string CommandInterpreter();

void RunDosShell(tv::TProgram& program);
// With the console the banner and any failure go to.
void RunDosShell(tv::TProgram& program, TConsole& console);

}  // namespace brevium
