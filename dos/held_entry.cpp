/*
 * Reaches a file by opening one directory from the one before, starting at "/". HoldDosName
 * resolves a DOS name for HoldEntry, whose Walk passes to Reach; Enter takes the parts one by one,
 * and a link puts its target's parts in front of those left. The last part is not opened, only
 * named, so it may be missing. OpenEntry and OpenName then work from the held directory, the first
 * following a final link under the same checks.
 */
#include "held_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string_view>

#include "path.h"

namespace dos::detail {

Descriptor::~Descriptor() {
  if (Fd >= 0) ::close(Fd);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (Fd >= 0) ::close(Fd);
    Fd = std::exchange(other.Fd, -1);
  }
  return *this;
}

bool LinkMayBeFollowed(const struct stat& link, const struct stat& directory) {
  if (link.st_uid == geteuid()) return true;
  // 022 stands for the write bits of group and others: a root-owned directory of mode 0755 gives 0
  // and passes, while 1777 gives 022 and root's links in it are refused to other users.
  return link.st_uid == 0 && directory.st_uid == 0 && (directory.st_mode & 022) == 0;
}

namespace {

// As many links as the kernel follows in one lookup.
constexpr int MostLinks = 40;

using Parts = std::deque<std::string>;

[[noreturn]] void PathNotFound(const WalkRules& rules) {
  throw DosError(dePathNotFound, rules.Op, rules.FullName);
}

int OpenAt(int directory, const char* name, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::openat(directory, name, flags | O_CLOEXEC | O_NOFOLLOW, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

std::string ParentOf(const std::string& path) {
  const std::size_t cut = path.find_last_of('/');
  return cut == 0 || cut == std::string::npos ? "/" : path.substr(0, cut);
}

std::string Join(const std::string& directory, const std::string& name) {
  return directory == "/" ? "/" + name : directory + "/" + name;
}

bool Inside(const std::string& path, const std::string& floor) {
  if (floor.empty() || floor == "/" || path == floor) return true;
  // The byte after the floor must be a slash: "/srv/data" starts with "/srv/d" but is not inside
  // it.
  return path.size() > floor.size() && path.compare(0, floor.size(), floor) == 0 &&
         path[floor.size()] == '/';
}

// Puts the components of `path` in front of `parts`, in order; "" and "."
// name nothing.
void PushFront(Parts& parts, std::string_view path) {
  Parts front;
  while (!path.empty()) {
    const std::size_t cut = std::min(path.find('/'), path.size());
    const std::string_view part = path.substr(0, cut);
    if (!part.empty() && part != ".") front.emplace_back(part);
    path.remove_prefix(std::min(path.size(), cut + 1));
  }
  parts.insert(parts.begin(), front.begin(), front.end());
}

// Directory and Path describe the same place and change together; Path holds no links, which lets
// ".." be cut from it as text.
struct Walk {
  Descriptor Directory;
  std::string Path;
  int Links = 0;
};

void StartAtRoot(Walk& walk, const WalkRules& rules) {
  walk.Directory = Descriptor(OpenAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY));
  if (!walk.Directory.IsOpen()) PathNotFound(rules);
  walk.Path.assign(1, '/');  // not = "/": a false -Wrestrict of GCC 12 at -O2
}

// The target of the link open as `link`, once it is known that it may be
// followed from the directory `directory`. Read from the link's own
// descriptor, so it is the link that was checked.
std::string ReadCheckedLink(int link, const struct stat& linkStatus, int directory,
                            const WalkRules& rules) {
  struct stat directoryStatus {};
  if (fstat(directory, &directoryStatus) != 0) PathNotFound(rules);
  if (!LinkMayBeFollowed(linkStatus, directoryStatus))
    throw ForeignLinkError(rules.Op, rules.FullName);
  char buffer[PATH_MAX];
  const ssize_t n = readlinkat(link, "", buffer, sizeof buffer);
  // A full buffer may hold a cut-off target, so it counts as a failure; refusing an empty one
  // keeps target.front() valid in GoThroughLink.
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) PathNotFound(rules);
  return std::string(buffer, static_cast<std::size_t>(n));
}

// The walk goes on at what a link names, from the directory holding it.
void GoThroughLink(Walk& walk, Parts& parts, const std::string& target, const WalkRules& rules) {
  if (++walk.Links > MostLinks) PathNotFound(rules);
  // A relative target goes on from walk.Directory, which still holds the link. With "c" left of
  // "/a/b/c" and b naming "x/y", the parts become x, y, c.
  if (target.front() == '/') StartAtRoot(walk, rules);
  PushFront(parts, target);
}

void Enter(Walk& walk, Parts& parts, const std::string& name, const WalkRules& rules) {
  if (name == "..") {
    Descriptor up(OpenAt(walk.Directory.Get(), "..", O_PATH | O_DIRECTORY));
    if (!up.IsOpen()) PathNotFound(rules);
    walk.Directory = std::move(up);
    walk.Path = ParentOf(walk.Path);
    return;
  }
  // O_PATH with the O_NOFOLLOW of OpenAt opens a link itself, so the status and the target read
  // below belong to one object.
  Descriptor next(OpenAt(walk.Directory.Get(), name.c_str(), O_PATH));
  struct stat st {};
  if (!next.IsOpen() || fstat(next.Get(), &st) != 0) PathNotFound(rules);
  if (S_ISLNK(st.st_mode)) {
    GoThroughLink(walk, parts, ReadCheckedLink(next.Get(), st, walk.Directory.Get(), rules), rules);
    return;
  }
  if (!S_ISDIR(st.st_mode)) PathNotFound(rules);
  walk.Directory = std::move(next);
  walk.Path = Join(walk.Path, name);
}

// Walks every part but the last, which names the entry ("." when the
// parts end in a directory).
HeldEntry Reach(Walk walk, Parts parts, const WalkRules& rules) {
  // A final ".." is walked too, since it names no entry of its own: "/a/.." ends with no parts and
  // the name ".".
  while (parts.size() > 1 || (parts.size() == 1 && parts.front() == "..")) {
    const std::string name = std::move(parts.front());
    parts.pop_front();
    Enter(walk, parts, name, rules);
  }
  std::string name = parts.empty() ? std::string(".") : std::move(parts.front());
  // The drive's own root is an entry of the directory above it.
  if (!Inside(name == "." ? walk.Path : Join(walk.Path, name), rules.Floor)) PathNotFound(rules);
  return HeldEntry{std::move(walk.Directory), std::move(walk.Path), std::move(name)};
}

}  // namespace

HeldEntry HoldEntry(const std::string& path, const WalkRules& rules) {
  if (path.empty() || path.front() != '/') PathNotFound(rules);
  Walk walk;
  StartAtRoot(walk, rules);
  Parts parts;
  PushFront(parts, path);
  return Reach(std::move(walk), std::move(parts), rules);
}

ReachedName HoldDosName(std::string_view dosName, FileOp op, const std::string& full) {
  ResolvedName resolved;
  try {
    resolved = ResolveName(dosName, op);
  } catch (const DosError& e) {
    // ResolveName puts its own spelling of the name in the error; the caller's full name replaces
    // it and the code stays.
    throw DosError(e.Code, op, full);
  }
  WalkRules rules{op, full, resolved.Floor};
  HeldEntry entry = HoldEntry(resolved.Path, rules);
  return {std::move(entry), std::move(rules)};
}

int OpenEntry(HeldEntry& entry, int flags, mode_t mode, const WalkRules& rules) {
  // Reach leaves a final link alone, so a chain of them is followed here, one per pass; two links
  // naming each other end after 41 passes with ELOOP.
  for (int hops = 0; hops <= MostLinks; ++hops) {
    const int directory = entry.Directory.Get();
    Descriptor probe(OpenAt(directory, entry.Name.c_str(), O_PATH));
    struct stat st {};
    // A failed probe is no error yet: with O_CREAT the open below may make the name, and otherwise
    // its errno is the one returned.
    if (probe.IsOpen() && fstat(probe.Get(), &st) == 0 && S_ISLNK(st.st_mode)) {
      const std::string target = ReadCheckedLink(probe.Get(), st, directory, rules);
      // The entry is emptied here and filled again by Reach, so after a throw it holds no
      // directory.
      Walk walk{std::move(entry.Directory), std::move(entry.DirectoryPath)};
      Parts parts;
      GoThroughLink(walk, parts, target, rules);
      entry = Reach(std::move(walk), std::move(parts), rules);
      continue;
    }
    const int fd = OpenAt(directory, entry.Name.c_str(), flags, mode);
    // ELOOP: the name became a link after the look above; look again.
    if (fd >= 0 || errno != ELOOP) return fd;
  }
  errno = ELOOP;
  return -1;
}

int OpenName(const HeldEntry& entry, int flags, mode_t mode) {
  return OpenAt(entry.Directory.Get(), entry.Name.c_str(), flags, mode);
}

HeldEntry Duplicate(const HeldEntry& entry) {
  // When the descriptor cannot be duplicated, the copy's Directory is not open and nothing is
  // thrown.
  return HeldEntry{Descriptor(fcntl(entry.Directory.Get(), F_DUPFD_CLOEXEC, 0)),
                   entry.DirectoryPath, entry.Name};
}

bool StatEntry(const HeldEntry& entry, struct stat& st) {
  return fstatat(entry.Directory.Get(), entry.Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

void RefuseForeignLinkEntry(const HeldEntry& entry, const WalkRules& rules) {
  struct stat st {};
  struct stat directory {};
  if (!StatEntry(entry, st) || !S_ISLNK(st.st_mode)) return;
  if (fstat(entry.Directory.Get(), &directory) != 0 || !LinkMayBeFollowed(st, directory))
    throw ForeignLinkError(rules.Op, rules.FullName);
}

}  // namespace dos::detail
