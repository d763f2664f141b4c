/*
 * Turns DOS names into POSIX paths and directories back into DOS form. DriveRoot maps a letter to
 * a directory through the environment, and DriveCovering goes from a directory to its letter.
 * ResolveName takes its start and floor from these and matches names on disk with FindEntry. Its
 * result is only text, so ChangeDirectory, CanEnterDirectory and MakeDirectory pass it to the walk
 * of held_entry.h, which checks links and the floor on open directories. The variable prefix is
 * shared by the whole process and must be set before mapped drives can be seen.
 */
#include "path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "cp437.h"
#include "environment.h"
#include "fault.h"
#include "held_entry.h"
#include "names.h"

namespace dos {

namespace detail {

std::string JoinPosix(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::optional<std::vector<std::string>> ListDirectory(const std::string& posixDir) {
  DIR* d = opendir(posixDir.empty() ? "." : posixDir.c_str());
  if (d == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    const std::string_view n = e->d_name;
    if (n == "." || n == "..") continue;
    names.emplace_back(n);
  }
  closedir(d);
  return names;
}

Lookup FindEntry(const std::string& posixDir, std::string_view cp437, std::string& found) {
  const std::string exact = Cp437ToUtf8(cp437);
  // The exact name wins over its case variants: when it is there, the
  // directory need not be read.
  struct stat st {};
  // A converted name with a slash would reach into another directory, so it skips this shortcut.
  // lstat lets a link whose target is gone count as found.
  if (!exact.empty() && exact.find('/') == std::string::npos &&
      lstat(JoinPosix(posixDir, exact).c_str(), &st) == 0) {
    found = exact;
    return Lookup::Found;
  }
  const std::string wanted = UpperCp437(cp437);
  auto names = ListDirectory(posixDir);
  if (!names) return Lookup::NotADirectory;
  const std::string* best = nullptr;
  for (const std::string& n : *names) {
    // lstat can fail where the listing works, as in a directory that may be read but not searched,
    // so the exact name is looked for again.
    if (n == exact) {
      found = n;
      return Lookup::Found;
    }
    std::string converted;
    if (Utf8ToCp437Strict(n, converted)) continue;  // not nameable in CP437
    if (UpperCp437(converted) != wanted) continue;
    // The smallest name wins whatever order readdir gives: of "notes" and "Notes" it is "Notes",
    // as N (0x4E) sorts before n (0x6E).
    if (best == nullptr || n < *best) best = &n;
  }
  if (best == nullptr) return Lookup::Missing;
  found = *best;
  return Lookup::Found;
}

std::string DosNameOf(std::string_view posixName) { return Utf8ToCp437Lossy(posixName); }

void SplitDosName(std::string_view dosName, std::string_view& dir, std::string_view& name) {
  std::size_t cut = dosName.find_last_of("\\/");
  if (cut == std::string_view::npos) {
    cut = dosName.size() >= 2 && dosName[1] == ':' ? 1 : std::string_view::npos;
  }
  if (cut == std::string_view::npos) {
    dir = {};
    name = dosName;
  } else {
    dir = dosName.substr(0, cut + 1);
    name = dosName.substr(cut + 1);
  }
}

}  // namespace detail

namespace {

using detail::JoinPosix;

bool HasDrive(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

std::string ParentPosix(const std::string& path) {
  const auto cut = path.find_last_of('/');
  if (cut == std::string::npos) return path;
  if (cut == 0) return "/";
  return path.substr(0, cut);
}

std::string Canonical(const std::string& path) {
  char buffer[PATH_MAX];
  if (realpath(path.c_str(), buffer) != nullptr) return buffer;
  return path;
}

std::string PosixCwd() {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) throw DosError(dePathNotFound, FileOp::GetDir, ".");
  return buffer;
}

// stat follows links, so a link to a directory passes here; whether it may be followed is left to
// the held walk.
bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct DriveMatch {
  char Letter;
  std::string Root;  // canonical
};

// The most specific mapped drive whose root covers `dir` (canonical);
// among drives on the same directory the first letter.
std::optional<DriveMatch> DriveCovering(const std::string& dir) {
  std::optional<DriveMatch> best;
  // Only a strictly longer root replaces the best one, so the order of the letters settles ties.
  // For "/srv/d/x" with C: on "/" and D: on "/srv/d", length 6 beats 1 and D wins.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    auto root = DriveRoot(letter);
    if (!root) continue;
    char buffer[PATH_MAX];
    if (realpath(root->c_str(), buffer) == nullptr) continue;  // a missing root covers nothing
    std::string r = buffer;
    const bool covers =
        r == "/" || dir == r ||
        (dir.size() > r.size() && dir.compare(0, r.size(), r) == 0 && dir[r.size()] == '/');
    if (covers && (!best || r.size() > best->Root.size())) best = DriveMatch{letter, r};
  }
  return best;
}

}  // namespace

namespace {

// Process-wide like the environment it names.
std::string& DriveVariablePrefix() {
  static std::string prefix;
  return prefix;
}

}  // namespace

void SetDriveVariablePrefix(std::string_view prefix) { DriveVariablePrefix() = prefix; }

std::optional<std::string> DriveRoot(char letter) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (upper < 'A' || upper > 'Z') return std::nullopt;
  std::optional<std::string> value;
  if (!DriveVariablePrefix().empty()) value = GetEnv(DriveVariablePrefix() + upper);
  if (value && !value->empty()) {
    // The root is compared as text with the paths below it: only its one
    // real spelling ("//", "/./", "/..", a trailing "/.", a linked root
    // resolved) keeps ".." and absolute names inside it. Resolved once
    // per value; a missing directory keeps its spelling and holds nothing.
    struct Canonical {
      std::string Spelled, Real;
    };
    static std::array<Canonical, 26> resolved;
    Canonical& known = resolved[std::size_t(upper - 'A')];
    // A hit needs the variable's text unchanged and does not look at the disk again; a new value
    // is resolved afresh.
    if (known.Spelled == *value && !known.Real.empty()) return known.Real;
    char buffer[PATH_MAX];
    if (realpath(value->c_str(), buffer) != nullptr && IsDirectory(buffer)) {
      known = {*value, buffer};
      return known.Real;
    }
    while (value->size() > 1 && value->back() == '/') value->pop_back();
    // Not cached, so a directory made later is resolved by the next call.
    return value;
  }
  if (upper == 'C') return std::string("/");
  return std::nullopt;
}

std::optional<std::string> CheckDriveMap() {
  if (DriveVariablePrefix().empty()) return std::nullopt;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const std::string name = DriveVariablePrefix() + letter;
    auto value = GetEnv(name);
    if (!value || value->empty()) continue;
    char buffer[PATH_MAX];
    if (realpath(value->c_str(), buffer) == nullptr || !IsDirectory(buffer))
      return "drive " + std::string(1, letter) + ": " + name + "=" + *value + " is not a directory";
  }
  return std::nullopt;
}

std::string ResolvePath(std::string_view dosName, FileOp op) {
  return ResolveName(dosName, op).Path;
}

ResolvedName ResolveName(std::string_view dosName, FileOp op) {
  std::string_view rest = dosName;
  std::string current;
  std::string floor = "/";
  if (HasDrive(rest)) {
    auto root = DriveRoot(rest[0]);
    if (!root) throw DosError(deInvalidDrive, op, UpperCp437(dosName));
    // A drive letter starts at the drive's root, with or without a separator after it: "D:NAME"
    // and "D:\NAME" give the same path.
    current = *root;
    floor = current;
    rest.remove_prefix(2);
  } else if (!rest.empty() && IsSeparator(rest[0])) {
    const std::string cwd = PosixCwd();
    // A leading separator means the root of the drive the current directory is on: with D: on
    // "/srv/d" and the current directory "/srv/d/x", "\NEWS" starts at "/srv/d".
    auto drive = DriveCovering(cwd);
    current = drive ? DriveRoot(drive->Letter).value_or("/") : std::string("/");
    floor = current;
  } else {
    current = PosixCwd();
    // ".." never climbs out of the drive the current directory is on.
    if (auto drive = DriveCovering(current)) floor = DriveRoot(drive->Letter).value_or("/");
  }

  std::vector<std::string_view> parts;
  while (!rest.empty()) {
    const auto cut = std::find_if(rest.begin(), rest.end(), IsSeparator) - rest.begin();
    const auto part = rest.substr(0, static_cast<std::size_t>(cut));
    if (!part.empty() && part != ".") parts.push_back(part);
    rest.remove_prefix(std::min(rest.size(), static_cast<std::size_t>(cut) + 1));
  }

  // Checked here because a name such as "D:" has no parts, and the loop would let a missing root
  // through.
  if (!IsDirectory(current)) throw DosError(dePathNotFound, op, UpperCp437(dosName));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    if (parts[i] == "..") {
      // Compared as text, so both need the same spelling. With the floor "/srv/d", "D:\A\..\..\B"
      // goes up to the floor, stays there and ends at "/srv/d/B".
      if (current != floor) current = ParentPosix(current);
      continue;
    }
    std::string found;
    const auto lookup = detail::FindEntry(current, parts[i], found);
    if (lookup == detail::Lookup::NotADirectory)
      throw DosError(dePathNotFound, op, UpperCp437(dosName));
    if (lookup == detail::Lookup::Missing) {
      if (!last) throw DosError(dePathNotFound, op, UpperCp437(dosName));
      // Only the last component may be missing; it keeps the case it was typed in, so that a
      // caller can create it.
      return {JoinPosix(current, Cp437ToUtf8(parts[i])), floor};
    }
    current = JoinPosix(current, found);
    if (!last && !IsDirectory(current)) throw DosError(dePathNotFound, op, UpperCp437(dosName));
  }
  return {current, floor};
}

std::string DosFormOfDirectory(const std::string& posixDir) {
  const std::string dir = Canonical(posixDir);
  auto drive = DriveCovering(dir);
  if (!drive) return detail::DosNameOf(dir);

  std::string out{drive->Letter, ':'};
  std::string current = drive->Root;
  // What is left after the root: "/news" for "/srv/d/news" under "/srv/d", and "srv" for "/srv"
  // under "/", where the slash is the root itself.
  std::string_view rel = std::string_view(dir).substr(drive->Root == "/" ? 1 : drive->Root.size());
  while (!rel.empty()) {
    if (rel[0] == '/') {
      rel.remove_prefix(1);
      continue;
    }
    const auto cut = std::min(rel.find('/'), rel.size());
    const std::string component(rel.substr(0, cut));
    rel.remove_prefix(cut);
    const std::string shown = detail::DosNameOf(component);
    const std::string upper = UpperCp437(shown);
    // With "Data" and "DATA" side by side, the upper form of "Data" finds "DATA", so "Data" is
    // shown as it is; alone, it is what "DATA" finds, and it is shown in upper case.
    std::string found;
    // Upper case unless it would name another entry (a case twin).
    const bool upperIsSafe =
        detail::FindEntry(current, upper, found) != detail::Lookup::Found || found == component;
    out += '\\';
    out += upperIsSafe ? upper : shown;
    // Goes on with the real name, as the shown one may hold "?" or another case.
    current = JoinPosix(current, component);
  }
  if (out.size() == 2) out += '\\';
  return out;
}

std::string GetCurrentDirectory() {
  CheckFault(FileOp::GetDir, ".");
  return DosFormOfDirectory(PosixCwd());
}

char CurrentDrive() {
  try {
    auto drive = DriveCovering(Canonical(PosixCwd()));
    return drive ? drive->Letter : '\0';
  } catch (const DosError&) {
    return '\0';
  }
}

std::string ExpandDosName(std::string_view dosName) {
  std::string_view dirPart;
  std::string_view name;
  detail::SplitDosName(dosName, dirPart, name);
  try {
    // These name a directory as a whole and are resolved in full. For other names just the
    // directory part is resolved, so the last component need not exist.
    if (name.empty() || name == "." || name == "..") {
      const std::string posix = ResolvePath(dosName.empty() ? "." : dosName, FileOp::GetDir);
      if (IsDirectory(posix)) return DosFormOfDirectory(posix);
    } else {
      const std::string posixDir =
          dirPart.empty() ? PosixCwd() : ResolvePath(dirPart, FileOp::GetDir);
      if (IsDirectory(posixDir)) {
        std::string out = DosFormOfDirectory(posixDir);
        // Outside the drives the directory comes back in POSIX form and is joined with its own
        // separator.
        const char separator = HasDrive(out) ? '\\' : '/';
        if (out.back() != separator) out += separator;
        return out + UpperCp437(name);
      }
    }
  } catch (const DosError&) {
  }
  // Not resolvable: expand as text.
  std::string text = UpperCp437(dosName);
  std::replace(text.begin(), text.end(), '/', '\\');
  if (HasDrive(text)) return text;
  std::string cwd;
  try {
    cwd = DosFormOfDirectory(PosixCwd());
  } catch (const DosError&) {
    cwd = "C:\\";
  }
  // An absolute name takes just the letter and colon of the current directory: "C:\SRV" and "\X"
  // give "C:\X".
  if (!text.empty() && text[0] == '\\') return HasDrive(cwd) ? cwd.substr(0, 2) + text : text;
  if (cwd.back() != '\\') cwd += '\\';
  return cwd + text;
}

void ChangeDirectory(std::string_view dosPath) {
  const std::string full = ExpandDosName(dosPath);
  CheckFault(FileOp::ChangeDir, full);
  if (dosPath.empty()) throw DosError(dePathNotFound, FileOp::ChangeDir, full);
  const ResolvedName resolved = ResolveName(dosPath, FileOp::ChangeDir);
  const detail::WalkRules rules{FileOp::ChangeDir, full, resolved.Floor};
  detail::HeldEntry entry = detail::HoldEntry(resolved.Path, rules);
  // OpenEntry moves the entry past a final link; the descriptor it returns is what fchdir enters,
  // so a name swapped after the check has no effect.
  const detail::Descriptor directory(detail::OpenEntry(entry, O_PATH | O_DIRECTORY, 0, rules));
  if (!directory.IsOpen()) throw DosError(dePathNotFound, FileOp::ChangeDir, full);
  if (fchdir(directory.Get()) != 0)
    throw DosError(DosErrorFromErrno(errno, FileOp::ChangeDir), FileOp::ChangeDir, full);
}

bool CanEnterDirectory(std::string_view dosPath) {
  if (dosPath.empty()) return false;
  try {
    // Judged by the walk ChangeDirectory takes, so that what passes here
    // can be entered.
    detail::ReachedName reached =
        detail::HoldDosName(dosPath, FileOp::ChangeDir, std::string(dosPath));
    detail::HeldEntry& entry = reached.Entry;
    const detail::Descriptor directory(
        detail::OpenEntry(entry, O_PATH | O_DIRECTORY, 0, reached.Rules));
    // The entry now names what a final link led to, so the permission tested is the directory's
    // own.
    return directory.IsOpen() && faccessat(entry.Directory.Get(), entry.Name.c_str(), X_OK, 0) == 0;
  } catch (const DosError&) {
    return false;
  }
}

void MakeDirectory(std::string_view dosPath) {
  const std::string full = ExpandDosName(dosPath);
  CheckFault(FileOp::MakeDir, full);
  if (dosPath.empty()) throw DosError(dePathNotFound, FileOp::MakeDir, full);
  const detail::HeldEntry entry = detail::HoldDosName(dosPath, FileOp::MakeDir, full).Entry;
  struct stat st {};
  // The status is the entry's own, so a link with a missing target counts as an existing name too.
  if (detail::StatEntry(entry, st)) throw DosError(deAccessDenied, FileOp::MakeDir, full);
  if (mkdirat(entry.Directory.Get(), entry.Name.c_str(), 0777) != 0) {
    // Saved before the exception is built, which may change errno. EEXIST still comes when the
    // name appears after the test above, and gives the same code.
    const int err = errno;
    throw DosError(err == EEXIST ? deAccessDenied : DosErrorFromErrno(err, FileOp::MakeDir),
                   FileOp::MakeDir, full);
  }
}

}  // namespace dos
