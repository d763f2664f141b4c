#include "run_dos_shell.h"

#include "console.h"
#include "environment.h"
#include "program.h"
#include "program_run.h"
#include "text_routines.h"

namespace brevium {

namespace {

void WriteShellBanner(TConsole& console) {
  console.SetColours(7, 0);
  console.ClearScreen();
  console.SetColours(15, 0);
  console.WriteLine("Brevium! v" + std::string(VersionText) + " - DOS Shell");
  console.SetColours(9, 0);
  console.WriteLine(std::string(32, '-'));
  console.WriteLine("");
  console.SetColours(3, 0);
  console.WriteLine("Type \"EXIT\" to return to Brevium!");
  console.SetColours(7, 0);
}

}  // namespace

std::string CommandInterpreter() {
  for (const char* variable : {"COMSPEC", "SHELL"}) {
    const auto value = dos::GetEnv(variable);
    if (value && !value->empty()) return *value;
  }
  return "/bin/sh";
}

void RunDosShell(tv::TProgram& program, TConsole& console) {
  program.Suspend();
  WriteShellBanner(console);
  const std::string interpreter = CommandInterpreter();
  const dos::ProgramRun run = dos::RunProgram(interpreter);
  if (!run.Started) {
    // Without a word the sysop would never learn why no shell came.
    console.WriteLine("Cannot run " + interpreter + ": " + run.Reason);
    console.WaitForKey();
  }
  // The interface comes back even on the way out: the program then ends
  // as it would for that signal while shown, the text saved and the
  // terminal given back in the modes it had at the start.
  program.Resume();
  if (run.EndedBy != 0) program.Terminate(run.EndedBy);
}

void RunDosShell(tv::TProgram& program) {
  TConsole console;
  RunDosShell(program, console);
}

}  // namespace brevium
