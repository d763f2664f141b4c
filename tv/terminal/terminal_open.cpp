// Opening the terminal, step by step: /dev/tty and TERM, the signal
// handlers, the streams, ncurses, the raw modes. A step that fails says
// why, after the program's name.
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "terminal_backend.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>  // setupterm: a description read without starting ncurses

#include "terminfo_capability.h"

namespace tv {
namespace {

constexpr const char* NoTty = " needs a terminal: cannot open /dev/tty";

}  // namespace

std::unique_ptr<TTerminalBackend> TTerminalBackend::Create(std::string_view programName,
                                                           std::string& error) {
  std::unique_ptr<TTerminalBackend> backend(new TTerminalBackend);
  if (!backend->Open(programName, error)) return nullptr;  // the destructor undoes what was done
  return backend;
}

bool TTerminalBackend::Open(std::string_view programName, std::string& error) {
  const std::string name(programName);
  const char* term = nullptr;
  if (!OpenTty(term, error) || !InstallSignals(error) || !OpenStreams(error) ||
      !StartCurses(term, error)) {
    error = name + error;
    return false;
  }
  SetRawModes();
  // Colours are sent as plain ANSI sequences by the frame encoder;
  // ncurses' colour machinery stays off, so it never sends any of its own.
  if (has_colors()) Colors = std::max(tigetnum("colors"), 0);
  ColorModeInUse = Colors >= 8 ? TColorMode::Color : TColorMode::Monochrome;
  TakeProfile();
  Decoder = TKeyDecoder({Utf8, std::string_view(term).starts_with("rxvt")});
  ShowProgramScreen();
  RegisterRestore();
  return true;
}

// The errors of the steps of Open follow the program's name.
bool TTerminalBackend::OpenTty(const char*& term, std::string& error) {
  // ncursesw writes UTF-8 only under a UTF-8 character type.
  std::setlocale(LC_CTYPE, "");
  Utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  TtyFd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (TtyFd < 0 || ::tcgetattr(TtyFd, &ShellModes) != 0) {
    error = NoTty;
    return false;
  }
  term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = " needs a terminal: TERM is not set";
    return false;
  }
  return true;
}

bool TTerminalBackend::InstallSignals(std::string& error) {
  // Handlers go in before ncurses starts, so it leaves them to us.
  Signals = TSignalRelay::Install(error);
  if (Signals) return true;
  error = " cannot use the terminal: " + error;
  return false;
}

bool TTerminalBackend::OpenStreams(std::string& error) {
  const int outFd = ::fcntl(TtyFd, F_DUPFD_CLOEXEC, 0);
  const int inFd = ::fcntl(TtyFd, F_DUPFD_CLOEXEC, 0);
  Out = outFd >= 0 ? ::fdopen(outFd, "w") : nullptr;
  In = inFd >= 0 ? ::fdopen(inFd, "r") : nullptr;
  if (Out == nullptr || In == nullptr) {
    if (Out == nullptr && outFd >= 0) ::close(outFd);
    if (In == nullptr && inFd >= 0) ::close(inFd);
    error = NoTty;
    return false;
  }
  // Fully buffered, so that a frame leaves in one write (stdio would
  // flush a terminal line by line).
  OutBuffer.resize(64 * 1024);
  std::setvbuf(Out, OutBuffer.data(), _IOFBF, OutBuffer.size());
  return true;
}

// Only reads the terminal's description: nothing is sent to a terminal
// that would show the frames' escape codes as text.
bool TTerminalBackend::CanAddressCursor(const char* term) const {
  int status = 0;
  if (setupterm(term, TtyFd, &status) != OK) return true;  // newterm names the unknown type
  const bool addressing = !Capability("cup").empty();
  del_curterm(set_curterm(nullptr));
  return addressing;
}

bool TTerminalBackend::StartCurses(const char* term, std::string& error) {
  if (!CanAddressCursor(term)) {
    error = std::string(" needs a terminal with cursor addressing (TERM=") + term + ")";
    return false;
  }
  Screen = newterm(nullptr, Out, In);
  if (Screen == nullptr) {
    error = std::string(" cannot use the terminal type \"") + term + "\"";
    return false;
  }
  set_term(Screen);
  Active = true;
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded here, from the raw bytes
  typeahead(-1);          // never postpone a frame because a key is waiting
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);
  return true;
}

void TTerminalBackend::SetRawModes() {
  // Every key a key, no flow control, no signals from the keyboard; kept
  // as the program's mode so ncurses puts it back after a suspension.
  termios modes{};
  if (::tcgetattr(TtyFd, &modes) == 0) {
    modes.c_iflag &= ~tcflag_t(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
    modes.c_lflag &= ~tcflag_t(ICANON | ISIG | IEXTEN | ECHO);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(TtyFd, TCSANOW, &modes);
  }
  def_prog_mode();
}

}  // namespace tv
