#pragma once
// Failures of DOS services, carried as DOS run-time error numbers.
#include <stdexcept>
#include <string>
#include <string_view>

namespace dos {

// DOS run-time error numbers used by the program.
enum : int {
  deFileNotFound = 2,
  dePathNotFound = 3,
  deTooManyOpenFiles = 4,
  deAccessDenied = 5,
  deInvalidHandle = 6,
  deNotEnoughMemory = 8,
  deInvalidDrive = 15,
  deNoMoreFiles = 18,
  deDiskReadError = 100,
  deDiskWriteError = 101,
  deFileNotOpen = 103,
};

// The file operation that failed, named in messages ("writing", "creating").
enum class FileOp {
  Open,
  Create,
  Append,
  Read,
  Write,
  Close,
  Rename,
  Link,
  Replace,
  Delete,
  MakeDir,
  ChangeDir,
  GetDir,
  Find
};

// "Disk write error", "File not found", ... for a DOS error number.
std::string ReasonText(int code);

// The verb of an operation for messages: "reading", "creating", "writing",
// "deleting", "renaming", ...
std::string OperationVerb(FileOp op);

// Maps an errno value to the nearest DOS error number for an operation.
int DosErrorFromErrno(int err, FileOp op);

class DosError : public std::runtime_error {
 public:
  DosError(int code, FileOp op, std::string fileName);
  DosError(int code, FileOp op, std::string fileName, std::string reason);

  int Code;
  FileOp Operation;
  std::string FileName;  // full DOS name of the file, code page 437
  std::string Reason;    // short reason, "Disk write error"
};

// The reason of a refusal to use a file name that is a symbolic link of
// another user: a planted link must not lead the program to its target.
inline constexpr std::string_view ForeignLinkReason = "is a link that belongs to another user";
bool IsForeignLink(const DosError& error);
DosError ForeignLinkError(FileOp op, std::string fileName);

// The text that tells the user of a failed file operation:
// "Error <verb> file <DOS path>. <Reason> (error N)." followed by
// `addendum` (with one space before it) when that is not empty. Directory
// operations name a directory: "Error creating directory <DOS path>. ...".
// A foreign link gives "<DOS path> is a link that belongs to another user;
// remove the link to go on."
std::string FileErrorText(const DosError& error, std::string_view addendum = {});

}  // namespace dos
