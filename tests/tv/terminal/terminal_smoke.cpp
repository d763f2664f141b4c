// A tiny program on the real terminal backend, driven under tmux by
// terminal_smoke_test.py: draws a frame and describes every event.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "terminal_backend.h"

namespace {

// Each cell is clipped on its own, so a text may begin left of the screen or run past its right
// edge and the part that fits is still drawn. Every byte fills one cell, so line-drawing and
// accented characters must be given as single bytes, not as UTF-8.
void Put(tv::TScreenBuffer& screen, int x, int y, const std::string& text, std::uint8_t attr) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int cx = x + int(i);
    if (cx < 0 || cx >= screen.Width || y < 0 || y >= screen.Height) continue;
    screen.At(cx, y) = {std::uint8_t(text[i]), attr};
  }
}

// The result is built as a string because a paste has no length limit that would fit buf; the
// numeric forms are short enough for its 128 bytes. Events without a case of their own,
// evTerminate among them, come out as their bare code.
std::string Describe(const tv::TEvent& e) {
  char buf[128];
  switch (e.What) {
    case tv::evKeyDown:
      std::snprintf(buf, sizeof buf, "key %04X char %02X shift %02X", e.KeyDown.KeyCode,
                    e.KeyDown.CharCode, e.KeyDown.ShiftState);
      return buf;
    case tv::evMouseDown:
    case tv::evMouseUp:
    case tv::evMouseMove:
    case tv::evMouseWheel:
      std::snprintf(buf, sizeof buf, "mouse %04X at %d,%d buttons %d flags %d wheel %d", e.What,
                    e.Mouse.Where.X, e.Mouse.Where.Y, e.Mouse.Buttons, e.Mouse.EventFlags,
                    e.Mouse.Wheel);
      return buf;
    case tv::evPaste: return "paste [" + e.Paste + "]";
    case tv::evResize: return "resize";
    default: std::snprintf(buf, sizeof buf, "event %04X", e.What); return buf;
  }
}

}  // namespace

int main() {
  std::string error;
  std::unique_ptr<tv::TTerminalBackend> terminal = tv::TTerminalBackend::Create("Smoke!", error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  std::string last = "none";
  int count = 0;
  bool block = false;
  tv::TScreenBuffer screen;
  for (;;) {
    const tv::TPoint size = terminal->ScreenSize();
    // The size is asked for again on every pass, so the frame drawn after a resize event already
    // has the new width and height.
    screen.Resize(size.X, size.Y);
    Put(screen, 0, 0, std::string(std::size_t(size.X), ' '), 0x70);
    Put(screen, 0, 0, " Smoke " + std::to_string(size.X) + "x" + std::to_string(size.Y), 0x70);
    std::string top = "\xDA" + std::string(20, '\xC4') + "\xBF";
    Put(screen, 1, 1, top, 0x1F);
    // The row is 10 + 11 + 1 = 22 cells, as wide as the corners and 20 lines above it, so the
    // right border lines up. "bright" then goes over the blanks in columns 12 to 17.
    Put(screen, 1, 2, "\xB3 caf\x82 \xDB\xB0 " + std::string(11, ' ') + "\xB3", 0x1E);
    Put(screen, 12, 2, "bright", 0xCF);
    Put(screen, 1, 3, "\xC0" + std::string(20, '\xC4') + "\xD9", 0x1F);
    Put(screen, 0, 4, "last: " + last, 0x07);
    Put(screen, 0, 5, "count: " + std::to_string(count), 0x07);
    terminal->Flush(screen, {{2, 6}, true, block});

    tv::TEvent e;
    // A wait that brings no event draws the frame again without counting.
    if (!terminal->WaitEvent(e, 5000)) continue;
    ++count;
    last = Describe(e);
    if (e.What == tv::evTerminate) {
      // The backend is destroyed first, so its destructor has run before the message is printed.
      terminal.reset();
      std::printf("terminated by signal %ld\n", e.Message.InfoInt);
      return 0;
    }
    if (e.What == tv::evKeyDown && e.KeyDown.KeyCode == tv::kbAltX) break;
    if (e.What == tv::evKeyDown && e.KeyDown.KeyCode == tv::kbIns) block = !block;
    if (e.What == tv::evKeyDown && e.KeyDown.KeyCode == tv::kbCtrlG) terminal->Beep();
    if (e.What == tv::evKeyDown && e.KeyDown.KeyCode == tv::kbF8)
      std::fprintf(stderr, "a note on stderr\n");
    if (e.What == tv::evKeyDown && e.KeyDown.KeyCode == tv::kbF7) {
      std::fprintf(stderr, "about to abort\n");
      // abort() runs no destructors, so the backend's own does not run on this way out.
      std::abort();
    }
    if (e.What == tv::evKeyDown && e.KeyDown.KeyCode == tv::kbF9) {
      terminal->Suspend();
      std::printf("suspended\n");
      // Without the flush, a buffered stdout could hold the word back until after Resume.
      std::fflush(stdout);
      terminal->Resume();
    }
  }
  terminal.reset();
  std::printf("bye after %d events\n", count);
  return 0;
}
