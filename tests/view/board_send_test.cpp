// What the board sends a caller for a RIP newsletter, byte for byte, and
// where it waits.
#include "board_send.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace view {
namespace {

// What labels the row in a failure message; the other three are the input and the two results it
// must give.
struct Case {
  const char* What;
  std::string File;
  std::string Bytes;
  // Each entry is the number of bytes sent before a wait, so it is an offset into Bytes and not
  // into File. In "two pages" the first wait comes after "a" and its line end, 3 bytes, and the
  // second after "b" and its line end, at 6.
  std::vector<std::size_t> Pauses;
};

const Case Cases[] = {
    {"RIP lines pass as they are", "!|*|c0F|L00001010\r\n", "!|*|c0F|L00001010\r\n", {}},
    {"a pause in a text command", "!|@0008@PAUSE@\r\n!|#\r\n", "!|@0008\r\n!|#\r\n", {7}},
    {"the board's name in a button label",
     "!|1U0B7RHJ8N0000<>@BBS@ - New\\\r\nsletter<>\r\n",
     "!|1U0B7RHJ8N0000<>Night Owl - New\\\r\nsletter<>\r\n",
     {}},
    {"a text command that is only a macro",
     "!|1K|*|@0000@NOPAUSE@|w0000000010\r\n",
     "!|1K|*|@0000|w0000000010\r\n",
     {}},
    {"colour codes become ANSI colours",
     "@0E@Hi @1F@there\r\n",
     "\x1b[0;1;33;40mHi \x1b[0;1;37;44mthere\r\n\x1b[0m",
     {}},
    {"clear screen", "@07@@CLS@\r\n", "\x1b[2J\x1b[H\r\n", {}},
    {"two pages", "a\r\n@PAUSE@b\r\n@PAUSE@\r\n", "a\r\nb\r\n\r\n", {3, 6}},
    {"a macro the board does not know stays", "@USER@\r\n", "@USER@\r\n", {}},
    {"nothing after Ctrl+Z", "!|#\r\n\x1A@PAUSE@junk", "!|#\r\n", {}},
};

// The name passed here must match the one written into the expected button label. EXPECT lets the
// later cases run after one fails.
TEST(BoardSend, GivesTheBytesAndPausesOfEachCase) {
  for (const Case& c : Cases) {
    const TBoardSend sent = SendAsBoard(c.File, "Night Owl");
    EXPECT_EQ(sent.Bytes, c.Bytes) << c.What;
    EXPECT_EQ(sent.Pauses, c.Pauses) << c.What;
  }
}

}  // namespace
}  // namespace view
