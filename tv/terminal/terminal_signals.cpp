#include "terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace tv {
namespace {

// Process-wide because signal handlers can reach nothing else.
std::atomic<int> gWriteFd{-1};
std::atomic<int> gTerminateCount{0};

// The emergency restore: filled outside handlers, read inside them.
std::atomic<bool> gArmed{false};
int gTtyFd = -1;
termios gSavedModes{};
std::array<char, 512> gRestoreBytes{};
std::size_t gRestoreLength = 0;
int gStderrCapture = -1;
int gStderrSaved = -1;

// Resizes and job control, handled by the loop.
constexpr std::array<int, 3> Control{SIGWINCH, SIGTSTP, SIGCONT};
// Every signal whose default action ends the process, but for the crashes
// below, SIGKILL and SIGXFSZ (the real-time signals too): the program
// rescues the text and then ends by it. SIGXFSZ is left as the program set
// it: ignored, a write past the file size limit fails and is reported.
constexpr std::array<int, 14> Terminating{SIGHUP,  SIGINT,    SIGQUIT, SIGTERM,   SIGUSR1,
                                          SIGUSR2, SIGALRM,   SIGPIPE, SIGVTALRM, SIGPROF,
                                          SIGXCPU, SIGSTKFLT, SIGIO,   SIGPWR};
// Crashes: nothing may run but the terminal's restore.
constexpr std::array<int, 7> Fatal{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// The actions ours replaced, by signal number.
std::array<struct sigaction, NSIG> gOld{};

bool IsRealTime(int sig) { return sig >= SIGRTMIN && sig <= SIGRTMAX; }

// Calls `f` for every signal the relay takes, relayed or fatal, in the
// order they are installed.
template <typename F>
void ForEachSignal(F&& f) {
  for (int sig : Control) f(sig, false);
  for (int sig : Terminating) f(sig, false);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) f(sig, false);
  for (int sig : Fatal) f(sig, true);
}

// Enough ignored terminate requests: the program is stuck, so the user's
// kill must still work.
constexpr int TerminateGiveUp = 3;

void EmergencyRestore() {
  if (!gArmed.exchange(false)) return;
  std::size_t done = 0;
  while (done < gRestoreLength) {
    const ssize_t n = ::write(gTtyFd, gRestoreBytes.data() + done, gRestoreLength - done);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  ::tcsetattr(gTtyFd, TCSANOW, &gSavedModes);
  if (gStderrSaved >= 0) {
    // What went to standard error meanwhile (an assertion's message) is
    // shown now, with the reason of the crash that follows.
    ::dup2(gStderrSaved, STDERR_FILENO);
    char buf[512];
    off_t at = 0;
    for (;;) {
      const ssize_t n = ::pread(gStderrCapture, buf, sizeof buf, at);
      if (n <= 0) break;
      if (::write(STDERR_FILENO, buf, std::size_t(n)) != n) break;
      at += n;
    }
  }
}

void DieOf(int sig, const struct sigaction& old) {
  EmergencyRestore();
  ::sigaction(sig, &old, nullptr);
  ::raise(sig);  // delivered with the old action once this handler returns
}

void OnRelayed(int sig) {
  const int saved = errno;
  if (IsTerminatingSignal(sig)) {
    if (gTerminateCount.fetch_add(1) + 1 >= TerminateGiveUp) {
      struct sigaction dfl {};
      dfl.sa_handler = SIG_DFL;
      DieOf(sig, dfl);
      errno = saved;
      return;
    }
  }
  const int fd = gWriteFd.load();
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n =
        ::write(fd, &byte, 1);  // a full pipe already holds a wake-up
  }
  errno = saved;
}

void OnFatal(int sig) { DieOf(sig, gOld[std::size_t(sig)]); }

void SetHandler(int sig, void (*handler)(int), struct sigaction* old) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  ::sigaction(sig, &sa, old);
}

}  // namespace

bool IsTerminatingSignal(int sig) {
  return IsRealTime(sig) ||
         std::find(Terminating.begin(), Terminating.end(), sig) != Terminating.end();
}

void EndBySignal(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
  // Only a signal whose default is to be ignored gets here.
  ::_exit(128 + sig);
}

std::unique_ptr<TSignalRelay> TSignalRelay::Install(std::string& error) {
  if (gWriteFd.load() >= 0) {
    error = "the terminal is open already";
    return nullptr;
  }
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    error = std::string("cannot create a pipe: ") + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<TSignalRelay> relay(new TSignalRelay(fds[0], fds[1]));
  gTerminateCount = 0;
  gWriteFd = fds[1];
  ForEachSignal([](int sig, bool fatal) {
    SetHandler(sig, fatal ? OnFatal : OnRelayed, &gOld[std::size_t(sig)]);
  });
  return relay;
}

TSignalRelay::~TSignalRelay() {
  DisarmEmergencyRestore();
  ForEachSignal([](int sig, bool) { ::sigaction(sig, &gOld[std::size_t(sig)], nullptr); });
  gWriteFd = -1;
  ::close(WriteFd);
  ::close(ReadFd);
}

std::vector<int> TSignalRelay::Drain() {
  std::vector<int> signals;
  std::array<unsigned char, 64> buf{};
  for (;;) {
    const ssize_t n = ::read(ReadFd, buf.data(), buf.size());
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) signals.push_back(buf[std::size_t(i)]);
  }
  return signals;
}

void TSignalRelay::ArmEmergencyRestore(int ttyFd, const termios& saved, std::string_view bytes,
                                       int stderrCapture, int stderrSaved) {
  gArmed = false;  // no handler reads the buffers while they change
  gTtyFd = ttyFd;
  gStderrCapture = stderrCapture;
  gStderrSaved = stderrSaved;
  gSavedModes = saved;
  gRestoreLength = std::min(bytes.size(), gRestoreBytes.size());
  std::memcpy(gRestoreBytes.data(), bytes.data(), gRestoreLength);
  gArmed = true;
}

void TSignalRelay::DisarmEmergencyRestore() { gArmed = false; }

void TSignalRelay::StopSelf() {
  // SIGTSTP's own action stops the process; ours only relays it.
  struct sigaction ours {};
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(SIGTSTP, &dfl, &ours);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(SIGTSTP);
  ::sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace tv
