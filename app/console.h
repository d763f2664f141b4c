#pragma once
// The console lines written before the full-screen interface comes up and
// after it has gone, straight to the terminal in the PC text colours.
#include <string_view>

namespace brevium {

// The terminal the console lines go to: /dev/tty, so that redirecting
// standard output moves only "Loading....".
class TConsole {
 public:
  TConsole();
  // Over descriptors the caller keeps (tests: a pipe for keys, a file for the text).
  TConsole(int outFd, int inFd) : Fd(outFd), InFd(inFd), Owned(false) {}
  ~TConsole();
  TConsole(const TConsole&) = delete;
  TConsole& operator=(const TConsole&) = delete;

  bool IsOpen() const { return Fd >= 0; }
  // PC colour numbers 0 to 15.
  void SetColours(int text, int background);
  void ClearScreen();
  // UTF-8 text, which may quote names and the environment: its control
  // characters show as glyphs.
  void WriteLine(std::string_view text);
  // Back to the terminal's own default attributes.
  void ResetAttributes();
  // Waits for one key (without echo) and swallows the rest of its sequence.
  void WaitForKey();

 private:
  void Send(std::string_view bytes);
  int Fd = -1;
  int InFd = -1;
  bool Owned = true;
  bool Plain = false;  // text only: the terminal takes no escape sequences
  int Text = 7;
  int Background = 0;
};

}  // namespace brevium
