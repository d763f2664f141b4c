// The viewer's outputs, named by POSIX paths: reached as the program's own
// files are (another user's link anywhere on the way refused, the user's
// own followed), a device or FIFO written in place, a regular file
// replaced whole, keeping its mode and owner.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "held_entry.h"
#include "view_files.h"

namespace brevium::tool {
namespace {

using dos::detail::Descriptor;
using dos::detail::HeldEntry;

[[noreturn]] void CannotWrite(const std::string& path, const std::string& why) {
  throw ViewFileError("cannot write " + path + ": " + why);
}

[[noreturn]] void CannotWrite(const std::string& path, int err) {
  CannotWrite(path, std::strerror(err));
}

std::string Absolute(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) == nullptr) CannotWrite(path, errno);
  return std::string(cwd) + "/" + path;
}

// What the walk refused, told as the tools tell a write error.
[[noreturn]] void CannotWalk(const std::string& path, const dos::DosError& e) {
  if (dos::IsForeignLink(e)) CannotWrite(path, e.Reason + "; remove the link to go on");
  CannotWrite(path, ENOENT);
}

HeldEntry Reach(const std::string& path, const dos::detail::WalkRules& rules) {
  try {
    return dos::detail::HoldEntry(Absolute(path), rules);
  } catch (const dos::DosError& e) {
    CannotWalk(path, e);
  }
}

// The file now under the name, through the user's own links (`entry`
// moves to it): its status, or false when there is none.
bool FindExisting(HeldEntry& entry, const std::string& path, const dos::detail::WalkRules& rules,
                  struct stat& st) {
  int fd = -1;
  try {
    fd = dos::detail::OpenEntry(entry, O_PATH, 0, rules);
  } catch (const dos::DosError& e) {
    CannotWalk(path, e);
  }
  const Descriptor file(fd);
  if (!file.IsOpen()) {
    if (errno == ENOENT) return false;
    CannotWrite(path, errno);
  }
  if (fstat(file.Get(), &st) != 0) CannotWrite(path, errno);
  return true;
}

// A device or FIFO takes the bytes as they are, as a shell's ">" gives them.
void WriteInPlace(const HeldEntry& entry, const std::string& path, std::string_view bytes) {
  const Descriptor file(dos::detail::OpenName(entry, O_WRONLY, 0));
  if (!file.IsOpen()) CannotWrite(path, errno);
  if (!WriteAll(file.Get(), bytes)) CannotWrite(path, errno);
}

// A new, exclusive file beside the target, under a name nobody can guess.
Descriptor CreateBeside(const HeldEntry& entry, std::string& name) {
  for (int tries = 0; tries < 100; ++tries) {
    unsigned char noise[6];
    if (getrandom(noise, sizeof noise, 0) != sizeof noise) break;
    name = "." + entry.Name + ".";
    for (unsigned char c : noise) name += "abcdefghijklmnopqrstuvwxyz012345"[c % 32];
    const int fd = openat(entry.Directory.Get(), name.c_str(),
                          O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return Descriptor(fd);
  }
  errno = EEXIST;
  return Descriptor();
}

// The new file takes the old one's owner (where we may give it: as root)
// and mode; the owner first, as changing it clears set-id bits.
bool TakeOver(int fd, const struct stat& old) {
  if (geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0) return false;
  return fchmod(fd, old.st_mode & 07777) == 0;
}

void ReplaceWhole(const HeldEntry& entry, const std::string& path, std::string_view bytes,
                  const struct stat* old) {
  std::string temporary;
  Descriptor file = CreateBeside(entry, temporary);
  if (!file.IsOpen()) CannotWrite(path, errno);
  const int directory = entry.Directory.Get();
  auto fail = [&](int err) {
    unlinkat(directory, temporary.c_str(), 0);
    CannotWrite(path, err);
  };
  if (old != nullptr && !TakeOver(file.Get(), *old)) fail(errno);
  if (!WriteAll(file.Get(), bytes) || fsync(file.Get()) != 0) fail(errno);
  if (close(file.Release()) != 0) fail(errno);
  if (renameat(directory, temporary.c_str(), directory, entry.Name.c_str()) != 0) fail(errno);
}

}  // namespace

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  const dos::detail::WalkRules rules{dos::FileOp::Create, path, "/"};
  HeldEntry entry = Reach(path, rules);
  struct stat st {};
  if (!FindExisting(entry, path, rules, st)) return ReplaceWhole(entry, path, bytes, nullptr);
  if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return WriteInPlace(entry, path, bytes);
  if (S_ISDIR(st.st_mode)) CannotWrite(path, EISDIR);
  if (!S_ISREG(st.st_mode)) CannotWrite(path, "not a file, a terminal or a pipe");
  ReplaceWhole(entry, path, bytes, &st);
}

}  // namespace brevium::tool
