#include "file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "fault.h"
#include "held_entry.h"
#include "names.h"
#include "path.h"

namespace dos {

namespace {

using detail::Descriptor;
using detail::HeldEntry;

[[noreturn]] void ThrowErrno(int err, FileOp op, const std::string& full) {
  throw DosError(DosErrorFromErrno(err, op), op, full);
}

using Reached = detail::ReachedName;

Reached Reach(std::string_view dosName, FileOp op, const std::string& full) {
  return detail::HoldDosName(dosName, op, full);
}

// The file opened under one of the program's names must be a regular
// file: a device or a FIFO there is refused, without waiting on it (it
// was opened non-blocking, which is switched off again here).
void RequireRegularFile(int fd, FileOp op, const std::string& full, bool writing) {
  struct stat st {};
  if (fstat(fd, &st) != 0) ThrowErrno(errno, op, full);
  if (!S_ISREG(st.st_mode) || (writing && detail::IsReadOnly(st)))
    throw DosError(deAccessDenied, op, full);
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) ThrowErrno(errno, op, full);
}

// Opens an existing file, or makes one, through the user's own links.
DosFile OpenChecked(std::string_view dosName, FileOp op, int flags, bool writing) {
  std::string full = ExpandDosName(dosName);
  CheckFault(op, full);
  Reached target = Reach(dosName, op, full);
  Descriptor fd(detail::OpenEntry(target.Entry, flags | O_NONBLOCK, 0666, target.Rules));
  // ENXIO: a FIFO that nobody reads.
  if (!fd.IsOpen()) ThrowErrno(errno == ENXIO ? EACCES : errno, op, full);
  RequireRegularFile(fd.Get(), op, full, writing);
  return DosFile::Adopt(fd.Release(), std::move(full));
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

constexpr int TemporaryTries = 100;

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
  return OpenChecked(dosName, FileOp::Open, O_RDONLY, false);
}

DosFile DosFile::Create(std::string_view dosName) {
  DosFile file = OpenChecked(dosName, FileOp::Create, O_WRONLY | O_CREAT, true);
  // Emptied only once it is known to be a writable regular file.
  if (ftruncate(file.Handle, 0) != 0) ThrowErrno(errno, FileOp::Create, file.Name);
  return file;
}

DosFile DosFile::OpenAppend(std::string_view dosName) {
  return OpenChecked(dosName, FileOp::Append, O_WRONLY | O_APPEND, true);
}

DosFile DosFile::Adopt(int handle, std::string dosName) {
  return DosFile(handle, std::move(dosName));
}

DosFile DosFile::CreateTemporary(std::string_view dosName) {
  // Failures name the file asked for, whichever variant was tried.
  const std::string asked = ExpandDosName(dosName);
  for (int n = 0; n < TemporaryTries; ++n) {
    const std::string name = TemporaryVariant(dosName, n);
    std::string full = n == 0 ? asked : ExpandDosName(name);
    CheckFault(FileOp::Create, full);
    Reached target = Reach(name, FileOp::Create, asked);
    // A stale file of a killed run is removed once; anything else under
    // the name (a link, a directory, a device) is left alone.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const int fd = detail::OpenName(target.Entry, O_RDWR | O_CREAT | O_EXCL, 0666);
      if (fd >= 0) return DosFile(fd, std::move(full));
      if (errno == EINTR) continue;
      if (errno != EEXIST) ThrowErrno(errno, FileOp::Create, asked);
      struct stat st {};
      if (attempt > 0 || !detail::StatEntry(target.Entry, st) || !S_ISREG(st.st_mode) ||
          unlinkat(target.Entry.Directory.Get(), target.Entry.Name.c_str(), 0) != 0)
        break;
    }
  }
  throw DosError(deAccessDenied, FileOp::Create, asked);
}

void DosFile::TakePermissionsOf(std::string_view modelDos) {
  if (Handle < 0) throw DosError(deFileNotOpen, FileOp::Replace, Name);
  const std::string full = ExpandDosName(modelDos);
  Reached model = Reach(modelDos, FileOp::Replace, full);
  // The model is judged by what is open, never by its name again.
  const Descriptor old(detail::OpenEntry(model.Entry, O_PATH, 0, model.Rules));
  struct stat made {};
  struct stat st {};
  if (fstat(Handle, &made) != 0) ThrowErrno(errno, FileOp::Replace, Name);
  if (!old.IsOpen() || fstat(old.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  TakePermissions(Handle, made, st, full);
}

void DosFile::TakePermissionsFrom(const DosFile& model) {
  if (Handle < 0) throw DosError(deFileNotOpen, FileOp::Replace, Name);
  if (model.Handle < 0) throw DosError(deFileNotOpen, FileOp::Replace, model.Name);
  struct stat made {};
  struct stat st {};
  if (fstat(Handle, &made) != 0) ThrowErrno(errno, FileOp::Replace, Name);
  if (fstat(model.Handle, &st) != 0) ThrowErrno(errno, FileOp::Replace, model.Name);
  // A read-only file is not to be replaced; this one must stay deletable.
  if (detail::IsReadOnly(st)) throw DosError(deAccessDenied, FileOp::Replace, model.Name);
  TakePermissions(Handle, made, st, model.Name);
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
  const Reached source = Reach(fromDos, FileOp::Rename, from);
  const Reached target = Reach(toDos, FileOp::Rename, to);
  detail::RefuseForeignLinkEntry(source.Entry, source.Rules);
  struct stat st {};
  if (!detail::StatEntry(source.Entry, st)) ThrowErrno(errno, FileOp::Rename, from);
  if (S_ISDIR(st.st_mode)) throw DosError(deAccessDenied, FileOp::Rename, from);
  if (detail::StatEntry(target.Entry, st)) throw DosError(deAccessDenied, FileOp::Rename, to);
  const int fromDir = source.Entry.Directory.Get();
  const int toDir = target.Entry.Directory.Get();
  const char* fromName = source.Entry.Name.c_str();
  const char* toName = target.Entry.Name.c_str();
  // Never replace: the kernel refuses an existing target itself, so a file
  // appearing between the test above and the rename is not lost either.
  if (renameat2(fromDir, fromName, toDir, toName, RENAME_NOREPLACE) == 0) return;
  int err = errno;
  if (err == EINVAL || err == ENOSYS || err == ENOTSUP) {
    if (linkat(fromDir, fromName, toDir, toName, 0) == 0) {
      if (unlinkat(fromDir, fromName, 0) == 0) return;
      err = errno;
      unlinkat(toDir, toName, 0);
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
  Reached source = Reach(fromDos, FileOp::Link, from);
  const Reached target = Reach(toDos, FileOp::Link, to);
  // The user's own link stands for its file: the walk goes on to it.
  const Descriptor file(detail::OpenEntry(source.Entry, O_PATH, 0, source.Rules));
  struct stat st {};
  if (!file.IsOpen() || fstat(file.Get(), &st) != 0) ThrowErrno(errno, FileOp::Link, from);
  if (S_ISDIR(st.st_mode)) throw DosError(deAccessDenied, FileOp::Link, from);
  if (detail::StatEntry(target.Entry, st)) throw DosError(deAccessDenied, FileOp::Link, to);
  // The kernel never replaces an existing name with a link, so a file
  // appearing between the test above and the link is not lost either.
  if (linkat(source.Entry.Directory.Get(), source.Entry.Name.c_str(), target.Entry.Directory.Get(),
             target.Entry.Name.c_str(), 0) == 0)
    return;
  const int err = errno;
  throw DosError(DosErrorFromErrno(err, FileOp::Link), FileOp::Link, err == EEXIST ? to : from);
}

void ReplaceFile(std::string_view fromDos, std::string_view toDos,
                 ReplacedPermissions permissions) {
  const std::string from = ExpandDosName(fromDos);
  const std::string to = ExpandDosName(toDos);
  CheckFault(FileOp::Replace, from, to);
  const Reached source = Reach(fromDos, FileOp::Replace, from);
  const Reached target = Reach(toDos, FileOp::Replace, to);
  detail::RefuseForeignLinkEntry(target.Entry, target.Rules);
  // The new file is held open, so its permissions are set on the file
  // itself and never through a name that could be swapped meanwhile.
  const Descriptor fd(detail::OpenName(source.Entry, O_RDONLY | O_NONBLOCK, 0));
  if (!fd.IsOpen()) ThrowErrno(errno == ELOOP ? EACCES : errno, FileOp::Replace, from);
  struct stat made {};
  if (fstat(fd.Get(), &made) != 0) ThrowErrno(errno, FileOp::Replace, from);
  if (!S_ISREG(made.st_mode)) throw DosError(deAccessDenied, FileOp::Replace, from);
  // The old file (through the user's own link) is judged as it is open.
  HeldEntry oldEntry = detail::Duplicate(target.Entry);
  const Descriptor old(detail::OpenEntry(oldEntry, O_PATH, 0, target.Rules));
  struct stat st {};
  if (old.IsOpen() && fstat(old.Get(), &st) == 0) {
    if (!S_ISREG(st.st_mode) || detail::IsReadOnly(st))
      throw DosError(deAccessDenied, FileOp::Replace, to);
    if (permissions == ReplacedPermissions::FromOldFile) TakePermissions(fd.Get(), made, st, to);
  }
  if (renameat(source.Entry.Directory.Get(), source.Entry.Name.c_str(),
               target.Entry.Directory.Get(), target.Entry.Name.c_str()) != 0)
    ThrowErrno(errno, FileOp::Replace, to);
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
  const Reached target = Reach(dosName, op, full);
  detail::RefuseForeignLinkEntry(target.Entry, target.Rules);
}

void DeleteFile(std::string_view dosName) {
  const std::string full = ExpandDosName(dosName);
  CheckFault(FileOp::Delete, full);
  const Reached target = Reach(dosName, FileOp::Delete, full);
  detail::RefuseForeignLinkEntry(target.Entry, target.Rules);
  struct stat st {};
  if (!detail::StatEntry(target.Entry, st)) ThrowErrno(errno, FileOp::Delete, full);
  if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && detail::IsReadOnly(st)))
    throw DosError(deAccessDenied, FileOp::Delete, full);
  if (unlinkat(target.Entry.Directory.Get(), target.Entry.Name.c_str(), 0) != 0)
    ThrowErrno(errno, FileOp::Delete, full);
}

bool TextReader::Fill() {
  if (AtEnd) return false;
  // A failed read leaves nothing of the old buffer to be handed out again.
  Pos = End = 0;
  if (File) {
    End = File->Read(Buffer, sizeof Buffer);
  } else {
    Data = Held.data();
    End = Held.size();
    Held = {};
  }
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
    const char c = Data[Pos++];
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
