#pragma once
// Directories as a directory tree shows them: which may be entered, and
// the subdirectories of one, in DOS form.
#include <string>
#include <string_view>
#include <vector>

namespace dos {

// The full DOS form of a directory the process may enter and read ("..",
// relative names and a trailing "\" allowed). Throws DosError with
// FileOp::ChangeDir: 15 for an unmapped drive, 3 when it is missing or not
// a directory, 5 when it may not be entered or its entries not be read.
std::string EnterableDirectory(std::string_view dosPath);

// The subdirectories of a DOS directory, as DOS shows them: upper case
// unless that would name another entry, hidden ones left out, sorted by
// the shown name. Each name resolves back to its directory. Nothing when
// the directory cannot be read.
std::vector<std::string> SubdirectoryNames(std::string_view dosDir);

}  // namespace dos
