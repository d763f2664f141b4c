#pragma once
// What the exports of a display file into other boards' formats and HTML
// are told besides the text.
#include <string>

namespace view {

struct ExportInfo {
  std::string Title;  // UTF-8: the file's name, for formats that name it
  bool Raw = false;   // the board's macros kept as text, not acted on
};

}  // namespace view
