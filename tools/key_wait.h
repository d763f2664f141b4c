#pragma once
// One key from the reader at the terminal, for the pauses of a display.
#include <string_view>

namespace brevium::tool {

// The pause line of a display, and what takes it off the screen again.
inline constexpr std::string_view MorePrompt = "\x1b[0;7m -- More --  any key, Q to stop \x1b[0m";
inline constexpr std::string_view ErasePrompt = "\r\x1b[2K";

// Writes `prompt` to standard output once the terminal `tty` reads keys
// without echo or line buffering (so no key typed at once is echoed), and
// waits for a key. False when the reader asked to stop (Q, Esc, Ctrl+C),
// the prompt could not be written or the terminal is gone. A signal that
// arrives meanwhile is taken once the terminal's own modes are back, so no
// shell is left with a terminal in raw mode.
bool WaitForKeyOn(int tty, std::string_view prompt);

}  // namespace brevium::tool
