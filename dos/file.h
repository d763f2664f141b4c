#pragma once
// File operations with DOS semantics. Every failure throws DosError with
// the DOS error number, the operation and the file's full DOS name. A
// symbolic link of another user, as the name or anywhere on the way to it,
// is never followed, renamed, replaced or deleted (ForeignLinkError); the
// user's own links are, but never out of the name's drive (3, path not
// found). A name is never checked and then used: each operation opens the
// directories on the way one from the other and judges what it opened.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "dos_error.h"

namespace dos {

// An open file, closed by Close() (which reports errors) or, silently, by
// the destructor.
class DosFile {
 public:
  DosFile() = default;
  ~DosFile();
  DosFile(DosFile&& other) noexcept;
  DosFile& operator=(DosFile&& other) noexcept;
  DosFile(const DosFile&) = delete;
  DosFile& operator=(const DosFile&) = delete;

  // A regular file only: a directory, device or FIFO under the name is
  // refused (5) without waiting on it.
  static DosFile OpenRead(std::string_view dosName);    // 2, 3, 5, 15
  static DosFile Create(std::string_view dosName);      // existing file emptied
  static DosFile OpenAppend(std::string_view dosName);  // at its end; 2 when missing
  // Takes over an open descriptor, shown under the full DOS name.
  static DosFile Adopt(int handle, std::string dosName);
  // A new file for writing and reading, made exclusively and never through
  // a link: under `dosName` ("NEWSLTR.$BB") or, when that name is taken by
  // anything but a stale regular file (which is removed), under the first
  // free variant with a number for the end of the extension ("NEWSLTR.$01").
  // DosName() tells which.
  static DosFile CreateTemporary(std::string_view dosName);
  // Gives the file the mode bits, and as root the owner and group, of the
  // existing file `modelDos` (nothing when there is none), as a
  // replacement of it must have them.
  void TakePermissionsOf(std::string_view modelDos);
  // The same from a file held open, such as the one whose bytes were
  // copied into this one: what was read and whose it was stay together.
  // A read-only model is refused (5), as its replacement would be.
  void TakePermissionsFrom(const DosFile& model);

  // Up to `size` bytes; 0 at the end of the file. Throws 100 on failure.
  std::size_t Read(void* buffer, std::size_t size);
  // All bytes or an error: a short write or a full disk throws 101.
  void Write(const void* data, std::size_t size);
  void Write(std::string_view text) { Write(text.data(), text.size()); }
  // Forces the written bytes to the disk, so a later failure to store them
  // is reported here and not lost after Close (errors as for Close).
  void Commit();
  // Throws on failure; the file counts as closed afterwards either way.
  void Close();

  bool IsOpen() const { return Handle >= 0; }
  const std::string& DosName() const { return Name; }

 private:
  DosFile(int handle, std::string name) : Handle(handle), Name(std::move(name)) {}
  int Handle = -1;
  std::string Name;
};

// Renames a file. Never replaces an existing file (error 5 then). A fault
// installed for either name applies.
void RenameFile(std::string_view fromDos, std::string_view toDos);

// Gives the file `fromDos` the second name `toDos`: a hard link, one file
// under both names, so that neither step of making it leaves the file
// without a name. Never replaces an existing file (error 5 then); 2 when
// `fromDos` is missing, 5 for a directory or where the file system has no
// such links. The user's own link under `fromDos` stands for its file. A
// fault installed for either name applies.
void LinkFile(std::string_view fromDos, std::string_view toDos);

enum class ReplacedPermissions { FromOldFile, AlreadyGiven };

// Puts the complete file `fromDos` in place of `toDos` in one step (the old
// `toDos`, if any, is gone afterwards; on failure nothing has changed).
// A read-only or non-regular `toDos` is not replaced (error 5); the new
// file takes the old one's mode bits, and its owner and group when running
// as root, unless they were given already (TakePermissionsFrom).
void ReplaceFile(std::string_view fromDos, std::string_view toDos,
                 ReplacedPermissions permissions = ReplacedPermissions::FromOldFile);

// Puts `bytes` in place of the file `dosName` whole or not at all: they go
// to a temporary file made as by CreateTemporary(`temporaryName`, which
// lies beside `dosName`), are forced to the disk and then replace the file
// in one step (ReplaceFile). Failures name `dosName`, with the operation
// that failed (Create when no temporary file could be made); no temporary
// file is left behind. `beforeReplace`, when given, runs once the new file
// is complete and has the old one's mode and owner, just before it takes
// the name (a step that moves the old file away, such as a backup; its
// own failures are for it to handle).
void WriteWholeFile(std::string_view dosName, std::string_view temporaryName,
                    std::string_view bytes, const std::function<void()>& beforeReplace = {});

// Throws ForeignLinkError(op) when `dosName` is a symbolic link of
// another user, the check every operation above makes first.
void CheckNotForeignLink(std::string_view dosName, FileOp op);

// Deletes a file: 2 when missing, 5 for a directory or a read-only file.
void DeleteFile(std::string_view dosName);

// Reads text lines ending at CR LF or LF alone, through a fixed buffer. A
// CR elsewhere is a character of the line, as the editor shows it.
class TextReader {
 public:
  explicit TextReader(DosFile& file) : File(&file) {}
  // The same lines from a text held in memory, which must outlive the
  // reader: what a file of these bytes would give.
  explicit TextReader(std::string_view text) : Held(text) {}
  TextReader(const TextReader&) = delete;
  TextReader& operator=(const TextReader&) = delete;
  // Reads the next line into `line`, keeping at most `keep` characters and
  // skipping the rest of a longer line. False at the end of the file (a
  // last line without line end still counts as a line).
  bool ReadLine(std::string& line, std::size_t keep);

 private:
  bool Fill();
  DosFile* File = nullptr;
  std::string_view Held;
  const char* Data = Buffer;
  char Buffer[8192];
  std::size_t Pos = 0;
  std::size_t End = 0;
  bool AtEnd = false;
};

// Writes text through a fixed buffer; Flush() or Close of the writer's
// user must follow. Errors surface as DosError from Write or Flush.
class TextWriter {
 public:
  explicit TextWriter(DosFile& file) : File(file) {}
  void Write(std::string_view text);
  void WriteLine(std::string_view text);  // text + CR LF
  void Flush();

 private:
  DosFile& File;
  char Buffer[8192];
  std::size_t Used = 0;
};

}  // namespace dos
