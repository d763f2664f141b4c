#pragma once
// One item of a RIPscrip scene as the parser hands it on: a command with
// its numbers and text, or raw text for the text window.
#include <string>
#include <vector>

namespace rip {

struct TRipCommand {
  enum class Kind { Command, RawText };
  Kind ItemKind = Kind::Command;
  // Level digits and command character: "L", "1U", "1\x1B".
  std::string Name;
  // The numeric arguments in order; for point lists the count first.
  std::vector<int> Numbers;
  // The text argument with its escapes resolved, or the raw bytes (line
  // end included) of a line that is not a RIPscrip line.
  std::string Text;

  friend bool operator==(const TRipCommand&, const TRipCommand&) = default;
};

}  // namespace rip
