/*
 * Turns a RIP file into pictures and delivers them either as sixels on standard output or as PNG
 * files. Both ways get their pictures from CallerScreens, so they show the same screens for the
 * same options. The terminal way first asks the terminal whether it draws sixels, then writes
 * screen after screen with a key prompt between them. Questions and keys go through /dev/tty,
 * apart from standard input. Each exchange there puts the terminal's modes back before it returns,
 * so the next one starts from the user's own settings.
 */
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

#include "board_send.h"
#include "key_wait.h"
#include "png_encoder.h"
#include "rip_renderer.h"
#include "rip_screens.h"
#include "shown_text.h"
#include "sixel_encoder.h"
#include "view_files.h"

namespace brevium::tool {
namespace {

// How long a terminal may take to say what it is.
constexpr int ReplyWaitMs = 500;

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
  // ISIG stays set, so Ctrl+C still raises SIGINT, which the mask holds pending until the modes
  // are back.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  // With both at 0 a read returns at once with what is there; the waiting is left to poll, which
  // keeps to the deadline.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  std::string reply;
  if (tcsetattr(tty, TCSANOW, &raw) == 0 && WriteAll(tty, "\x1B[c")) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplyWaitMs);
    // Until the introducer has come, the inner find gives npos and the outer one then finds
    // nothing, so a stray 'c' typed earlier does not end the wait. The size limit stops a terminal
    // that keeps sending.
    while (reply.find('c', reply.find("\x1B[?")) == std::string::npos && reply.size() < 256) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      // The deadline is fixed once, so a reply in pieces cannot stretch the wait. A negative
      // timeout would make poll wait without end.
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
  // Tested before the terminal is opened, so redirected output sends no query to the screen.
  if (isatty(STDOUT_FILENO) != 1) return false;
  const char* term = std::getenv("TERM");
  if (term == nullptr || std::string_view(term) == "dumb") return false;
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return false;
  const bool sixel = rip::ReportsSixel(AskDeviceAttributes(tty));
  close(tty);
  return sixel;
}

// Writes one screen as sixels and a line end, the prompt coming below.
bool ShowScreen(const rip::TRipImage& screen) {
  std::string why;
  const std::string sixel = rip::EncodeSixel(screen, why);
  if (sixel.empty()) {
    std::fprintf(stderr, "brevium-view: %s\n", dos::ShownText(why).c_str());
    return false;
  }
  if (WriteAll(STDOUT_FILENO, sixel) && WriteAll(STDOUT_FILENO, "\n")) return true;
  std::fprintf(stderr, "brevium-view: standard output: %s\n", std::strerror(errno));
  return false;
}

// The prompt at a pause; false when the reader asked to stop.
bool PromptForMore(int tty) {
  const bool more = WaitForKeyOn(tty, MorePrompt);
  // The prompt is erased whatever the answer was, hence the write comes first; if it fails, that
  // counts as a stop.
  return WriteAll(STDOUT_FILENO, ErasePrompt) && more;
}

}  // namespace

std::vector<rip::TRipImage> CallerScreens(std::string_view file, const RipViewOptions& options) {
  // Raw renders the file as it stands, in one picture. Otherwise the bytes and the pauses must
  // come from the same SendAsBoard result.
  if (options.Raw) return {rip::RenderRip(file, options.Fonts, options.Icons)};
  const view::TBoardSend sent = view::SendAsBoard(file, options.BbsName);
  return rip::RenderRipScreens(sent.Bytes, sent.Pauses, options.Fonts, options.Icons);
}

int ShowRipOnTerminal(std::string_view shownName, std::string_view file,
                      const RipViewOptions& options) {
  if (!TerminalDrawsSixels()) {
    std::fprintf(stderr,
                 "brevium-view: %s: this terminal does not show sixel graphics; "
                 "write the RIP screen as a picture with --png OUT\n",
                 dos::ShownText(shownName).c_str());
    return 1;
  }
  const std::vector<rip::TRipImage> screens = CallerScreens(file, options);
  // Without a person at the terminal the pauses pass at once.
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    if (!ShowScreen(screens[i])) {
      if (tty >= 0) close(tty);
      return 1;
    }
    // No prompt follows the last screen: three screens pause twice. A reader who stops has not met
    // an error, so the result is still 0.
    if (i + 1 < screens.size() && tty >= 0 && !PromptForMore(tty)) break;
  }
  if (tty >= 0) close(tty);
  return 0;
}

std::string PausePictureName(const std::string& out, std::size_t page) {
  const std::size_t slash = out.rfind('/');
  const std::size_t dot = out.rfind('.');
  // The dot must lie in the last path part and not begin it: "out.png" gives "out-1.png", but
  // "dir.d/out" gives "dir.d/out-1" and ".png" gives ".png-1".
  const bool extension =
      dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash + 1);
  const std::size_t at = extension ? dot : out.size();
  return out.substr(0, at) + "-" + std::to_string(page) + out.substr(at);
}

void WriteRipPictures(const std::string& out, std::string_view file,
                      const RipViewOptions& options) {
  const std::vector<rip::TRipImage> screens = CallerScreens(file, options);
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // The last screen gets the plain name: three screens for "out.png" become "out-1.png",
    // "out-2.png" and "out.png".
    const std::string name = i + 1 < screens.size() ? PausePictureName(out, i + 1) : out;
    const std::vector<std::uint8_t> png = rip::EncodePng(screens[i]);
    if (png.empty()) throw ViewFileError(name + ": the PNG encoder failed");
    // Each picture is written before the next is encoded, so a later failure leaves the earlier
    // files in place.
    WriteWholeFile(name, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }
}

}  // namespace brevium::tool
