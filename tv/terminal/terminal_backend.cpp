#include "terminal_backend.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>

#include "cell_output.h"
#include "fatal.h"

namespace tv {
namespace {

// Mouse reports (button events, drags, SGR coordinates) and bracketed
// paste; switched off in the reverse order.
constexpr std::string_view kModesOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
constexpr std::string_view kModesOff = "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l";

// The terminal that atexit and the fatal-error report must put back:
// process-wide because those hooks take no argument.
TTerminalBackend* gActive = nullptr;

void RestoreActive() {
  if (gActive != nullptr) gActive->Restore();
}

std::int64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A terminfo string, or empty when the terminal lacks it.
std::string Capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

}  // namespace

std::unique_ptr<TTerminalBackend> TTerminalBackend::Create(std::string& error) {
  std::unique_ptr<TTerminalBackend> backend(new TTerminalBackend);
  if (!backend->Open(error)) return nullptr;  // the destructor undoes what was done
  return backend;
}

bool TTerminalBackend::Open(std::string& error) {
  // ncursesw writes UTF-8 only under a UTF-8 character type.
  std::setlocale(LC_CTYPE, "");
  utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;

  ttyFd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (ttyFd_ < 0 || ::tcgetattr(ttyFd_, &shellModes_) != 0) {
    error = "Brevium! needs a terminal: cannot open /dev/tty";
    return false;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = "Brevium! needs a terminal: TERM is not set";
    return false;
  }
  // Handlers go in before ncurses starts, so it leaves them to us.
  signals_ = TSignalRelay::Install(error);
  if (!signals_) {
    error = "Brevium! cannot use the terminal: " + error;
    return false;
  }
  const int outFd = ::fcntl(ttyFd_, F_DUPFD_CLOEXEC, 0);
  const int inFd = ::fcntl(ttyFd_, F_DUPFD_CLOEXEC, 0);
  out_ = outFd >= 0 ? ::fdopen(outFd, "w") : nullptr;
  in_ = inFd >= 0 ? ::fdopen(inFd, "r") : nullptr;
  if (out_ == nullptr || in_ == nullptr) {
    if (out_ == nullptr && outFd >= 0) ::close(outFd);
    if (in_ == nullptr && inFd >= 0) ::close(inFd);
    error = "Brevium! needs a terminal: cannot open /dev/tty";
    return false;
  }
  // Fully buffered, so that a frame leaves in one write (stdio would
  // flush a terminal line by line).
  outBuffer_.resize(64 * 1024);
  std::setvbuf(out_, outBuffer_.data(), _IOFBF, outBuffer_.size());
  screen_ = newterm(nullptr, out_, in_);
  if (screen_ == nullptr) {
    error = std::string("Brevium! cannot use the terminal type \"") + term + "\"";
    return false;
  }
  set_term(screen_);
  active_ = true;

  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded here, from the raw bytes
  typeahead(-1);          // never postpone a frame because a key is waiting
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);
  // Every key a key, no flow control, no signals from the keyboard; kept
  // as the program's mode so ncurses puts it back after a suspension.
  termios modes{};
  if (::tcgetattr(ttyFd_, &modes) == 0) {
    modes.c_iflag &= ~tcflag_t(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT | PARMRK);
    modes.c_lflag &= ~tcflag_t(ICANON | ISIG | IEXTEN | ECHO);
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    ::tcsetattr(ttyFd_, TCSANOW, &modes);
  }
  def_prog_mode();

  if (has_colors()) {
    start_color();
    // Pair 0 as the terminal's own colours: ncurses then ends a frame
    // with the short reset alone.
    use_default_colors();
    colors_ = COLORS;
  }
  colorMode_ = colors_ >= 8 ? TColorMode::Color : TColorMode::Monochrome;
  pairs_.assign(256, 0);
  canShapeCursor_ = !Capability("Ss").empty();

  decoder_ = TKeyDecoder({utf8_, std::string_view(term).starts_with("rxvt")});

  curs_set(0);
  leaveok(stdscr, TRUE);
  TakeSize();
  // Until its first return from endwin, ncurses flushes after every
  // cursor motion; one round trip now lets each frame go out in one
  // write. It is made on the program's screen, so the shell's screen
  // keeps its cursor where the console text left it.
  refresh();
  endwin();
  refresh();  // the screen is now ours; ncurses' buffer is empty
  EnterModes();

  gActive = this;
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    std::atexit(RestoreActive);
    atExitRegistered = true;
  }
  dos::SetFatalRestoreHook(RestoreActive);
  return true;
}

TTerminalBackend::~TTerminalBackend() {
  Restore();
  if (screen_ != nullptr) delscreen(screen_);
  if (out_ != nullptr) std::fclose(out_);
  if (in_ != nullptr) std::fclose(in_);
  signals_.reset();
  if (ttyFd_ >= 0) ::close(ttyFd_);
}

void TTerminalBackend::Restore() {
  if (restored_) return;
  restored_ = true;
  if (gActive == this) {
    gActive = nullptr;
    dos::SetFatalRestoreHook(nullptr);
  }
  if (active_) LeaveModes();
  active_ = false;
}

void TTerminalBackend::SendNow(std::string_view bytes) {
  // Through ncurses' stream, so that nothing it holds overtakes them.
  std::fwrite(bytes.data(), 1, bytes.size(), out_);
  std::fflush(out_);
}

void TTerminalBackend::EnterModes() {
  SendNow(kModesOn);
  CaptureStderr();
  ArmEmergency();
}

void TTerminalBackend::CaptureStderr() {
  // Messages on a terminal's standard error would scribble over the
  // screen; they are kept and shown once the terminal is given back.
  if (stderrSaved_ >= 0 || !::isatty(STDERR_FILENO)) return;
  const int capture = ::memfd_create("brevium-stderr", MFD_CLOEXEC);
  if (capture < 0) return;
  const int saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved < 0) {
    ::close(capture);
    return;
  }
  std::fflush(stderr);
  ::dup2(capture, STDERR_FILENO);
  stderrCapture_ = capture;
  stderrSaved_ = saved;
}

void TTerminalBackend::ReleaseStderr() {
  if (stderrSaved_ < 0) return;
  std::fflush(stderr);
  ::dup2(stderrSaved_, STDERR_FILENO);
  char buf[4096];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(stderrCapture_, buf, sizeof buf, at);
    if (n <= 0) break;
    if (::write(STDERR_FILENO, buf, std::size_t(n)) != n) break;
    at += n;
  }
  ::close(stderrCapture_);
  ::close(stderrSaved_);
  stderrCapture_ = -1;
  stderrSaved_ = -1;
}

void TTerminalBackend::LeaveModes() {
  if (signals_) signals_->DisarmEmergencyRestore();
  SendNow(kModesOff);
  DrainInput();
  SetCursorShape(false);
  curs_set(1);
  endwin();  // the shell's modes, the normal screen; flushes
  ReleaseStderr();
}

void TTerminalBackend::ArmEmergency() {
  if (!signals_) return;
  std::string bytes(kModesOff);
  if (canShapeCursor_) bytes += tiparm(Capability("Ss").c_str(), 0);
  bytes += Capability("sgr0");
  bytes += Capability("cnorm");
  bytes += Capability("rmcup");
  signals_->ArmEmergencyRestore(ttyFd_, shellModes_, bytes, stderrCapture_, stderrSaved_);
}

void TTerminalBackend::DrainInput() {
  // Reports already on their way when tracking went off must not reach
  // the shell: wait until the line is quiet a moment, then discard.
  if (hungUp_) return;
  const std::int64_t until = NowMs() + 200;
  for (;;) {
    pollfd fd{ttyFd_, POLLIN, 0};
    if (::poll(&fd, 1, 25) <= 0 || !(fd.revents & POLLIN)) break;
    char buf[256];
    if (::read(ttyFd_, buf, sizeof buf) <= 0) break;
    if (NowMs() > until) break;
  }
  ::tcflush(ttyFd_, TCIFLUSH);
}

TPoint TTerminalBackend::ScreenSize() const { return {COLS, LINES}; }

void TTerminalBackend::TakeSize() {
  winsize ws{};
  if (::ioctl(ttyFd_, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return;
  if (ws.ws_row != LINES || ws.ws_col != COLS) resizeterm(ws.ws_row, ws.ws_col);
}

void TTerminalBackend::ForceFullRedraw() {
  fullRedraw_ = true;
  clearok(curscr, TRUE);
}

short TTerminalBackend::PairFor(int fg, int bg) {
  const std::size_t key = std::size_t(bg * 16 + fg);
  if (pairs_[key] != 0) return pairs_[key];
  if (nextPair_ >= COLOR_PAIRS) return 0;  // out of pairs: the terminal's own colours
  if (init_pair(nextPair_, short(fg), short(bg)) != OK) return 0;
  pairs_[key] = nextPair_;
  return nextPair_++;
}

void TTerminalBackend::SetCursorShape(bool block) {
  if (!canShapeCursor_ || block == blockCursorSent_) return;
  // Steady block for overwrite; otherwise the shape the user chose for
  // the terminal (DECSCUSR 0), which the terminfo reset may not be.
  const std::string ss = Capability("Ss");
  SendNow(tiparm(ss.c_str(), block ? 2 : 0));
  blockCursorSent_ = block;
}

void TTerminalBackend::Flush(const TScreenBuffer& screen, const TCursorState& cursor) {
  if (!active_ || hungUp_) return;
  const int cols = COLS;
  const int lines = LINES;
  if (fullRedraw_ || sent_.width != cols || sent_.height != lines) {
    sent_.Resize(cols, lines);
  }
  const bool all = fullRedraw_;
  fullRedraw_ = false;
  static const TScreenCell kBlank{};
  for (int y = 0; y < lines; ++y) {
    for (int x = 0; x < cols; ++x) {
      const TScreenCell& cell = (x < screen.width && y < screen.height) ? screen.at(x, y) : kBlank;
      TScreenCell& shown = sent_.at(x, y);
      if (!all && shown == cell) continue;
      shown = cell;
      const TCellLook look = LookOfAttribute(cell.attr, colors_);
      attr_t attrs = A_NORMAL;
      if (look.bold) attrs |= A_BOLD;
      if (look.reverse) attrs |= A_REVERSE;
      if (look.underline) attrs |= A_UNDERLINE;
      const short pair = colors_ >= 8 ? PairFor(look.fg, look.bg) : 0;
      wchar_t text[2] = {L' ', 0};
      if (utf8_) {
        const auto glyph = wchar_t(GlyphOf(cell.ch));
        // A glyph the locale draws two columns wide would shift the row.
        text[0] = ::wcwidth(glyph) == 1 ? glyph : wchar_t(AsciiFallback(cell.ch));
      } else {
        text[0] = wchar_t(AsciiFallback(cell.ch));
      }
      cchar_t cc{};
      setcchar(&cc, text, attrs, pair, nullptr);
      mvwadd_wchnstr(stdscr, y, x, &cc, 1);
    }
  }
  const bool show = cursor.visible && cursor.where.x >= 0 && cursor.where.y >= 0 && cursor.where.x < cols &&
                    cursor.where.y < lines;
  if (show) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, cursor.where.y, cursor.where.x);
    // Without a shape sequence, the very visible cursor stands for the block.
    curs_set(!canShapeCursor_ && cursor.block ? 2 : 1);
  } else {
    curs_set(0);
    leaveok(stdscr, TRUE);  // no cursor motion spent on a hidden cursor
  }
  wnoutrefresh(stdscr);
  doupdate();
  if (show) SetCursorShape(cursor.block);  // only when it changes: rare
}

void TTerminalBackend::Beep() {
  if (active_ && !hungUp_) beep();
}

void TTerminalBackend::Suspend() {
  if (!active_ || restored_) return;
  LeaveModes();
  active_ = false;
}

void TTerminalBackend::Resume() {
  if (active_ || restored_) return;
  active_ = true;
  reset_prog_mode();
  TakeSize();
  ForceFullRedraw();
  refresh();  // back on the program's screen
  EnterModes();
  decoder_.Reset();
  pendingResize_ = 1;
}

void TTerminalBackend::HandleSignal(int sig) {
  switch (sig) {
    case SIGWINCH:
      if (!active_) return;  // noticed on resume
      TakeSize();
      ForceFullRedraw();
      pendingResize_ = 1;
      return;
    case SIGTSTP:
      if (active_) {
        Suspend();
        signals_->StopSelf();
        Resume();
      } else {
        signals_->StopSelf();
      }
      return;
    case SIGCONT:
      // Stopped from outside (SIGSTOP): the shell may have changed the
      // modes and the screen meanwhile.
      if (!active_) return;
      reset_prog_mode();
      SendNow(kModesOn);
      TakeSize();
      ForceFullRedraw();
      pendingResize_ = 1;
      return;
    case SIGTERM:
    case SIGHUP:
    case SIGINT:
      pendingTerminate_.push_back(sig);
      return;
    default:
      return;
  }
}

void TTerminalBackend::ReadTerminal() {
  char buf[4096];
  const ssize_t n = ::read(ttyFd_, buf, sizeof buf);
  if (n > 0) {
    decoder_.Feed(std::string_view(buf, std::size_t(n)), NowMs());
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // The terminal is gone: the program saves and ends as after SIGHUP.
  hungUp_ = true;
  pendingTerminate_.push_back(SIGHUP);
}

bool TTerminalBackend::WaitEvent(TEvent& event, int timeoutMs) {
  const std::int64_t start = NowMs();
  for (;;) {
    if (!pendingTerminate_.empty()) {
      event = TEvent{};
      event.what = evTerminate;
      event.message.infoInt = pendingTerminate_.front();
      pendingTerminate_.erase(pendingTerminate_.begin());
      return true;
    }
    if (pendingResize_ != 0) {
      pendingResize_ = 0;
      event = TEvent{};
      event.what = evResize;
      return true;
    }
    if (decoder_.Pop(event)) {
      if (event.what & evMouse) {
        event.mouse.where.x = std::clamp(event.mouse.where.x, 0, std::max(COLS - 1, 0));
        event.mouse.where.y = std::clamp(event.mouse.where.y, 0, std::max(LINES - 1, 0));
      }
      return true;
    }
    std::int64_t now = NowMs();
    int wait = -1;
    if (timeoutMs >= 0) wait = int(std::max<std::int64_t>(0, timeoutMs - (now - start)));
    const int pending = decoder_.PendingTimeoutMs(now);
    if (pending >= 0 && (wait < 0 || pending < wait)) wait = pending;

    pollfd fds[2] = {{signals_->Fd(), POLLIN, 0}, {hungUp_ || !active_ ? -1 : ttyFd_, POLLIN, 0}};
    const int ready = ::poll(fds, 2, wait);
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && (fds[0].revents & POLLIN)) {
      for (int sig : signals_->Drain()) HandleSignal(sig);
    }
    if (ready > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) ReadTerminal();
    now = NowMs();
    decoder_.Tick(now);
    if (!pendingTerminate_.empty() || pendingResize_ != 0 || decoder_.HasEvents()) continue;
    if (timeoutMs >= 0 && now - start >= timeoutMs) return false;
  }
}

}  // namespace tv
