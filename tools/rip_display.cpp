#include "rip_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "png_encoder.h"
#include "rip_renderer.h"
#include "shown_text.h"
#include "sixel_encoder.h"
#include "view_files.h"

namespace brevium::tool {
namespace {

// How long a terminal may take to say what it is.
constexpr int kReplyWaitMs = 500;

// Asks the terminal for its device attributes and returns the reply. The
// terminal's modes come back before any signal that arrived meanwhile is
// taken, so Ctrl+C during the wait leaves no terminal without echo.
std::string AskDeviceAttributes(int tty) {
  struct termios saved {};
  if (tcgetattr(tty, &saved) != 0) return {};
  sigset_t block;
  sigset_t previous;
  sigemptyset(&block);
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP}) sigaddset(&block, s);
  sigprocmask(SIG_BLOCK, &block, &previous);
  struct termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  std::string reply;
  if (tcsetattr(tty, TCSANOW, &raw) == 0 && WriteAll(tty, "\x1B[c")) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyWaitMs);
    while (reply.find('c', reply.find("\x1B[?")) == std::string::npos && reply.size() < 256) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      struct pollfd wait {
        tty, POLLIN, 0
      };
      if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) break;
      char buffer[64];
      const ssize_t n = read(tty, buffer, sizeof buffer);
      if (n <= 0) break;
      reply.append(buffer, static_cast<std::size_t>(n));
    }
  }
  tcsetattr(tty, TCSANOW, &saved);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  return reply;
}

bool TerminalDrawsSixels() {
  if (isatty(STDOUT_FILENO) != 1) return false;
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::string_view(term) == "dumb") return false;
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return false;
  const bool sixel = rip::ReportsSixel(AskDeviceAttributes(tty));
  close(tty);
  return sixel;
}

}  // namespace

int ShowRipOnTerminal(std::string_view shownName, std::string_view scene) {
  if (!TerminalDrawsSixels()) {
    std::fprintf(stderr,
                 "brevium-view: %s: this terminal does not show sixel graphics; "
                 "write the RIP screen as a picture with --png OUT\n",
                 dos::ShownText(shownName).c_str());
    return 1;
  }
  std::string why;
  const std::string sixel = rip::EncodeSixel(rip::RenderRip(scene), why);
  if (sixel.empty()) {
    std::fprintf(stderr, "brevium-view: %s\n", dos::ShownText(why).c_str());
    return 1;
  }
  // The terminal turns the line feed into CR LF: the prompt comes below.
  if (WriteAll(STDOUT_FILENO, sixel) && WriteAll(STDOUT_FILENO, "\n")) return 0;
  std::fprintf(stderr, "brevium-view: standard output: %s\n", std::strerror(errno));
  return 1;
}

void WriteRipPicture(const std::string& out, std::string_view scene) {
  const std::vector<std::uint8_t> png = rip::EncodePng(rip::RenderRip(scene));
  if (png.empty()) throw ViewFileError(out + ": the PNG encoder failed");
  WriteWholeFile(out, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

}  // namespace brevium::tool
