#pragma once
// What the board sends a caller for a display file that it passes on as it
// stands, such as NEWSLTR.RIP: its macros acted on ("@BBS@" the board's
// name, "@CLS@" the ANSI clear screen, colour codes the ANSI colours, the
// rest nothing) and the places where it waits for the caller's key.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace view {

struct TBoardSend {
  std::string Bytes;                // code page 437 with ANSI sequences
  std::vector<std::size_t> Pauses;  // offsets in Bytes, in order
};

// `bbsName` is in code page 437.
TBoardSend SendAsBoard(std::string_view file, std::string_view bbsName);

}  // namespace view
