#include "key_wait.h"

#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

#include "view_files.h"

namespace brevium::tool {
namespace {

constexpr char CtrlC = '\x03';
constexpr char Escape = '\x1B';

// Reads one key, or nothing when a signal came first or the terminal went.
bool ReadKey(int tty, int signals, char& key) {
  struct pollfd wait[2] = {{tty, POLLIN, 0}, {signals, POLLIN, 0}};
  for (;;) {
    const int ready = poll(wait, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || (wait[1].revents & POLLIN)) return false;
    const ssize_t n = read(tty, &key, 1);
    if (n < 0 && errno == EINTR) continue;
    return n == 1;
  }
}

}  // namespace

bool WaitForKeyOn(int tty, std::string_view prompt) {
  struct termios saved {};
  if (tcgetattr(tty, &saved) != 0) return false;
  sigset_t block;
  sigset_t previous;
  sigemptyset(&block);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) sigaddset(&block, s);
  sigprocmask(SIG_BLOCK, &block, &previous);
  const int signals = signalfd(-1, &block, SFD_CLOEXEC);
  struct termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  char key = 0;
  const bool read = signals >= 0 && tcsetattr(tty, TCSANOW, &raw) == 0 &&
                    WriteAll(STDOUT_FILENO, prompt) && ReadKey(tty, signals, key);
  tcflush(tty, TCIFLUSH);  // the rest of a function key's sequence
  tcsetattr(tty, TCSANOW, &saved);
  if (signals >= 0) close(signals);
  // A pending signal is delivered here, with the terminal as it was.
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return read && key != 'q' && key != 'Q' && key != Escape && key != CtrlC;
}

}  // namespace brevium::tool
