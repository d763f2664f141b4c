#pragma once
// Directory search with DOS attribute semantics.
#include <string>
#include <string_view>
#include <vector>

namespace dos {

enum : int {
  faReadOnly = 0x01,
  faHidden = 0x02,
  faSysFile = 0x04,
  faVolumeID = 0x08,
  faDirectory = 0x10,
  faArchive = 0x20,
  faAnyFile = 0x3F
};

struct SearchRec {
  std::string Name;  // as on disk, CP437 ("?" for characters without a form)
  int Attr = 0;
  long long Size = 0;
  std::string Path;  // the POSIX path, for a later stat of the same entry
};

// All entries matching a DOS pattern ("C:\DATA\REPORT.*"): "*" and "?" in
// the last component match case-insensitively. Names beginning with "."
// count as hidden; directories are found only with faDirectory in `attr`;
// hidden entries only with faHidden. An invalid drive or path finds nothing.
// Results are sorted by name.
std::vector<SearchRec> FindFiles(std::string_view pattern, int attr);

// True when `name` matches `pattern` (DOS wildcards, case-insensitive).
bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace dos
