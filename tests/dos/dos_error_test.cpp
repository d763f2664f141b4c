/*
 * Checks how a failed system call becomes a DOS error and then a message. An errno and the
 * operation that met it give a DOS number, the number gives a reason text, and DosError carries
 * both along with the file name. FileErrorText finally turns such an error into sentences for the
 * user.
 */
#include "dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

struct ErrnoCase {
  int Err;
  dos::FileOp Op;
  int Expected;
};

TEST(DosErrorMap, ErrnoToDosNumber) {
  using dos::FileOp;
  // The operation decides where errno alone is too coarse. ENOENT is 2, file not found, when
  // opening or deleting, but 3, path not found, when changing or making a directory; EIO is 100 on
  // reading and 101 on writing. A full disk also counts as a write error at Close, since buffered
  // data may reach the disk only then.
  const ErrnoCase cases[] = {
      {ENOENT, FileOp::Open, 2},    {ENOENT, FileOp::Delete, 2},  {ENOENT, FileOp::ChangeDir, 3},
      {ENOENT, FileOp::MakeDir, 3}, {ENOTDIR, FileOp::Open, 3},   {ENAMETOOLONG, FileOp::Create, 3},
      {EMFILE, FileOp::Open, 4},    {ENFILE, FileOp::Create, 4},  {EACCES, FileOp::Open, 5},
      {EPERM, FileOp::Delete, 5},   {EEXIST, FileOp::MakeDir, 5}, {EISDIR, FileOp::Create, 5},
      {EBADF, FileOp::Read, 6},     {ENOMEM, FileOp::Open, 8},    {ENOSPC, FileOp::Write, 101},
      {ENOSPC, FileOp::Close, 101}, {EIO, FileOp::Write, 101},    {EIO, FileOp::Read, 100},
      {EDQUOT, FileOp::Write, 101}, {EFBIG, FileOp::Write, 101},  {EROFS, FileOp::Create, 150},
      {EXDEV, FileOp::Rename, 17},
  };
  for (const auto& c : cases)
    EXPECT_EQ(dos::DosErrorFromErrno(c.Err, c.Op), c.Expected)
        << "errno " << c.Err << " " << dos::OperationVerb(c.Op);
}

TEST(DosErrorMap, ReasonTexts) {
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},     {3, "Path not found"},  {4, "Too many open files"},
      {5, "File access denied"}, {15, "Invalid drive"},  {100, "Disk read error"},
      {101, "Disk write error"}, {103, "File not open"},
  };
  for (const auto& [code, text] : cases) EXPECT_EQ(dos::ReasonText(code), text) << code;
  // A number without a text of its own must still appear in the message.
  EXPECT_NE(dos::ReasonText(999).find("999"), std::string::npos);
}

TEST(DosErrorMap, ErrorCarriesItsParts) {
  // Without a fourth argument the reason is looked up from the number; the custom error below
  // shows that a given text replaces it.
  const dos::DosError e(101, dos::FileOp::Write, "C:\\BBS\\NEWSLTR.BBS");
  EXPECT_EQ(e.Code, 101);
  EXPECT_EQ(e.Operation, dos::FileOp::Write);
  EXPECT_EQ(e.FileName, "C:\\BBS\\NEWSLTR.BBS");
  EXPECT_EQ(e.Reason, "Disk write error");
  EXPECT_EQ(std::string(e.what()), "Disk write error writing C:\\BBS\\NEWSLTR.BBS (error 101)");
  const dos::DosError custom(5, dos::FileOp::Delete, "X", "Locked");
  EXPECT_EQ(custom.Reason, "Locked");
}

TEST(FileErrorText, NamesVerbPathReasonAndNumber) {
  struct Case {
    dos::DosError Error;
    const char* Addendum;
    const char* Expected;
  };
  // The operation picks both the verb and the noun: Create speaks of a file, MakeDir of a
  // directory. The addendum follows after one space, and an empty one leaves no space behind.
  const Case cases[] = {
      {dos::DosError(101, dos::FileOp::Write, "C:\\BBS\\NEWSLTR.BBS", "Disk write error"), "",
       "Error writing file C:\\BBS\\NEWSLTR.BBS. Disk write error (error 101)."},
      {dos::DosError(5, dos::FileOp::Delete, "C:\\NEWS\\BREVIUM", "File access denied"), "",
       "Error deleting file C:\\NEWS\\BREVIUM. File access denied (error 5)."},
      {dos::DosError(3, dos::FileOp::Create, "D:\\OUT\\NEWSLTR.RIP", "Path not found"),
       "The newsletter text was kept.",
       "Error creating file D:\\OUT\\NEWSLTR.RIP. Path not found (error 3). The newsletter text "
       "was kept."},
      {dos::DosError(3, dos::FileOp::MakeDir, "C:\\NONE\\OUT", "Path not found"), "",
       "Error creating directory C:\\NONE\\OUT. Path not found (error 3)."},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::FileErrorText(c.Error, c.Addendum), c.Expected);
}

}  // namespace
