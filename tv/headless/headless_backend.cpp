/*
 * Stands in for a terminal: Flush copies the drawn screen into Last, and WaitEvent hands out the
 * steps that the Push methods queued. A test fills the script, runs the program and then reads
 * Last through Line, Char or Attr. A readable watched descriptor goes before the script, and the
 * script before idle timeouts. A timeout returns at once and moves the clock, if one is set,
 * instead of sleeping.
 */
#include "headless_backend.h"

#include <poll.h>

#include <cstdio>

#include "clock.h"
#include "cp437.h"

namespace tv {

THeadlessBackend::THeadlessBackend(int width, int height, TColorMode mode)
    : Width(width), Height(height), Mode(mode) {
  // Gives Last its size at once, so that the screen can be read before the first Flush.
  Last.Resize(width, height);
}

void THeadlessBackend::Flush(const TScreenBuffer& screen, const TCursorState& cursor) {
  Last = screen;
  LastCursor = cursor;
  ++Flushes;
}

bool THeadlessBackend::WaitEvent(TEvent& event, int timeoutMs) {
  // A negative timeout counts as one second on the clock, while LastTimeoutMs keeps the value as
  // it was passed.
  const int waited = timeoutMs < 0 ? 1000 : timeoutMs;
  auto timeOut = [&] {
    ++TimeoutsSeen;
    LastTimeoutMs = timeoutMs;
    if (Clock) {
      // Milliseconds carry into seconds: at 900 with 250 waited the sum is 1150, so Millisecond
      // becomes 150 and the clock advances one second.
      int ms = Clock->Time.Millisecond + waited;
      Clock->Time.Millisecond = ms % 1000;
      if (ms >= 1000) Clock->AdvanceSeconds(ms / 1000);
    }
    return false;
  };
  // The caller gets a blank event and true, so its loop takes a turn after the callback has run.
  // No scripted step is used up, and IdleRun stays as it was.
  if (TakeWatched()) {
    event = TEvent{};
    return true;
  }
  if (!Script.empty()) {
    Step s = Script.front();
    Script.pop_front();
    // Scripted timeouts also reset the count, so only calls that find the script empty add up to
    // IdleLimit.
    IdleRun = 0;
    // PushSnapshot sets Timeout as well, so a snapshot step goes on to end as a timeout on the
    // next line.
    if (s.Snapshot) Snapshots.push_back(Last);
    if (s.Timeout) return timeOut();
    if (s.Resize) {
      // The size changes together with the event that reports it. Last keeps its old size until
      // the program flushes again.
      Width = s.W;
      Height = s.H;
      event = TEvent{};
      event.What = evResize;
      return true;
    }
    event = s.Event;
    return true;
  }
  // With a limit of 200, 199 idle calls time out and the next one terminates. The test is for
  // equality, so later idle calls are timeouts again until a scripted step restarts the count.
  if (++IdleRun == IdleLimit) {
    event = TEvent{};
    event.What = evTerminate;
    event.Message.InfoInt = 15;
    return true;
  }
  return timeOut();
}

void THeadlessBackend::WatchDescriptor(int fd, std::function<void()> readable) {
  WatchedFd = fd;
  WatchedReadable = std::move(readable);
}

bool THeadlessBackend::TakeWatched() {
  if (WatchedFd < 0) return false;
  pollfd watched{WatchedFd, POLLIN, 0};
  // A zero timeout keeps poll from blocking. An error or a hangup without POLLIN does not count as
  // readable.
  if (::poll(&watched, 1, 0) <= 0 || !(watched.revents & POLLIN)) return false;
  // The callback has to consume the input: poll goes on reporting unread bytes, and the script
  // would then never get its turn.
  if (WatchedReadable) WatchedReadable();
  return true;
}

void THeadlessBackend::PushEvent(const TEvent& event) {
  Step s;
  s.Event = event;
  Script.push_back(s);
}

void THeadlessBackend::PushKey(std::uint16_t keyCode, std::uint8_t charCode, std::uint8_t shift) {
  // Codes from 0x20 to 0xFF are their own character, so PushKey(0x41) carries 0x41 as charCode
  // too. Other codes are looked up with CharCodeOf.
  if (charCode == 0 && keyCode >= 0x20 && keyCode <= 0xFF)
    charCode = static_cast<std::uint8_t>(keyCode);
  if (charCode == 0) charCode = CharCodeOf(keyCode);
  PushEvent(TEvent::Key(keyCode, charCode, shift));
}

void THeadlessBackend::PushText(std::string_view utf8) {
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    // The loop has no other step forward: it relies on DecodeUtf8 moving pos on, even past bytes
    // it cannot decode.
    const auto cp = dos::DecodeUtf8(utf8, pos);
    if (!cp) {
      PushKey(kbUnmappable);
      continue;
    }
    if (*cp == '\n' || *cp == '\r') {
      PushKey(kbEnter);
    } else if (*cp == '\t') {
      // CP437 bytes below 0x20 have glyphs, but as keys they would be control codes, so such
      // characters go on to the plain form.
      PushKey(kbTab);
    } else if (auto b = dos::UnicodeToCp437(*cp); b && *b >= 0x20) {
      PushKey(*b, *b);
    } else if (const std::string plain = dos::Cp437TextOf(*cp); !plain.empty()) {
      PushPaste(plain);  // as the terminal brings a plain form: as text
    } else {
      PushKey(kbUnmappable);
    }
  }
}

void THeadlessBackend::PushPasteUtf8(std::string_view utf8) {
  std::string text;
  bool refused = false;
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const auto cp = dos::DecodeUtf8(utf8, pos);
    // Line breaks and tabs are kept as they are, before the lookup that would treat them as
    // characters to convert.
    if (cp && (*cp == '\r' || *cp == '\n' || *cp == '\t')) {
      text += char(*cp);
      continue;
    }
    const std::string plain = cp ? dos::Cp437TextOf(*cp) : std::string();
    // Once set it stays set, so several refused characters still give a single kbUnmappable,
    // queued after the text.
    refused = refused || plain.empty();
    text += plain;
  }
  PushPaste(text);
  if (refused) PushKey(kbUnmappable);
}

void THeadlessBackend::PushMouse(std::uint16_t what, TPoint where, std::uint8_t buttons,
                                 std::uint8_t flags) {
  TEvent e;
  e.What = what;
  e.Mouse.Where = where;
  e.Mouse.Buttons = buttons;
  e.Mouse.EventFlags = flags;
  PushEvent(e);
}

void THeadlessBackend::PushClick(TPoint where, std::uint8_t button) {
  PushMouse(evMouseDown, where, button);
  PushMouse(evMouseUp, where, 0);
}

void THeadlessBackend::PushPaste(std::string_view cp437) {
  TEvent e;
  e.What = evPaste;
  e.Paste = std::string(cp437);
  PushEvent(e);
}

void THeadlessBackend::PushTimeout() {
  Step s;
  s.Timeout = true;
  Script.push_back(s);
}

void THeadlessBackend::PushSnapshot() {
  Step s;
  s.Timeout = true;
  s.Snapshot = true;
  Script.push_back(s);
}

void THeadlessBackend::PushResize(int width, int height) {
  Step s;
  s.Resize = true;
  s.W = width;
  s.H = height;
  Script.push_back(s);
}

void THeadlessBackend::PushTerminate(int signal) {
  TEvent e;
  e.What = evTerminate;
  e.Message.InfoInt = signal;
  PushEvent(e);
}

// Static, so that it serves the kept Snapshots as well as Last. One cell can take several bytes of
// UTF-8, so a byte index into the row is not a column.
std::string THeadlessBackend::LineOf(const TScreenBuffer& screen, int y) {
  std::string row;
  if (y < 0 || y >= screen.Height) return row;
  // Cells show glyphs for every byte, control range included.
  for (int x = 0; x < screen.Width; ++x)
    dos::AppendUtf8(row, dos::Cp437ToUnicode(screen.At(x, y).Ch));
  return row;
}

std::string THeadlessBackend::Line(int y) const { return LineOf(Last, y); }

std::string THeadlessBackend::ScreenText() const {
  std::string out;
  for (int y = 0; y < Last.Height; ++y) {
    if (y) out.push_back('\n');
    out += Line(y);
  }
  return out;
}

std::uint8_t THeadlessBackend::Char(int x, int y) const {
  return x >= 0 && y >= 0 && x < Last.Width && y < Last.Height ? Last.At(x, y).Ch : 0;
}

std::uint8_t THeadlessBackend::Attr(int x, int y) const {
  return x >= 0 && y >= 0 && x < Last.Width && y < Last.Height ? Last.At(x, y).Attr : 0;
}

std::string THeadlessBackend::AttrLine(int y) const {
  std::string out;
  if (y < 0 || y >= Last.Height) return out;
  // Two digits and the terminating null that snprintf writes. Cell x therefore starts at character
  // 2 * x of the result.
  char hex[3];
  for (int x = 0; x < Last.Width; ++x) {
    std::snprintf(hex, sizeof hex, "%02X", Last.At(x, y).Attr);
    out += hex;
  }
  return out;
}

}  // namespace tv
