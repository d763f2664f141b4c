#include "console.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fatal.h"
#include "shown_text.h"

namespace brevium {

namespace {
// PC colour number to the ANSI colour index (PC puts blue in bit 0, ANSI red).
int AnsiColour(int pc) {
  static const int order[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return order[pc & 7];
}

// A terminal of unknown or "dumb" type would show escape sequences as text.
bool TerminalTakesSequences() {
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

}  // namespace

TConsole::TConsole() : Plain(!TerminalTakesSequences()) {
  Fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  InFd = Fd;
}

TConsole::~TConsole() {
  if (Owned && Fd >= 0) ::close(Fd);
}

void TConsole::Send(std::string_view bytes) {
  if (Fd < 0) return;
  while (!bytes.empty()) {
    const ssize_t n = ::write(Fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      dos::FatalError(
          dos::DosError(dos::deDiskWriteError, dos::FileOp::Write, "CON", "Disk write error"));
    bytes.remove_prefix(std::size_t(n));
  }
}

void TConsole::SetColours(int text, int background) {
  Text = text & 15;
  Background = background & 7;
  if (Plain) return;
  std::string sgr = "\x1b[0;";
  sgr += std::to_string(Text >= 8 ? 90 + AnsiColour(Text) : 30 + AnsiColour(Text));
  sgr += ';';
  sgr += std::to_string(40 + AnsiColour(Background));
  sgr += 'm';
  Send(sgr);
}

void TConsole::ClearScreen() {
  if (!Plain) Send("\x1b[H\x1b[2J");
}

void TConsole::WriteLine(std::string_view text) {
  std::string line = dos::ShownText(text);
  line += "\r\n";
  Send(line);
}

void TConsole::ResetAttributes() {
  if (!Plain) Send("\x1b[0m");
}

void TConsole::WaitForKey() {
  if (InFd < 0) return;
  termios saved{};
  const bool terminal = ::tcgetattr(InFd, &saved) == 0;
  if (terminal) {
    // Any key, Ctrl+C included, only answers the wait.
    termios raw = saved;
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(InFd, TCSANOW, &raw);
    ::tcflush(InFd, TCIFLUSH);  // keys typed before the message do not count
  }
  char c;
  while (::read(InFd, &c, 1) < 0 && errno == EINTR) {
  }
  // The rest of a function key's sequence follows at once.
  for (;;) {
    pollfd fd{InFd, POLLIN, 0};
    if (::poll(&fd, 1, 30) <= 0 || !(fd.revents & POLLIN)) break;
    char rest[64];
    if (::read(InFd, rest, sizeof rest) <= 0) break;
  }
  if (terminal) ::tcsetattr(InFd, TCSANOW, &saved);
}

}  // namespace brevium
