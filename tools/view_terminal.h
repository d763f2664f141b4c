#pragma once
// Shows a Wildcat! display text on standard output as a caller's ANSI
// terminal shows it: colours, 80-column lines, a "more" prompt at each
// pause and after each full screen when a person is watching, colours
// reset at the end and on Ctrl+C.
#include <string>
#include <string_view>

namespace brevium::tool {

struct ShowOptions {
  bool Raw = false;     // macros shown as text, never acted on
  bool Page = true;     // a prompt after each full screen, not only at pauses
  std::string BbsName;  // what "@BBS@" becomes, in code page 437
};

// Returns the exit status: 0 when the text was shown (or the reader
// stopped at a prompt), 1 when standard output failed.
int ShowOnTerminal(std::string_view text, const ShowOptions& options);

}  // namespace brevium::tool
