#pragma once
// Turns the bytes of a RIPscrip scene into commands. Pure: bytes go in,
// commands come out, so the framing can be tested with tables of byte
// strings. Lines that begin with "!|" (or Ctrl-A/Ctrl-B and "|", which may
// stand anywhere in a line) hold commands; every other line is raw text
// for the text window. Commands that cannot be read are skipped whole.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "rip_command.h"

namespace rip {

class TRipParser {
 public:
  // A joined command line longer than this is cut; no scene needs it.
  static constexpr std::size_t MaxLine = 64 * 1024;

  // Appends bytes and decodes every complete line in them.
  void Feed(std::string_view bytes);
  // The input has ended: decodes a last line without line end.
  void Finish();
  // Takes the oldest decoded command.
  bool Pop(TRipCommand& command);
  bool HasCommands() const { return !Commands.empty(); }

 private:
  void TakeLine(std::string_view physical, std::string_view lineEnd);
  void DecodeCommandLine(std::string_view line);
  void DecodeCommand(std::string_view command);
  void PushRawText(std::string_view text);

  std::string Pending;      // bytes of an unfinished physical line
  std::string Joined;       // a command line continued by a trailing "\"
  bool Continuing = false;  // Joined waits for its next physical line
  std::deque<TRipCommand> Commands;
};

// Every command of a whole scene.
std::vector<TRipCommand> ParseRip(std::string_view scene);

// The text argument with its escapes resolved: a backslash and the byte
// after it (\| \! \\ or any other) stand for that byte.
std::string UnescapeRipText(std::string_view text);

}  // namespace rip
