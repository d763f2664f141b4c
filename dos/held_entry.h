#pragma once
// Reaching a file without letting the kernel follow links: the directories
// on the way are opened one from the other, links are read from their own
// descriptors and followed by the walk itself, only when they may be, so a
// name swapped for another user's link between a check and its use is
// never followed. Internal to dos/.
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <utility>

#include "dos_error.h"

namespace dos::detail {

// An owned file descriptor.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : Fd(fd) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : Fd(std::exchange(other.Fd, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept;
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return Fd; }
  int Release() { return std::exchange(Fd, -1); }
  bool IsOpen() const { return Fd >= 0; }

 private:
  int Fd = -1;
};

// What a walk is for: the operation and full DOS name its errors carry,
// and the drive's root, which no directory reached may lie outside.
struct WalkRules {
  FileOp Op;
  std::string FullName;
  std::string Floor;
};

// A directory entry as the walk reached it: the directory that holds it,
// open, its physical path, and the entry's name there.
struct HeldEntry {
  Descriptor Directory;
  std::string DirectoryPath;
  std::string Name;
};

// Reaches the entry that the absolute POSIX path `path` names. A link on
// the way is followed when it may be (LinkMayBeFollowed); another user's
// link throws ForeignLinkError. A missing or non-directory component, a
// loop of links or a directory outside the floor throws 3 (path not
// found).
HeldEntry HoldEntry(const std::string& path, const WalkRules& rules);

// A DOS name reached for an operation: resolved, then held by the walk
// with its drive's root for the floor. Failures carry `full` and `op`.
struct ReachedName {
  HeldEntry Entry;
  WalkRules Rules;
};
ReachedName HoldDosName(std::string_view dosName, FileOp op, const std::string& full);

// Opens the entry with `flags` (never following a link by itself). While
// the name is a link that may be followed, `entry` moves to what it names;
// another user's link throws ForeignLinkError. -1 with errno on failure.
int OpenEntry(HeldEntry& entry, int flags, mode_t mode, const WalkRules& rules);

// Opens the entry's name itself with `flags`, never through a link (ELOOP
// for one, EEXIST with O_CREAT | O_EXCL). -1 with errno on failure.
int OpenName(const HeldEntry& entry, int flags, mode_t mode);

// A second hold of the same entry, to follow it while keeping the first.
HeldEntry Duplicate(const HeldEntry& entry);

// The status of the entry itself (a link is not followed); false with
// errno when there is none.
bool StatEntry(const HeldEntry& entry, struct stat& st);

// The rule for links, as Linux applies it in shared directories and
// stricter: a link is followed when it is the user's own, or root's in a
// root-owned directory nobody else may write (the system's own links,
// such as /bin). `directory` is the status of the directory holding it.
bool LinkMayBeFollowed(const struct stat& link, const struct stat& directory);

// Throws ForeignLinkError when the entry is a link that may not be
// followed.
void RefuseForeignLinkEntry(const HeldEntry& entry, const WalkRules& rules);

}  // namespace dos::detail
