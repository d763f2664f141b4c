#pragma once
// What a display file is, so the viewer can pick the right renderer.
#include <string_view>

namespace view {

enum class FileKind {
  WildcatText,  // code page 437 with Wildcat! codes (NEWSLTR.BBS)
  Ripscrip,     // RIPscrip commands (NEWSLTR.RIP)
  Binary,       // not a display file at all
};

// A zero byte before the Ctrl+Z that ends a text marks a binary file; a
// ".RIP" name or a first line of RIPscrip ("!|") a RIP file.
FileKind ClassifyFile(std::string_view name, std::string_view bytes);

}  // namespace view
