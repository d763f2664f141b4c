#pragma once
// What the framework needs of a terminal. The ncurses backend and the
// headless test backend implement it; no view ever talks to one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "event.h"
#include "geometry.h"

namespace tv {

// A screen cell: a code page 437 character byte and a PC text attribute
// (background high nibble, foreground low nibble).
struct TScreenCell {
  std::uint8_t Ch = ' ';
  std::uint8_t Attr = 0x07;
  friend bool operator==(const TScreenCell&, const TScreenCell&) = default;
};

// The whole screen as the program last composed it.
struct TScreenBuffer {
  int Width = 0;
  int Height = 0;
  std::vector<TScreenCell> Cells;  // row-major, width * height

  void Resize(int w, int h) {
    Width = w;
    Height = h;
    Cells.assign(std::size_t(w) * std::size_t(h), TScreenCell{});
  }
  TScreenCell& At(int x, int y) {
    return Cells[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
  }
  const TScreenCell& At(int x, int y) const {
    return Cells[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
  }
};

enum class TColorMode { Color, BlackWhite, Monochrome };

struct TCursorState {
  TPoint Where;  // screen cell
  bool Visible = false;
  bool Block = false;  // overwrite mode shows a block cursor
};

class TBackend {
 public:
  virtual ~TBackend() = default;

  virtual TPoint ScreenSize() const = 0;
  virtual TColorMode ColorMode() const = 0;

  // Sends the cells that differ from what was last sent, and the cursor.
  virtual void Flush(const TScreenBuffer& screen, const TCursorState& cursor) = 0;

  // Waits up to timeoutMs (-1: no limit) for input and decodes one event.
  // False when the time ran out with nothing decoded. A resize or a
  // resume after suspension yields evResize (the next Flush then sends
  // every cell); a terminating signal yields evTerminate.
  virtual bool WaitEvent(TEvent& event, int timeoutMs) = 0;

  // One more descriptor for the wait besides the terminal (-1: none), such
  // as a watch on files: once it is readable, WaitEvent calls `readable`
  // and returns true with evNothing, so that the idle pass that follows
  // shows what the call changed.
  virtual void WatchDescriptor(int fd, std::function<void()> readable) = 0;

  virtual void Beep() = 0;

  // Hands the terminal to a child process, as after exit (normal modes,
  // the shell's screen, cursor shown, as an underline where the terminal
  // can set its shape), and takes it again: the cursor back in its own
  // shape, the terminal in the foreground, the screen sent whole at the
  // next Flush and its size read anew (evResize follows).
  virtual void Suspend() = 0;
  virtual void Resume() = 0;

  // Sixel pictures over the cells, on terminals that draw them: whether
  // this one does (it may ask the terminal, once), and the picture each
  // flush keeps over the cells from `cell` on, sent again whenever the
  // whole screen is. An empty picture takes it away: the next flush sends
  // the cells it covered again.
  virtual bool DrawsSixels() { return false; }
  virtual void ShowSixels(TPoint /*cell*/, std::string /*sixel*/) {}
};

}  // namespace tv
