#pragma once
// The backend on a real terminal: ncursesw on /dev/tty, so standard input
// and output stay free for redirection.
#include <termios.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "frame_encoder.h"
#include "key_decoder.h"
#include "terminal_signals.h"

struct screen;  // ncurses' SCREEN

namespace tv {

class TTerminalBackend final : public TBackend {
 public:
  // The backend, or nullptr with `error` set to the text the program
  // prints before it exits with a non-zero code; the text begins with
  // `programName` ("Editor! needs a terminal: TERM is not set").
  static std::unique_ptr<TTerminalBackend> Create(std::string_view programName, std::string& error);
  ~TTerminalBackend() override;
  TTerminalBackend(const TTerminalBackend&) = delete;
  TTerminalBackend& operator=(const TTerminalBackend&) = delete;

  TPoint ScreenSize() const override;
  TColorMode ColorMode() const override { return colorMode_; }
  void Flush(const TScreenBuffer& screen, const TCursorState& cursor) override;
  bool WaitEvent(TEvent& event, int timeoutMs) override;
  void WatchDescriptor(int fd, std::function<void()> readable) override;
  void Beep() override;
  void Suspend() override;
  void Resume() override;
  // Asks the terminal the first time; keys typed meanwhile are kept.
  bool DrawsSixels() override;
  void ShowSixels(TPoint cell, std::string sixel) override;

  // Gives the terminal back for good (idempotent); every exit path ends here.
  void Restore();

 private:
  TTerminalBackend() = default;
  bool Open(std::string_view programName, std::string& error);
  bool OpenTty(const char*& term, std::string& error);
  bool InstallSignals(std::string& error);
  bool OpenStreams(std::string& error);
  bool CanAddressCursor(const char* term) const;
  bool StartCurses(const char* term, std::string& error);
  void SetRawModes();
  void ShowProgramScreen();
  void RegisterRestore();
  void SendNow(std::string_view bytes);
  void WriteFrame(std::string_view bytes);
  void TakeProfile();
  void EnterModes();
  void LeaveModes();
  void DrainInput();
  void CaptureStderr();
  void ReleaseStderr();
  void TakeSize();
  void ForceFullRedraw();
  void HandleSignal(int sig);
  void ReadTerminal();
  void ArmEmergency();
  // Around a stop (Ctrl+Z): the terminal given back and taken again.
  void LeaveTerminal();
  void TakeTerminal();
  void TakeForeground();

  int ttyFd_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  std::vector<char> outBuffer_;
  screen* screen_ = nullptr;
  termios shellModes_{};
  std::unique_ptr<TSignalRelay> signals_;
  TKeyDecoder decoder_;

  bool active_ = false;           // our modes are on the terminal
  bool restored_ = false;         // given back for good
  bool resumedFromStop_ = false;  // a SIGCONT already dealt with
  bool hungUp_ = false;           // the terminal went away
  bool utf8_ = false;
  int colors_ = 0;
  TColorMode colorMode_ = TColorMode::Monochrome;
  TOutputProfile profile_;
  TShownScreen shown_;     // what the terminal shows
  int pendingResize_ = 0;  // evResize events owed to the program
  std::vector<int> pendingTerminate_;
  int watchedFd_ = -1;
  std::function<void()> watchedReadable_;
  int stderrCapture_ = -1;  // standard error while the screen is ours
  int stderrSaved_ = -1;
  int drawsSixels_ = -1;  // -1 not asked yet
  std::string picture_;   // the sixel picture over the cells ...
  TPoint pictureCell_;    // ... from here on
  bool pictureDue_ = false;
};

}  // namespace tv
