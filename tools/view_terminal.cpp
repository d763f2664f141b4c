#include "view_terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "key_wait.h"
#include "view_files.h"
#include "wildcat_decoder.h"

// Last: it defines macros with common names.
#include <term.h>

namespace brevium::tool {
namespace {

constexpr char ResetColours[] = "\x1b[0m";
constexpr std::size_t Chunk = 64 * 1024;

// What the signal handler puts back; set before the handler is installed.
int TtyFd = -1;
struct termios SavedModes {};
volatile sig_atomic_t ModesChanged = 0;
volatile sig_atomic_t PromptShown = 0;

void RestoreAndReraise(int signal) {
  if (PromptShown) (void)!write(STDOUT_FILENO, ErasePrompt.data(), ErasePrompt.size());
  (void)!write(STDOUT_FILENO, ResetColours, sizeof ResetColours - 1);
  if (ModesChanged) tcsetattr(TtyFd, TCSANOW, &SavedModes);
  ::signal(signal, SIG_DFL);
  raise(signal);
}

// Ctrl+Z: the shell gets its terminal modes and colours back, and a line
// without the prompt; on resume the prompt and its modes return.
void SuspendWithTerminalBack(int signal) {
  const int savedErrno = errno;
  if (PromptShown) (void)!write(STDOUT_FILENO, ErasePrompt.data(), ErasePrompt.size());
  (void)!write(STDOUT_FILENO, ResetColours, sizeof ResetColours - 1);
  struct termios promptModes {};
  const bool restore = ModesChanged && tcgetattr(TtyFd, &promptModes) == 0;
  if (restore) tcsetattr(TtyFd, TCSANOW, &SavedModes);
  ::signal(signal, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, signal);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(signal);  // stopped here until SIGCONT
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  ::signal(signal, SuspendWithTerminalBack);
  if (restore) tcsetattr(TtyFd, TCSANOW, &promptModes);
  if (PromptShown) (void)!write(STDOUT_FILENO, MorePrompt.data(), MorePrompt.size());
  errno = savedErrno;
}

void Install(int signal, void (*handler)(int)) {
  // A signal the caller chose to ignore (nohup, a background job) stays ignored.
  struct sigaction previous {};
  if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void InstallSignalHandlers() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) Install(signal, RestoreAndReraise);
  Install(SIGTSTP, SuspendWithTerminalBack);
}

bool WriteOut(std::string_view bytes) { return WriteAll(STDOUT_FILENO, bytes); }

// 16-colour terminals get their own bright colours; others bold and blink.
view::ColourForm ColourFormOfTerminal() {
  const char* term = std::getenv("TERM");
  if (term != nullptr && std::string_view(term) == "dumb") return view::ColourForm::None;
  int error = 0;
  if (std::getenv("TERM") == nullptr || setupterm(nullptr, STDOUT_FILENO, &error) != 0)
    return view::ColourForm::Aixterm;
  const int colours = tigetnum(const_cast<char*>("colors"));
  del_curterm(cur_term);
  return colours >= 0 && colours < 16 ? view::ColourForm::BoldBlink : view::ColourForm::Aixterm;
}

// The rows of text a screen holds above the prompt: the terminal's height
// less one, counted in the 80-column rows of the text (a narrower terminal
// takes more than one line for each). 0 when the size is not known.
std::size_t PageRowsOfTerminal() {
  struct winsize size {};
  if (ioctl(TtyFd, TIOCGWINSZ, &size) != 0 || size.ws_row < 2 || size.ws_col == 0) return 0;
  const std::size_t linesPerRow = (80 + size.ws_col - 1) / size.ws_col;
  return std::max<std::size_t>((size.ws_row - 1u) / linesPerRow, 1);
}

// One key from the terminal, read without echo or line buffering. False
// when the reader asked to stop (Q or Esc) or the terminal is gone.
bool WaitForKey() {
  struct termios modes = SavedModes;
  modes.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  ModesChanged = 1;
  tcsetattr(TtyFd, TCSANOW, &modes);
  char key = 0;
  ssize_t n;
  do n = read(TtyFd, &key, 1);
  while (n < 0 && errno == EINTR);
  tcflush(TtyFd, TCIFLUSH);  // the rest of a function key's sequence
  tcsetattr(TtyFd, TCSANOW, &SavedModes);
  ModesChanged = 0;
  return n == 1 && key != 'q' && key != 'Q' && key != '\x1b';
}

}  // namespace

int ShowOnTerminal(std::string_view text, const ShowOptions& options) {
  const bool onTerminal = isatty(STDOUT_FILENO) == 1;
  if (onTerminal) {
    TtyFd = open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (TtyFd >= 0 && tcgetattr(TtyFd, &SavedModes) != 0) {
      close(TtyFd);
      TtyFd = -1;
    }
  }
  InstallSignalHandlers();

  view::DecodeOptions decode;
  decode.Output = view::Target::Terminal;
  decode.Colours = onTerminal ? ColourFormOfTerminal() : view::ColourForm::Aixterm;
  decode.Raw = options.Raw;
  decode.BbsName = options.BbsName;
  decode.StopAtPauses = TtyFd >= 0;
  if (TtyFd >= 0 && options.Page) decode.PageRows = PageRowsOfTerminal();
  view::TWildcatDecoder decoder(decode);

  std::string out;
  bool stopped = false;
  while (!text.empty() && !stopped && !decoder.EndOfText()) {
    out.clear();
    const auto result = decoder.Feed(text.substr(0, Chunk), out);
    text.remove_prefix(result.Used);
    if (!WriteOut(out)) return 1;
    if (result.Paused) {
      if (!WriteOut(MorePrompt)) return 1;
      PromptShown = 1;
      stopped = !WaitForKey();
      PromptShown = 0;
      if (!WriteOut(std::string(ErasePrompt) + decoder.CurrentColours())) return 1;
      // The terminal may have been resized meanwhile.
      if (decode.PageRows > 0) decoder.SetPageRows(PageRowsOfTerminal());
    }
  }
  out.clear();
  decoder.Finish(out);
  // The terminal's own colours come back whatever the text did.
  if (decode.Colours != view::ColourForm::None && !out.ends_with(ResetColours)) out += ResetColours;
  if (stopped) out += "\r\n";
  return WriteOut(out) ? 0 : 1;
}

}  // namespace brevium::tool
