#include "terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>  // tigetflag

#include "cell_output.h"
#include "fatal.h"
#include "sixel_output.h"
#include "terminal_hand_over.h"
#include "terminfo_capability.h"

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

int Columns(char32_t c) { return ::wcwidth(wchar_t(c)); }

}  // namespace

void TTerminalBackend::ShowProgramScreen() {
  curs_set(0);
  leaveok(stdscr, TRUE);
  TakeSize();
  // ncurses puts up the program's screen (and takes it down in endwin);
  // stdscr stays blank, so its refreshes never send cells. One round
  // trip through endwin now, on the program's screen, so the shell's
  // screen keeps its cursor where the console text left it.
  refresh();
  endwin();
  refresh();
  EnterModes();
}

void TTerminalBackend::RegisterRestore() {
  gActive = this;
  static bool atExitRegistered = false;
  if (!atExitRegistered) {
    std::atexit(RestoreActive);
    atExitRegistered = true;
  }
  dos::SetFatalRestoreHook(RestoreActive);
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

void TTerminalBackend::TakeProfile() {
  profile_.colors = colors_;
  profile_.glyph = MakeGlyphTable(utf8_, Columns);
  profile_.lastCellScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  profile_.resetAttrs = WithoutPadding(Capability("sgr0"));
  if (!profile_.resetAttrs.empty()) {
    // Attributes that could not be switched off again stay unused.
    profile_.bold = WithoutPadding(Capability("bold"));
    profile_.reverse = WithoutPadding(Capability("rev"));
    profile_.underline = WithoutPadding(Capability("smul"));
  }
  profile_.hideCursor = WithoutPadding(Capability("civis"));
  profile_.showCursor = WithoutPadding(Capability("cnorm"));
  profile_.veryVisibleCursor = WithoutPadding(Capability("cvvis"));
  profile_.scrollRegions = Capability("csr") == "\x1b[%i%p1%d;%p2%dr" &&
                           Capability("ind") == "\n" && Capability("ri") == "\x1bM";
  profile_.backColorErase = tigetflag("bce") > 0;
  profile_.repeatChar = Capability("rep") == "%p1%c\x1b[%p2%{1}%-%db";
  profile_.eraseChars = Capability("ech") == "\x1b[%p1%dX";
  profile_.eraseLine = Capability("el") == "\x1b[K";
  // Only the DEC pair brings the attributes back with the place.
  if (Capability("sc") ==
          "\x1b"
          "7" &&
      Capability("rc") ==
          "\x1b"
          "8") {
    profile_.saveCursor =
        "\x1b"
        "7";
    profile_.restoreCursor =
        "\x1b"
        "8";
  }
  const std::string ss = Capability("Ss");
  if (!ss.empty()) {
    // Steady block for overwrite; otherwise the shape the user chose for
    // the terminal (DECSCUSR 0), which the terminfo reset may not be.
    if (const char* block = tiparm(ss.c_str(), 2)) profile_.blockShape = block;
    if (const char* normal = tiparm(ss.c_str(), 0)) profile_.normalShape = normal;
    if (const char* underline = tiparm(ss.c_str(), 3)) profile_.underlineShape = underline;
  }
}

void TTerminalBackend::WriteFrame(std::string_view bytes) {
  // Straight to the terminal in one write; anything ncurses still holds
  // goes first.
  std::fflush(out_);
  while (!bytes.empty()) {
    const ssize_t n = ::write(ttyFd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(std::size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd fd{ttyFd_, POLLOUT, 0};
      ::poll(&fd, 1, 100);
      continue;
    }
    return;  // the terminal is gone; reading notices it
  }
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
  const int capture = ::memfd_create("captured-stderr", MFD_CLOEXEC);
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
  // Frames never end with a reset: the shell gets one now, with the
  // cursor in its usual shape and shown.
  std::string bytes;
  if (shown_.shape != 0) bytes += profile_.normalShape;
  bytes += profile_.resetAttrs;
  bytes += profile_.showCursor;
  SendNow(bytes);
  shown_.Forget();
  endwin();  // the shell's modes, the normal screen; flushes
  ReleaseStderr();
}

void TTerminalBackend::ArmEmergency() {
  if (!signals_) return;
  std::string bytes(kModesOff);
  bytes += profile_.normalShape;
  bytes += profile_.resetAttrs;
  bytes += profile_.showCursor;
  bytes += WithoutPadding(Capability("rmcup"));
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

void TTerminalBackend::ForceFullRedraw() { shown_.Forget(); }

void TTerminalBackend::Flush(const TScreenBuffer& screen, const TCursorState& cursor) {
  if (!active_ || hungUp_) return;
  // A frame of every cell has painted over the picture.
  const bool whole = !shown_.cellsKnown;
  std::string bytes = EncodeFrame(shown_, screen, cursor, COLS, LINES, profile_);
  if (!picture_.empty() && (whole || pictureDue_)) {
    bytes += PictureAt(pictureCell_, picture_);
    pictureDue_ = false;
  }
  if (!bytes.empty()) WriteFrame(bytes);
}

void TTerminalBackend::ShowSixels(TPoint cell, std::string sixel) {
  if (sixel == picture_ && cell == pictureCell_) return;
  // The cells under the old picture are sent again.
  if (!picture_.empty()) ForceFullRedraw();
  picture_ = std::move(sixel);
  pictureCell_ = cell;
  pictureDue_ = !picture_.empty();
}

bool TTerminalBackend::DrawsSixels() {
  if (drawsSixels_ >= 0) return drawsSixels_ == 1;
  drawsSixels_ = 0;
  if (!active_ || hungUp_) return false;
  WriteFrame(kAskDeviceAttributes);
  // A terminal that does not answer is given this long.
  constexpr int kAnswerWaitMs = 500;
  const std::int64_t start = NowMs();
  std::string bytes;
  TDeviceAnswer answer;
  for (;;) {
    const int left = int(kAnswerWaitMs - (NowMs() - start));
    pollfd fd{ttyFd_, POLLIN, 0};
    if (left <= 0 || ::poll(&fd, 1, left) <= 0) break;
    char buf[256];
    const ssize_t n = ::read(ttyFd_, buf, sizeof buf);
    if (n <= 0) break;
    bytes.append(buf, std::size_t(n));
    answer = FindDeviceAnswer(bytes);
    if (answer.Complete) break;
  }
  if (!answer.Complete) answer.Around = bytes;
  if (!answer.Around.empty()) decoder_.Feed(answer.Around, NowMs());
  drawsSixels_ = answer.Sixels ? 1 : 0;
  return answer.Sixels;
}

void TTerminalBackend::Beep() {
  if (active_ && !hungUp_) beep();
}

void TTerminalBackend::LeaveTerminal() {
  if (!active_ || restored_) return;
  LeaveModes();
  active_ = false;
}

void TTerminalBackend::TakeTerminal() {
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

void TTerminalBackend::Suspend() {
  if (!active_ || restored_) return;
  LeaveTerminal();
  // The command interpreter gets the PC's underline cursor.
  SendNow(profile_.underlineShape);
}

void TTerminalBackend::Resume() {
  if (active_ || restored_) return;
  // In the foreground first: a background process that sets the modes stops.
  TakeForeground();
  SendNow(profile_.normalShape);
  TakeTerminal();
}

void TTerminalBackend::TakeForeground() {
  // A shell with job control may leave the terminal to a process group of
  // its own; reading would then stop the program.
  const pid_t group = ::getpgrp();
  if (hungUp_ || ::tcgetpgrp(ttyFd_) == group) return;
  dos::PutGroupInFront(ttyFd_, group);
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
        LeaveTerminal();
        signals_->StopSelf();
        TakeTerminal();
        // The SIGCONT that woke us is still in the pipe; Resume has done
        // what it would do.
        resumedFromStop_ = true;
      } else {
        signals_->StopSelf();
      }
      return;
    case SIGCONT:
      if (resumedFromStop_) {
        resumedFromStop_ = false;
        return;
      }
      // Stopped from outside (SIGSTOP): the shell may have changed the
      // modes and the screen meanwhile.
      if (!active_) return;
      reset_prog_mode();
      SendNow(kModesOn);
      TakeSize();
      ForceFullRedraw();
      pendingResize_ = 1;
      return;
    default:
      if (IsTerminatingSignal(sig)) pendingTerminate_.push_back(sig);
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

void TTerminalBackend::WatchDescriptor(int fd, std::function<void()> readable) {
  watchedFd_ = fd;
  watchedReadable_ = std::move(readable);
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

    pollfd fds[3] = {{signals_->Fd(), POLLIN, 0},
                     {hungUp_ || !active_ ? -1 : ttyFd_, POLLIN, 0},
                     {watchedFd_, POLLIN, 0}};
    const int ready = ::poll(fds, 3, wait);
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && (fds[0].revents & POLLIN)) {
      for (int sig : signals_->Drain()) HandleSignal(sig);
    }
    if (ready > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) ReadTerminal();
    if (ready > 0 && (fds[2].revents & POLLIN) && watchedReadable_) {
      watchedReadable_();
      if (pendingTerminate_.empty() && pendingResize_ == 0 && !decoder_.HasEvents()) {
        event = TEvent{};
        return true;
      }
    }
    now = NowMs();
    decoder_.Tick(now);
    if (!pendingTerminate_.empty() || pendingResize_ != 0 || decoder_.HasEvents()) continue;
    if (timeoutMs >= 0 && now - start >= timeoutMs) return false;
  }
}

}  // namespace tv
