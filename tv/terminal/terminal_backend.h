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
  TColorMode ColorMode() const override { return ColorModeInUse; }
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

  int TtyFd = -1;
  std::FILE* Out = nullptr;
  std::FILE* In = nullptr;
  std::vector<char> OutBuffer;
  screen* Screen = nullptr;
  termios ShellModes{};
  std::unique_ptr<TSignalRelay> Signals;
  TKeyDecoder Decoder;

  bool Active = false;           // our modes are on the terminal
  bool Restored = false;         // given back for good
  bool ResumedFromStop = false;  // a SIGCONT already dealt with
  bool HungUp = false;           // the terminal went away
  bool Utf8 = false;
  int Colors = 0;
  TColorMode ColorModeInUse = TColorMode::Monochrome;
  TOutputProfile Profile;
  TShownScreen Shown;     // what the terminal shows
  int PendingResize = 0;  // evResize events owed to the program
  std::vector<int> PendingTerminate;
  int WatchedFd = -1;
  std::function<void()> WatchedReadable;
  int StderrCapture = -1;  // standard error while the screen is ours
  int StderrSaved = -1;
  int SixelAnswer = -1;  // -1 not asked yet
  std::string Picture;   // the sixel picture over the cells ...
  TPoint PictureCell;    // ... from here on
  bool PictureDue = false;
};

}  // namespace tv
