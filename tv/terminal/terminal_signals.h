#pragma once
// Signals for the terminal backend. Handlers only write the signal's
// number to a self-pipe (the event loop reads it); crash signals first
// put the terminal back with bytes prepared in advance, written by
// async-signal-safe calls alone, then die as they would have.
#include <termios.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// HUP, INT, QUIT, TERM, USR1, USR2, ALRM, PIPE, VTALRM, PROF, XCPU,
// STKFLT, IO, PWR and the real-time signals: the signals the relay turns
// into a request to end, after which the program rescues what it can and
// ends by the same signal. SEGV, BUS, FPE, ILL, ABRT, TRAP and SYS only
// restore the terminal. SIGXFSZ is not the relay's: the program ignores
// it, so that a write past the file size limit fails as on a full disk.
bool IsTerminatingSignal(int sig);

// Ends the process by `sig` with its default action, so a shell or
// supervisor sees why (a hang-up gives the shell status 129).
[[noreturn]] void EndBySignal(int sig);

class TSignalRelay {
 public:
  // One relay per process (handlers are process-wide). Nullptr and a
  // reason when the pipe cannot be made or a relay exists already.
  static std::unique_ptr<TSignalRelay> Install(std::string& error);
  ~TSignalRelay();
  TSignalRelay(const TSignalRelay&) = delete;
  TSignalRelay& operator=(const TSignalRelay&) = delete;

  // Readable when a signal arrived.
  int Fd() const { return ReadFd; }
  // The signals that arrived since the last call, oldest first.
  std::vector<int> Drain();

  // What a fatal signal restores: the bytes written to the terminal and
  // its saved modes. Called again whenever the modes change.
  // stderrCapture/stderrSaved: while the screen is ours, standard error
  // goes to a capture file; a fatal signal puts it back and replays it
  // (-1: not captured).
  void ArmEmergencyRestore(int ttyFd, const termios& saved, std::string_view bytes,
                           int stderrCapture = -1, int stderrSaved = -1);
  void DisarmEmergencyRestore();

  // Job control: stops the process as SIGTSTP would have, returns once
  // it is continued.
  void StopSelf();

 private:
  TSignalRelay(int readFd, int writeFd) : ReadFd(readFd), WriteFd(writeFd) {}
  int ReadFd;
  int WriteFd;
};

}  // namespace tv
