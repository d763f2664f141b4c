#pragma once
// A backend without a terminal: an in-memory screen and a scripted event
// queue, so tests drive the real event loop and read back what it drew.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"

namespace dos {
class FixedClock;
}

namespace tv {

class THeadlessBackend : public TBackend {
 public:
  explicit THeadlessBackend(int width = 80, int height = 25, TColorMode mode = TColorMode::Color);

  TPoint ScreenSize() const override { return {Width, Height}; }
  TColorMode ColorMode() const override { return Mode; }
  void Flush(const TScreenBuffer& screen, const TCursorState& cursor) override;
  // The next scripted event. With the script used up: false (a timeout),
  // after advancing Clock (if set) by timeoutMs. After IdleLimit such
  // timeouts in a row an evTerminate ends a test that forgot its Alt-X.
  bool WaitEvent(TEvent& event, int timeoutMs) override;
  // Looked at, without waiting, before every scripted step.
  void WatchDescriptor(int fd, std::function<void()> readable) override;
  void Beep() override { ++Beeps; }
  void Suspend() override { ++Suspends; }
  void Resume() override { ++Resumes; }
  bool DrawsSixels() override { return SixelTerminal; }
  void ShowSixels(TPoint cell, std::string sixel) override {
    SixelCell = cell;
    Sixel = std::move(sixel);
  }

  // Script
  void PushEvent(const TEvent& event);
  void PushKey(std::uint16_t keyCode, std::uint8_t charCode = 0, std::uint8_t shift = 0);
  // Typed text, UTF-8, as the terminal brings it: one key per character
  // with a CP437 byte, a paste of the plain form of one without (“ -> "),
  // kbUnmappable for one with neither.
  void PushText(std::string_view utf8);
  void PushMouse(std::uint16_t what, TPoint where, std::uint8_t buttons = mbLeftButton,
                 std::uint8_t flags = 0);
  // Press and release at one cell.
  void PushClick(TPoint where, std::uint8_t button = mbLeftButton);
  void PushPaste(std::string_view cp437);
  // A paste of UTF-8 text as the terminal brings it: characters in CP437
  // or their plain forms, then one kbUnmappable when any had neither.
  void PushPasteUtf8(std::string_view utf8);
  void PushTimeout();  // one WaitEvent that finds nothing
  // A timeout that first keeps the screen as last flushed in Snapshots,
  // to look at a modal state (an open menu) from outside.
  void PushSnapshot();
  void PushResize(int width, int height);  // the size changes when it is read
  void PushTerminate(int signal);
  bool ScriptEmpty() const { return Script.empty(); }

  // What the program sent last
  std::string Line(int y) const;   // UTF-8
  std::string ScreenText() const;  // rows joined by '\n', UTF-8
  std::uint8_t Char(int x, int y) const;
  std::uint8_t Attr(int x, int y) const;
  // The attributes of a row as two hex digits per cell (for snapshots).
  std::string AttrLine(int y) const;
  const TScreenBuffer& Screen() const { return Last; }
  std::vector<TScreenBuffer> Snapshots;
  static std::string LineOf(const TScreenBuffer& screen, int y);  // UTF-8
  const TCursorState& Cursor() const { return LastCursor; }

  int Width;
  int Height;
  TColorMode Mode;
  dos::FixedClock* Clock = nullptr;
  int TimeoutsSeen = 0;  // WaitEvent calls that returned false
  int LastTimeoutMs = 0;
  int Flushes = 0;
  int Beeps = 0;
  int Suspends = 0;
  int Resumes = 0;
  int IdleLimit = 200;
  bool SixelTerminal = false;  // what DrawsSixels answers
  TPoint SixelCell;            // the picture shown last, and where
  std::string Sixel;

 private:
  struct Step {
    bool Timeout = false;
    bool Snapshot = false;
    bool Resize = false;
    int W = 0, H = 0;
    TEvent Event;
  };
  std::deque<Step> Script;
  TScreenBuffer Last;
  TCursorState LastCursor;
  int IdleRun = 0;
  int WatchedFd = -1;
  std::function<void()> WatchedReadable;
  bool TakeWatched();
};

}  // namespace tv
