/*
 * Turns failures into DOS error numbers and the numbers into text. A system call's errno goes
 * through DosErrorFromErrno, which needs the operation as well, and the resulting code travels in
 * a DosError with the operation, file name and reason. What() gives a compact message, while
 * FileErrorText builds a fuller one for the user from the same fields. A refused foreign link
 * shares the code for denied access and is told apart by its reason text.
 */
#include "dos_error.h"

#include <cerrno>

namespace dos {

std::string ReasonText(int code) {
  switch (code) {
    case 1: return "Invalid function number";
    case deFileNotFound: return "File not found";
    case dePathNotFound: return "Path not found";
    case deTooManyOpenFiles: return "Too many open files";
    case deAccessDenied: return "File access denied";
    case deInvalidHandle: return "Invalid file handle";
    case deNotEnoughMemory: return "Not enough memory";
    case 12: return "Invalid file access code";
    case deInvalidDrive: return "Invalid drive";
    case 16: return "Cannot remove current directory";
    case 17: return "Cannot rename across drives";
    case deNoMoreFiles: return "No more files";
    case deDiskReadError: return "Disk read error";
    case deDiskWriteError: return "Disk write error";
    case 102: return "File not assigned";
    case deFileNotOpen: return "File not open";
    case 104: return "File not open for input";
    case 105: return "File not open for output";
    case 150: return "Disk is write-protected";
    case 152: return "Drive not ready";
    case 162: return "Hardware failure";
    // A number without a text still shows itself: 200 gives "I/O error 200".
    default: return "I/O error " + std::to_string(code);
  }
}

std::string OperationVerb(FileOp op) {
  switch (op) {
    case FileOp::Open: return "opening";
    case FileOp::Create: return "creating";
    case FileOp::Append: return "appending to";
    case FileOp::Read: return "reading";
    case FileOp::Write: return "writing";
    case FileOp::Close: return "closing";
    case FileOp::Rename: return "renaming";
    case FileOp::Link: return "linking";
    case FileOp::Replace: return "replacing";
    case FileOp::Delete: return "deleting";
    case FileOp::MakeDir: return "making directory";
    case FileOp::ChangeDir: return "changing to";
    case FileOp::GetDir: return "reading directory";
    case FileOp::Find: return "searching";
  }
  // Reached only by a value outside the enumeration. With no default above, a compiler can warn
  // when a new operation lacks its verb.
  return "using";
}

// Many errno values share one DOS number, so the cause cannot be recovered from the result. The
// operation decides where errno alone is not enough: ENOENT gives 2 for Open but 3 for ChangeDir.
int DosErrorFromErrno(int err, FileOp op) {
  const bool directoryOp = op == FileOp::MakeDir || op == FileOp::ChangeDir || op == FileOp::GetDir;
  switch (err) {
    case ENOENT: return directoryOp ? dePathNotFound : deFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return dePathNotFound;
    case EMFILE:
    case ENFILE: return deTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY: return deAccessDenied;
    case EROFS: return 150;
    case EBADF: return deInvalidHandle;
    case ENOMEM: return deNotEnoughMemory;
    case EXDEV: return 17;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return op == FileOp::Read ? deDiskReadError : deDiskWriteError;
    default:
      // For other errno values the direction of the transfer picks the number: EIO gives 100 on
      // Read, 101 on Close, where delayed writes can fail, and 5 on Rename.
      if (op == FileOp::Read || op == FileOp::Open || op == FileOp::Find) return deDiskReadError;
      if (op == FileOp::Write || op == FileOp::Close || op == FileOp::Create ||
          op == FileOp::Append)
        return deDiskWriteError;
      return deAccessDenied;
  }
}

namespace {
// The text behind what(), for example "File not found opening C:\A.TXT (error 2)".
std::string Message(int code, FileOp op, const std::string& fileName, const std::string& reason) {
  return reason + " " + OperationVerb(op) + " " + fileName + " (error " + std::to_string(code) +
         ")";
}
}  // namespace

DosError::DosError(int code, FileOp op, std::string fileName)
    : DosError(code, op, std::move(fileName), ReasonText(code)) {}

// The base class is initialized before the members, so Message reads fileName and reason while
// they are still whole; the moves come after.
DosError::DosError(int code, FileOp op, std::string fileName, std::string reason)
    : std::runtime_error(Message(code, op, fileName, reason)),
      Code(code),
      Operation(op),
      FileName(std::move(fileName)),
      Reason(std::move(reason)) {}

// Compares the reason and not the code, since 5 also stands for ordinary denials. An error
// rethrown with the code alone is no longer recognized.
bool IsForeignLink(const DosError& error) { return error.Reason == ForeignLinkReason; }

DosError ForeignLinkError(FileOp op, std::string fileName) {
  return DosError(deAccessDenied, op, std::move(fileName), std::string(ForeignLinkReason));
}

namespace {
// What failed, as the error text names it: "creating directory", "writing file".
std::string FailedAction(FileOp op) {
  switch (op) {
    case FileOp::MakeDir: return "creating directory";
    case FileOp::ChangeDir: return "changing to directory";
    case FileOp::GetDir: return "reading directory";
    // The other verbs take "file" after them, so Write gives "writing file"; the directory
    // operations have their own wording above because their verbs already differ in form.
    default: return OperationVerb(op) + " file";
  }
}
}  // namespace

// Error 101 on Write for C:\A.TXT gives "Error writing file C:\A.TXT. Disk write error (error
// 101)." The foreign link is tested first, as its reason continues a sentence that begins with the
// file name and would not fit this pattern.
std::string FileErrorText(const DosError& error, std::string_view addendum) {
  std::string text;
  if (IsForeignLink(error)) {
    // Nothing the program can do about it; the sysop can.
    text = error.FileName + " " + error.Reason + "; remove the link to go on.";
  } else {
    text = "Error " + FailedAction(error.Operation) + " " + error.FileName + ". ";
    text += error.Reason;
    text += " (error " + std::to_string(error.Code) + ").";
  }
  if (!addendum.empty()) {
    text += ' ';
    text += addendum;
  }
  return text;
}

}  // namespace dos
