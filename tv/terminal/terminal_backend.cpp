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
constexpr std::string_view ModesOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
constexpr std::string_view ModesOff = "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l";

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
  if (Screen != nullptr) delscreen(Screen);
  if (Out != nullptr) std::fclose(Out);
  if (In != nullptr) std::fclose(In);
  Signals.reset();
  if (TtyFd >= 0) ::close(TtyFd);
}

void TTerminalBackend::Restore() {
  if (Restored) return;
  Restored = true;
  if (gActive == this) {
    gActive = nullptr;
    dos::SetFatalRestoreHook(nullptr);
  }
  if (Active) LeaveModes();
  Active = false;
}

void TTerminalBackend::TakeProfile() {
  Profile.Colors = Colors;
  Profile.Glyph = MakeGlyphTable(Utf8, Columns);
  Profile.LastCellScrolls = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  Profile.ResetAttrs = WithoutPadding(Capability("sgr0"));
  if (!Profile.ResetAttrs.empty()) {
    // Attributes that could not be switched off again stay unused.
    Profile.Bold = WithoutPadding(Capability("bold"));
    Profile.Reverse = WithoutPadding(Capability("rev"));
    Profile.Underline = WithoutPadding(Capability("smul"));
  }
  Profile.HideCursor = WithoutPadding(Capability("civis"));
  Profile.ShowCursor = WithoutPadding(Capability("cnorm"));
  Profile.VeryVisibleCursor = WithoutPadding(Capability("cvvis"));
  Profile.ScrollRegions = Capability("csr") == "\x1b[%i%p1%d;%p2%dr" && Capability("ind") == "\n" &&
                          Capability("ri") == "\x1bM";
  Profile.BackColorErase = tigetflag("bce") > 0;
  Profile.RepeatChar = Capability("rep") == "%p1%c\x1b[%p2%{1}%-%db";
  Profile.EraseChars = Capability("ech") == "\x1b[%p1%dX";
  Profile.EraseLine = Capability("el") == "\x1b[K";
  // Only the DEC pair brings the attributes back with the place.
  if (Capability("sc") ==
          "\x1b"
          "7" &&
      Capability("rc") ==
          "\x1b"
          "8") {
    Profile.SaveCursor =
        "\x1b"
        "7";
    Profile.RestoreCursor =
        "\x1b"
        "8";
  }
  const std::string ss = Capability("Ss");
  if (!ss.empty()) {
    // Steady block for overwrite; otherwise the shape the user chose for
    // the terminal (DECSCUSR 0), which the terminfo reset may not be.
    if (const char* block = tiparm(ss.c_str(), 2)) Profile.BlockShape = block;
    if (const char* normal = tiparm(ss.c_str(), 0)) Profile.NormalShape = normal;
    if (const char* underline = tiparm(ss.c_str(), 3)) Profile.UnderlineShape = underline;
  }
}

void TTerminalBackend::WriteFrame(std::string_view bytes) {
  // Straight to the terminal in one write; anything ncurses still holds
  // goes first.
  std::fflush(Out);
  while (!bytes.empty()) {
    const ssize_t n = ::write(TtyFd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(std::size_t(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd fd{TtyFd, POLLOUT, 0};
      ::poll(&fd, 1, 100);
      continue;
    }
    return;  // the terminal is gone; reading notices it
  }
}

void TTerminalBackend::SendNow(std::string_view bytes) {
  // Through ncurses' stream, so that nothing it holds overtakes them.
  std::fwrite(bytes.data(), 1, bytes.size(), Out);
  std::fflush(Out);
}

void TTerminalBackend::EnterModes() {
  SendNow(ModesOn);
  CaptureStderr();
  ArmEmergency();
}

void TTerminalBackend::CaptureStderr() {
  // Messages on a terminal's standard error would scribble over the
  // screen; they are kept and shown once the terminal is given back.
  if (StderrSaved >= 0 || !::isatty(STDERR_FILENO)) return;
  const int capture = ::memfd_create("captured-stderr", MFD_CLOEXEC);
  if (capture < 0) return;
  const int saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved < 0) {
    ::close(capture);
    return;
  }
  std::fflush(stderr);
  ::dup2(capture, STDERR_FILENO);
  StderrCapture = capture;
  StderrSaved = saved;
}

void TTerminalBackend::ReleaseStderr() {
  if (StderrSaved < 0) return;
  std::fflush(stderr);
  ::dup2(StderrSaved, STDERR_FILENO);
  char buf[4096];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(StderrCapture, buf, sizeof buf, at);
    if (n <= 0) break;
    if (::write(STDERR_FILENO, buf, std::size_t(n)) != n) break;
    at += n;
  }
  ::close(StderrCapture);
  ::close(StderrSaved);
  StderrCapture = -1;
  StderrSaved = -1;
}

void TTerminalBackend::LeaveModes() {
  if (Signals) Signals->DisarmEmergencyRestore();
  SendNow(ModesOff);
  DrainInput();
  // Frames never end with a reset: the shell gets one now, with the
  // cursor in its usual shape and shown.
  std::string bytes;
  if (Shown.Shape != 0) bytes += Profile.NormalShape;
  bytes += Profile.ResetAttrs;
  bytes += Profile.ShowCursor;
  SendNow(bytes);
  Shown.Forget();
  endwin();  // the shell's modes, the normal screen; flushes
  ReleaseStderr();
}

void TTerminalBackend::ArmEmergency() {
  if (!Signals) return;
  std::string bytes(ModesOff);
  bytes += Profile.NormalShape;
  bytes += Profile.ResetAttrs;
  bytes += Profile.ShowCursor;
  bytes += WithoutPadding(Capability("rmcup"));
  Signals->ArmEmergencyRestore(TtyFd, ShellModes, bytes, StderrCapture, StderrSaved);
}

void TTerminalBackend::DrainInput() {
  // Reports already on their way when tracking went off must not reach
  // the shell: wait until the line is quiet a moment, then discard.
  if (HungUp) return;
  const std::int64_t until = NowMs() + 200;
  for (;;) {
    pollfd fd{TtyFd, POLLIN, 0};
    if (::poll(&fd, 1, 25) <= 0 || !(fd.revents & POLLIN)) break;
    char buf[256];
    if (::read(TtyFd, buf, sizeof buf) <= 0) break;
    if (NowMs() > until) break;
  }
  ::tcflush(TtyFd, TCIFLUSH);
}

TPoint TTerminalBackend::ScreenSize() const { return {COLS, LINES}; }

void TTerminalBackend::TakeSize() {
  winsize ws{};
  if (::ioctl(TtyFd, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return;
  if (ws.ws_row != LINES || ws.ws_col != COLS) resizeterm(ws.ws_row, ws.ws_col);
}

void TTerminalBackend::ForceFullRedraw() { Shown.Forget(); }

void TTerminalBackend::Flush(const TScreenBuffer& screen, const TCursorState& cursor) {
  if (!Active || HungUp) return;
  // A frame of every cell has painted over the picture.
  const bool whole = !Shown.CellsKnown;
  std::string bytes = EncodeFrame(Shown, screen, cursor, COLS, LINES, Profile);
  if (!Picture.empty() && (whole || PictureDue)) {
    bytes += PictureAt(PictureCell, Picture);
    PictureDue = false;
  }
  if (!bytes.empty()) WriteFrame(bytes);
}

void TTerminalBackend::ShowSixels(TPoint cell, std::string sixel) {
  if (sixel == Picture && cell == PictureCell) return;
  // The cells under the old picture are sent again.
  if (!Picture.empty()) ForceFullRedraw();
  Picture = std::move(sixel);
  PictureCell = cell;
  PictureDue = !Picture.empty();
}

bool TTerminalBackend::DrawsSixels() {
  if (SixelAnswer >= 0) return SixelAnswer == 1;
  SixelAnswer = 0;
  if (!Active || HungUp) return false;
  WriteFrame(AskDeviceAttributes);
  // A terminal that does not answer is given this long.
  constexpr int AnswerWaitMs = 500;
  const std::int64_t start = NowMs();
  std::string bytes;
  TDeviceAnswer answer;
  for (;;) {
    const int left = int(AnswerWaitMs - (NowMs() - start));
    pollfd fd{TtyFd, POLLIN, 0};
    if (left <= 0 || ::poll(&fd, 1, left) <= 0) break;
    char buf[256];
    const ssize_t n = ::read(TtyFd, buf, sizeof buf);
    if (n <= 0) break;
    bytes.append(buf, std::size_t(n));
    answer = FindDeviceAnswer(bytes);
    if (answer.Complete) break;
  }
  if (!answer.Around.empty()) Decoder.Feed(answer.Around, NowMs());
  SixelAnswer = answer.Sixels ? 1 : 0;
  return answer.Sixels;
}

void TTerminalBackend::Beep() {
  if (Active && !HungUp) beep();
}

void TTerminalBackend::LeaveTerminal() {
  if (!Active || Restored) return;
  LeaveModes();
  Active = false;
}

void TTerminalBackend::TakeTerminal() {
  if (Active || Restored) return;
  Active = true;
  reset_prog_mode();
  TakeSize();
  ForceFullRedraw();
  refresh();  // back on the program's screen
  EnterModes();
  Decoder.Reset();
  PendingResize = 1;
}

void TTerminalBackend::Suspend() {
  if (!Active || Restored) return;
  LeaveTerminal();
  // The command interpreter gets the PC's underline cursor.
  SendNow(Profile.UnderlineShape);
}

void TTerminalBackend::Resume() {
  if (Active || Restored) return;
  // In the foreground first: a background process that sets the modes stops.
  TakeForeground();
  SendNow(Profile.NormalShape);
  TakeTerminal();
}

void TTerminalBackend::TakeForeground() {
  // A shell with job control may leave the terminal to a process group of
  // its own; reading would then stop the program.
  const pid_t group = ::getpgrp();
  if (HungUp || ::tcgetpgrp(TtyFd) == group) return;
  dos::PutGroupInFront(TtyFd, group);
}

void TTerminalBackend::HandleSignal(int sig) {
  switch (sig) {
    case SIGWINCH:
      if (!Active) return;  // noticed on resume
      TakeSize();
      ForceFullRedraw();
      PendingResize = 1;
      return;
    case SIGTSTP:
      if (Active) {
        LeaveTerminal();
        Signals->StopSelf();
        TakeTerminal();
        // The SIGCONT that woke us is still in the pipe; Resume has done
        // what it would do.
        ResumedFromStop = true;
      } else {
        Signals->StopSelf();
      }
      return;
    case SIGCONT:
      if (ResumedFromStop) {
        ResumedFromStop = false;
        return;
      }
      // Stopped from outside (SIGSTOP): the shell may have changed the
      // modes and the screen meanwhile.
      if (!Active) return;
      reset_prog_mode();
      SendNow(ModesOn);
      TakeSize();
      ForceFullRedraw();
      PendingResize = 1;
      return;
    default:
      if (IsTerminatingSignal(sig)) PendingTerminate.push_back(sig);
      return;
  }
}

void TTerminalBackend::ReadTerminal() {
  char buf[4096];
  const ssize_t n = ::read(TtyFd, buf, sizeof buf);
  if (n > 0) {
    Decoder.Feed(std::string_view(buf, std::size_t(n)), NowMs());
    return;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
  // The terminal is gone: the program saves and ends as after SIGHUP.
  HungUp = true;
  PendingTerminate.push_back(SIGHUP);
}

void TTerminalBackend::WatchDescriptor(int fd, std::function<void()> readable) {
  WatchedFd = fd;
  WatchedReadable = std::move(readable);
}

bool TTerminalBackend::WaitEvent(TEvent& event, int timeoutMs) {
  const std::int64_t start = NowMs();
  for (;;) {
    if (!PendingTerminate.empty()) {
      event = TEvent{};
      event.What = evTerminate;
      event.Message.InfoInt = PendingTerminate.front();
      PendingTerminate.erase(PendingTerminate.begin());
      return true;
    }
    if (PendingResize != 0) {
      PendingResize = 0;
      event = TEvent{};
      event.What = evResize;
      return true;
    }
    if (Decoder.Pop(event)) {
      if (event.What & evMouse) {
        event.Mouse.Where.X = std::clamp(event.Mouse.Where.X, 0, std::max(COLS - 1, 0));
        event.Mouse.Where.Y = std::clamp(event.Mouse.Where.Y, 0, std::max(LINES - 1, 0));
      }
      return true;
    }
    std::int64_t now = NowMs();
    int wait = -1;
    if (timeoutMs >= 0) wait = int(std::max<std::int64_t>(0, timeoutMs - (now - start)));
    const int pending = Decoder.PendingTimeoutMs(now);
    if (pending >= 0 && (wait < 0 || pending < wait)) wait = pending;

    pollfd fds[3] = {{Signals->Fd(), POLLIN, 0},
                     {HungUp || !Active ? -1 : TtyFd, POLLIN, 0},
                     {WatchedFd, POLLIN, 0}};
    const int ready = ::poll(fds, 3, wait);
    if (ready < 0 && errno != EINTR) return false;
    if (ready > 0 && (fds[0].revents & POLLIN)) {
      for (int sig : Signals->Drain()) HandleSignal(sig);
    }
    if (ready > 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) ReadTerminal();
    if (ready > 0 && (fds[2].revents & POLLIN) && WatchedReadable) {
      WatchedReadable();
      if (PendingTerminate.empty() && PendingResize == 0 && !Decoder.HasEvents()) {
        event = TEvent{};
        return true;
      }
    }
    now = NowMs();
    Decoder.Tick(now);
    if (!PendingTerminate.empty() || PendingResize != 0 || Decoder.HasEvents()) continue;
    if (timeoutMs >= 0 && now - start >= timeoutMs) return false;
  }
}

}  // namespace tv
