// The program: console lines, the settings, the full-screen interface and
// the farewell line.
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "command_line.h"
#include "config.h"
#include "console.h"
#include "fatal.h"
#include "file_size_limit.h"
#include "news_app.h"
#include "path.h"
#include "shown_text.h"
#include "tamper_check.h"
#include "terminal_backend.h"
#include "terminal_signals.h"
#include "text_routines.h"

namespace {

void WriteLoading() {
  // Standard output on purpose: it lands in a file when redirected.
  std::fputs("Loading....", stdout);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace brevium;
  // Before anything else: --help and --version never touch the terminal.
  if (const std::optional<int> done = HandleCommandLine(argc, argv)) return *done;
  dos::ReportFileSizeLimitAsWriteError();
  dos::SetDriveVariablePrefix(DriveVariablePrefix);
  // Before anything is shown: a drive that is not there would only fail
  // later, on the sysop's files.
  if (const auto problem = dos::CheckDriveMap()) {
    std::fprintf(stderr, "Brevium! cannot use %s\n", dos::ShownText(*problem).c_str());
    return 1;
  }
  TConsole console;
  if (!console.IsOpen()) {
    std::fputs("Brevium! needs a terminal: cannot open /dev/tty\n", stderr);
    return 1;
  }
  console.SetColours(7, 0);
  console.WriteLine("");
  console.WriteLine("Brevium! v" + std::string(VersionText));
  console.WriteLine("");
  if (!ExecutableIsIntact()) {
    console.WriteLine("Brevium! has been altered and will not run.");
    console.ResetAttributes();
    return 1;
  }
  WriteLoading();
  try {
    LoadConfig();
  } catch (const dos::DosError& error) {
    dos::FatalError(error);
  }

  std::string failure;
  std::unique_ptr<tv::TTerminalBackend> backend = tv::TTerminalBackend::Create("Brevium!", failure);
  if (!backend) {
    console.WriteLine("");
    console.WriteLine(failure);
    console.ResetAttributes();
    return 1;
  }
  long endedBy = 0;
  {
    TNewsApp app(*backend);
    app.Run();
    endedBy = app.TerminateSignal;
  }
  backend.reset();
  // Told to end by a signal: the text is rescued and the terminal given
  // back; the process now ends by that signal, so the shell knows why.
  if (endedBy != 0) tv::EndBySignal(int(endedBy));

  console.SetColours(7, 0);
  console.ClearScreen();
  console.SetColours(15, 0);
  console.WriteLine("Thank you for using Brevium! v" + std::string(VersionText));
  console.SetColours(7, 0);
  console.ResetAttributes();
  return 0;
}
