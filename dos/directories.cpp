/*
 * Checks that a directory can be entered and lists the subdirectories of one, both in DOS form.
 * The first function expands the name for its error texts, resolves it to a POSIX path, tests
 * that, and turns it back into DOS form. The second searches with a wildcard and picks the
 * directories from the result.
 */
#include "directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "cp437.h"
#include "fault.h"
#include "path.h"
#include "search.h"

namespace dos {

std::string EnterableDirectory(std::string_view dosPath) {
  const std::string full = ExpandDosName(dosPath.empty() ? "." : dosPath);
  CheckFault(FileOp::ChangeDir, full);
  std::string posix;
  try {
    posix = ResolvePath(dosPath.empty() ? "." : dosPath, FileOp::ChangeDir);
  } catch (const DosError& e) {
    // Thrown anew so that the error names the full DOS path and this operation; the code is kept,
    // and the reason text follows from it.
    throw DosError(e.Code, FileOp::ChangeDir, full);
  }
  struct stat st {};
  if (stat(posix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    throw DosError(dePathNotFound, FileOp::ChangeDir, full);
  // Entering needs search permission; a tree below needs reading too.
  if (access(posix.c_str(), R_OK | X_OK) != 0)
    throw DosError(deAccessDenied, FileOp::ChangeDir, full);
  return DosFormOfDirectory(posix);
}

std::vector<std::string> SubdirectoryNames(std::string_view dosDir) {
  std::string pattern(dosDir);
  // "C:\DOS" becomes "C:\DOS\*.*", but "C:" becomes "C:*.*", as an added backslash would mean the
  // root.
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/' && pattern.back() != ':')
    pattern += '\\';
  pattern += "*.*";
  const std::vector<SearchRec> entries = FindFiles(pattern, faAnyFile);
  // Holds files and hidden entries too, since any of them can own the upper-case name. With "src"
  // and "SRC" present both keep their spelling; "src" alone shows as "SRC".
  std::set<std::string> names;
  for (const SearchRec& e : entries) names.insert(e.Name);
  std::vector<std::string> shown;
  for (const SearchRec& e : entries) {
    if (!(e.Attr & faDirectory) || (e.Attr & faHidden)) continue;
    const std::string upper = UpperCp437(e.Name);
    // An upper-case twin would be found in its place.
    shown.push_back(upper != e.Name && names.count(upper) ? e.Name : upper);
  }
  // Names that differ in case alone compare equal at first, so the raw bytes settle their order:
  // "SRC" before "src".
  std::sort(shown.begin(), shown.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UpperCp437(a), ub = UpperCp437(b);
    return ua != ub ? ua < ub : a < b;
  });
  return shown;
}

}  // namespace dos
