#include "file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fault.h"
#include "names.h"
#include "path.h"

namespace dos {

namespace {

// Resolves a name for an operation; failures carry the full DOS name.
std::string Resolve(std::string_view dosName, FileOp op, const std::string& full) {
  try {
    return ResolvePath(dosName, op);
  } catch (const DosError& e) {
    throw DosError(e.Code, op, full);
  }
}

[[noreturn]] void ThrowErrno(int err, FileOp op, const std::string& full) {
  throw DosError(DosErrorFromErrno(err, op), op, full);
}

int OpenRetrying(const std::string& path, int flags, mode_t mode = 0) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// The rule Linux applies to links in shared, sticky directories, for every
// name the program opens, replaces or deletes: a link is followed only
// when it is the user's own, so nobody can point the program's files at
// theirs.
void RefuseForeignLink(const std::string& path, FileOp op, const std::string& full) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && st.st_uid != geteuid())
    throw ForeignLinkError(op, full);
}

// The new file `fd` (its status `made`) takes over the owner, group and
// mode of `old` (the owner only where we may give it away: as root; file
// systems with one owner for all files never differ). The owner goes
// first, as changing it clears set-id bits.
void TakePermissions(int fd, const struct stat& made, const struct stat& old,
                     const std::string& oldName) {
  const bool otherOwner = old.st_uid != made.st_uid || old.st_gid != made.st_gid;
  if (otherOwner && geteuid() == 0 && fchown(fd, old.st_uid, old.st_gid) != 0)
    ThrowErrno(errno, FileOp::Replace, oldName);
  if ((old.st_mode & 07777) != (made.st_mode & 07777) || otherOwner) {
    if (fchmod(fd, old.st_mode & 07777) != 0) ThrowErrno(errno, FileOp::Replace, oldName);
  }
}

// The name for the n-th try of a temporary file: the last two characters
// of the extension become the number ("NEWSLTR.$BB", "NEWSLTR.$01", ...).
std::string TemporaryVariant(std::string_view dosName, int n) {
  std::string name(dosName);
  if (n == 0) return name;
  const std::size_t cut = name.find_last_of("\\/:");
  const std::size_t start = cut == std::string::npos ? 0 : cut + 1;
  std::size_t dot = name.find('.', start);
  if (dot == std::string::npos) {
    dot = name.size();
    name += ".$";
  }
  name.resize(std::min(name.size(), dot + 2));
  if (name.size() < dot + 2) name += '$';
  const char digits[3] = {char('0' + n / 10 % 10), char('0' + n % 10), '\0'};
  return name + digits;
}

constexpr int kTemporaryTries = 100;

}  // namespace

DosFile::~DosFile() {
  if (Handle >= 0) ::close(Handle);
}

DosFile::DosFile(DosFile&& other) noexcept : Handle(other.Handle), Name(std::move(other.Name)) {
  other.Handle = -1;
}

DosFile& DosFile::operator=(DosFile&& other) noexcept {
  if (this != &other) {
    if (Handle >= 0) ::close(Handle);
    Handle = other.Handle;
    Name = std::move(other.Name);
    other.Handle = -1;
  }
  return *this;
}

DosFile DosFile::OpenRead(std::string_view dosName) {
  std::string full = ExpandDosName(dosName);
  CheckFault(FileOp::Open, full);
  const std::string path = Resolve(dosName, FileOp::Open, full);
  RefuseForeignLink(path, FileOp::Open, full);
  const int fd = OpenRetrying(path, O_RDONLY);
  if (fd < 0) ThrowErrno(errno, FileOp::Open, full);
  struct stat st {};
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw DosError(deAccessDenied, FileOp::Open, full);
  }
  return DosFile(fd, std::move(full));
}

DosFile DosFile::Create(std::string_view dosName) {
  std::string full = ExpandDosName(dosName);
  CheckFault(FileOp::Create, full);
  const std::string path = Resolve(dosName, FileOp::Create, full);
  RefuseForeignLink(path, FileOp::Create, full);
  struct stat st {};
  if (stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && detail::IsReadOnly(st)))
      throw DosError(deAccessDenied, FileOp::Create, full);
  }
  const int fd = OpenRetrying(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) ThrowErrno(errno, FileOp::Create, full);
  return DosFile(fd, std::move(full));
}

DosFile DosFile::OpenAppend(std::string_view dosName) {
  std::string full = ExpandDosName(dosName);
  CheckFault(FileOp::Append, full);
  const std::string path = Resolve(dosName, FileOp::Append, full);
  RefuseForeignLink(path, FileOp::Append, full);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) ThrowErrno(errno, FileOp::Append, full);
  if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && detail::IsReadOnly(st)))
    throw DosError(deAccessDenied, FileOp::Append, full);
  const int fd = OpenRetrying(path, O_WRONLY | O_APPEND);
  if (fd < 0) ThrowErrno(errno, FileOp::Append, full);
  return DosFile(fd, std::move(full));
}

DosFile DosFile::CreateTemporary(std::string_view dosName) {
  // Failures name the file asked for, whichever variant was tried.
  const std::string asked = ExpandDosName(dosName);
  for (int n = 0; n < kTemporaryTries; ++n) {
    const std::string name = TemporaryVariant(dosName, n);
    std::string full = n == 0 ? asked : ExpandDosName(name);
    CheckFault(FileOp::Create, full);
    const std::string path = Resolve(name, FileOp::Create, asked);
    // A stale file of a killed run is removed once; anything else under
    // the name (a link, a directory, a device) is left alone.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const int fd = OpenRetrying(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
      if (fd >= 0) return DosFile(fd, std::move(full));
      if (errno != EEXIST) ThrowErrno(errno, FileOp::Create, asked);
      struct stat st {};
      if (attempt > 0 || lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
          unlink(path.c_str()) != 0)
        break;
    }
  }
  throw DosError(deAccessDenied, FileOp::Create, asked);
}

void DosFile::TakePermissionsOf(std::string_view modelDos) {
  if (Handle < 0) throw DosError(deFileNotOpen, FileOp::Replace, Name);
  const std::string full = ExpandDosName(modelDos);
  const std::string path = Resolve(modelDos, FileOp::Replace, full);
  struct stat made {};
  struct stat old {};
  if (fstat(Handle, &made) != 0) ThrowErrno(errno, FileOp::Replace, Name);
  if (stat(path.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  TakePermissions(Handle, made, old, full);
}

std::size_t DosFile::Read(void* buffer, std::size_t size) {
  if (Handle < 0) throw DosError(deFileNotOpen, FileOp::Read, Name);
  CheckFault(FileOp::Read, Name);
  for (;;) {
    const ssize_t got = ::read(Handle, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) ThrowErrno(errno, FileOp::Read, Name);
  }
}

void DosFile::Write(const void* data, std::size_t size) {
  if (Handle < 0) throw DosError(deFileNotOpen, FileOp::Write, Name);
  CheckFault(FileOp::Write, Name);
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = ::write(Handle, p, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, FileOp::Write, Name);
    }
    // A write that stores nothing is a full disk by another name.
    if (put == 0) throw DosError(deDiskWriteError, FileOp::Write, Name);
    p += put;
    size -= static_cast<std::size_t>(put);
  }
}

void DosFile::Commit() {
  if (Handle < 0) throw DosError(deFileNotOpen, FileOp::Close, Name);
  CheckFault(FileOp::Close, Name);
  // Devices and some file systems cannot sync; that is not a lost write.
  if (fsync(Handle) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    ThrowErrno(errno, FileOp::Close, Name);
}

void DosFile::Close() {
  if (Handle < 0) throw DosError(deFileNotOpen, FileOp::Close, Name);
  const int fd = Handle;
  Handle = -1;
  try {
    CheckFault(FileOp::Close, Name);
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno, FileOp::Close, Name);
}

void RenameFile(std::string_view fromDos, std::string_view toDos) {
  const std::string from = ExpandDosName(fromDos);
  const std::string to = ExpandDosName(toDos);
  CheckFault(FileOp::Rename, from, to);
  const std::string fromPath = Resolve(fromDos, FileOp::Rename, from);
  const std::string toPath = Resolve(toDos, FileOp::Rename, to);
  RefuseForeignLink(fromPath, FileOp::Rename, from);
  struct stat st {};
  if (lstat(fromPath.c_str(), &st) != 0) ThrowErrno(errno, FileOp::Rename, from);
  if (S_ISDIR(st.st_mode)) throw DosError(deAccessDenied, FileOp::Rename, from);
  if (lstat(toPath.c_str(), &st) == 0) throw DosError(deAccessDenied, FileOp::Rename, to);
  // Never replace: the kernel refuses an existing target itself, so a file
  // appearing between the test above and the rename is not lost either.
  if (renameat2(AT_FDCWD, fromPath.c_str(), AT_FDCWD, toPath.c_str(), RENAME_NOREPLACE) == 0)
    return;
  int err = errno;
  if (err == EINVAL || err == ENOSYS || err == ENOTSUP) {
    if (link(fromPath.c_str(), toPath.c_str()) == 0) {
      if (unlink(fromPath.c_str()) == 0) return;
      err = errno;
      unlink(toPath.c_str());
    } else {
      err = errno;
    }
  }
  throw DosError(DosErrorFromErrno(err, FileOp::Rename), FileOp::Rename, err == EEXIST ? to : from);
}

void LinkFile(std::string_view fromDos, std::string_view toDos) {
  const std::string from = ExpandDosName(fromDos);
  const std::string to = ExpandDosName(toDos);
  CheckFault(FileOp::Link, from, to);
  const std::string fromPath = Resolve(fromDos, FileOp::Link, from);
  const std::string toPath = Resolve(toDos, FileOp::Link, to);
  RefuseForeignLink(fromPath, FileOp::Link, from);
  struct stat st {};
  if (stat(fromPath.c_str(), &st) != 0) ThrowErrno(errno, FileOp::Link, from);
  if (S_ISDIR(st.st_mode)) throw DosError(deAccessDenied, FileOp::Link, from);
  if (lstat(toPath.c_str(), &st) == 0) throw DosError(deAccessDenied, FileOp::Link, to);
  // The kernel never replaces an existing name with a link, so a file
  // appearing between the test above and the link is not lost either.
  if (linkat(AT_FDCWD, fromPath.c_str(), AT_FDCWD, toPath.c_str(), AT_SYMLINK_FOLLOW) == 0) return;
  const int err = errno;
  throw DosError(DosErrorFromErrno(err, FileOp::Link), FileOp::Link, err == EEXIST ? to : from);
}

void ReplaceFile(std::string_view fromDos, std::string_view toDos) {
  const std::string from = ExpandDosName(fromDos);
  const std::string to = ExpandDosName(toDos);
  CheckFault(FileOp::Replace, from, to);
  const std::string fromPath = Resolve(fromDos, FileOp::Replace, from);
  const std::string toPath = Resolve(toDos, FileOp::Replace, to);
  RefuseForeignLink(toPath, FileOp::Replace, to);
  // The new file is held open, so its permissions are set on the file
  // itself and never through a name that could be swapped meanwhile.
  const int fd = OpenRetrying(fromPath, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) ThrowErrno(errno == ELOOP ? EACCES : errno, FileOp::Replace, from);
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat made {};
  if (fstat(fd, &made) != 0) ThrowErrno(errno, FileOp::Replace, from);
  if (!S_ISREG(made.st_mode)) throw DosError(deAccessDenied, FileOp::Replace, from);
  struct stat st {};
  if (stat(toPath.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || detail::IsReadOnly(st))
      throw DosError(deAccessDenied, FileOp::Replace, to);
    TakePermissions(fd, made, st, to);
  }
  if (rename(fromPath.c_str(), toPath.c_str()) != 0) ThrowErrno(errno, FileOp::Replace, to);
}

void WriteWholeFile(std::string_view dosName, std::string_view temporaryName,
                    std::string_view bytes, const std::function<void()>& beforeReplace) {
  std::string temporary;
  try {
    {
      DosFile file = DosFile::CreateTemporary(temporaryName);
      temporary = file.DosName();
      file.Write(bytes);
      file.Commit();
      if (beforeReplace) file.TakePermissionsOf(dosName);
      file.Close();
    }
    if (beforeReplace) beforeReplace();
    ReplaceFile(temporary, dosName);
  } catch (const DosError& e) {
    if (!temporary.empty()) {
      try {
        DeleteFile(temporary);
      } catch (const DosError&) {
        // Gone already, or it cannot go: the file itself is intact.
      }
    }
    throw DosError(e.Code, e.Operation, ExpandDosName(dosName), e.Reason);
  }
}

void CheckNotForeignLink(std::string_view dosName, FileOp op) {
  const std::string full = ExpandDosName(dosName);
  RefuseForeignLink(Resolve(dosName, op, full), op, full);
}

void DeleteFile(std::string_view dosName) {
  const std::string full = ExpandDosName(dosName);
  CheckFault(FileOp::Delete, full);
  const std::string path = Resolve(dosName, FileOp::Delete, full);
  RefuseForeignLink(path, FileOp::Delete, full);
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) ThrowErrno(errno, FileOp::Delete, full);
  if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && detail::IsReadOnly(st)))
    throw DosError(deAccessDenied, FileOp::Delete, full);
  if (unlink(path.c_str()) != 0) ThrowErrno(errno, FileOp::Delete, full);
}

bool TextReader::Fill() {
  if (AtEnd) return false;
  // A failed read leaves nothing of the old buffer to be handed out again.
  Pos = End = 0;
  End = File.Read(Buffer, sizeof Buffer);
  if (End == 0) AtEnd = true;
  return End > 0;
}

bool TextReader::ReadLine(std::string& line, std::size_t keep) {
  line.clear();
  bool any = false;
  bool pendingCr = false;
  auto add = [&](char c) {
    if (line.size() < keep) line.push_back(c);
  };
  for (;;) {
    if (Pos == End && !Fill()) break;
    const char c = Buffer[Pos++];
    any = true;
    if (pendingCr) {
      pendingCr = false;
      if (c == '\n') return true;
      add('\r');
    }
    if (c == '\n') return true;
    if (c == '\r') {
      pendingCr = true;
      continue;
    }
    add(c);
  }
  if (pendingCr) add('\r');
  return any;
}

void TextWriter::Write(std::string_view text) {
  while (!text.empty()) {
    if (Used == sizeof Buffer) Flush();
    const std::size_t n = std::min(text.size(), sizeof Buffer - Used);
    std::memcpy(Buffer + Used, text.data(), n);
    Used += n;
    text.remove_prefix(n);
  }
}

void TextWriter::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextWriter::Flush() {
  if (Used == 0) return;
  const std::size_t n = Used;
  // The buffer counts as written even when the write fails: a retry would
  // only repeat the error.
  Used = 0;
  File.Write(Buffer, n);
}

}  // namespace dos
