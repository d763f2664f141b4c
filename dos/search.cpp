#include "search.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>

#include "cp437.h"
#include "fault.h"
#include "names.h"
#include "path.h"

namespace dos {

namespace {

std::uint8_t Fold(char c) { return UpperCp437(static_cast<std::uint8_t>(c)); }

bool GlobMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0;
  std::size_t n = 0;
  std::size_t starP = std::string_view::npos;
  std::size_t starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
      ++p;
      ++n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  if (GlobMatch(pattern, name)) return true;
  // As in DOS, "NAME.*" also finds NAME without an extension, and "*.*" everything.
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*")
    return GlobMatch(pattern.substr(0, pattern.size() - 2), name);
  return false;
}

std::vector<SearchRec> FindFiles(std::string_view pattern, int attr) {
  std::vector<SearchRec> found;
  std::string_view dirPart;
  std::string_view last;
  detail::SplitDosName(pattern, dirPart, last);
  if (last.empty()) return found;
  std::string dir;
  try {
    // The idle pass asks for files twice a second; expand the name only for the seam.
    if (FaultsInstalled()) CheckFault(FileOp::Find, ExpandDosName(pattern));
    dir = dirPart.empty() ? ResolvePath(".", FileOp::Find) : ResolvePath(dirPart, FileOp::Find);
  } catch (const DosError&) {
    return found;  // a failed search finds nothing
  }
  auto names = detail::ListDirectory(dir);
  if (!names) return found;
  for (const std::string& posixName : *names) {
    SearchRec rec;
    rec.Name = detail::DosNameOf(posixName);
    if (!WildcardMatch(last, rec.Name)) continue;
    struct stat st {};
    const std::string path = detail::JoinPosix(dir, posixName);
    if (stat(path.c_str(), &st) != 0) continue;  // dangling link
    if (posixName[0] == '.') rec.Attr |= faHidden;
    if (S_ISDIR(st.st_mode)) {
      rec.Attr |= faDirectory;
    } else if (S_ISREG(st.st_mode)) {
      rec.Attr |= faArchive;
      rec.Size = static_cast<long long>(st.st_size);
    } else {
      rec.Attr |= faSysFile;  // devices, pipes, sockets: not ordinary files
    }
    if (detail::IsReadOnly(st)) rec.Attr |= faReadOnly;
    rec.Path = path;
    // Read-only and archive entries are always found; the others only on request.
    const int special = rec.Attr & (faHidden | faSysFile | faDirectory);
    if ((special & ~attr) != 0) continue;
    found.push_back(std::move(rec));
  }
  std::sort(found.begin(), found.end(),
            [](const SearchRec& a, const SearchRec& b) { return a.Name < b.Name; });
  return found;
}

}  // namespace dos
