/*
 * Exercises the DOS-style file layer against real files in a temporary directory: the DosFile
 * handle with its open modes, and the free functions that rename, link, replace and delete. Names
 * are given in DOS spelling and looked up without regard to case, while results are checked on
 * disk through the fixture. Failures arrive as DosError, which a helper catches so that a test can
 * compare the code, operation and name. The codes recur throughout: 2 for a missing file, 3 for a
 * missing path, 5 for access denied, 15 for an unmapped drive, 101 for a failed write and 103 for
 * a file that is not open.
 */
#include "file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <vector>

#include "fault.h"
#include "size_limit.h"
#include "temp_dir.h"

namespace {

using dos::FileOp;

class Files : public testutil::TempDirTest {};

// Returns the error the action threw. If nothing was thrown it marks the test as failed and hands
// back an error with code 0, so the caller's comparisons can still run.
template <typename F>
dos::DosError Failure(F&& action) {
  try {
    action();
  } catch (const dos::DosError& e) {
    return e;
  }
  ADD_FAILURE() << "no error";
  return dos::DosError(0, FileOp::Open, "");
}

TEST_F(Files, CreateWriteReadBack) {
  auto f = dos::DosFile::Create("out.txt");
  EXPECT_TRUE(f.IsOpen());
  EXPECT_EQ(f.DosName().rfind("C:\\", 0), 0u);
  // The expected tail, a backslash and OUT.TXT, is 8 characters long.
  EXPECT_EQ(f.DosName().substr(f.DosName().size() - 8), "\\OUT.TXT");
  f.Write("hello\r\n");
  f.Close();
  EXPECT_FALSE(f.IsOpen());
  EXPECT_EQ(Get("out.txt"), "hello\r\n");

  auto r = dos::DosFile::OpenRead("OUT.TXT");
  char buffer[16];
  // Five letters plus CR and LF make 7 bytes: line ends are not translated, and a short read is no
  // error. The next read returns 0 at the end of the file.
  EXPECT_EQ(r.Read(buffer, sizeof buffer), 7u);
  EXPECT_EQ(r.Read(buffer, sizeof buffer), 0u);
  r.Close();
}

TEST_F(Files, CreateEmptiesAndAppendAddsAtEnd) {
  Put("LOG", "old contents");
  dos::DosFile::Create("log").Close();
  EXPECT_EQ(Get("LOG"), "");
  auto a = dos::DosFile::OpenAppend("Log");
  a.Write("one");
  a.Close();
  // The closed object is reused by move assignment, and the second append must start after "one".
  a = dos::DosFile::OpenAppend("LOG");
  a.Write("two");
  a.Close();
  EXPECT_EQ(Get("LOG"), "onetwo");
}

struct OpenCase {
  const char* Name;
  int Code;
};

TEST_F(Files, OpenErrorNumbers) {
  Dir("dir");
  Put("plain", "x");
  const OpenCase cases[] = {
      {"MISSING.TXT", 2}, {"NODIR\\FILE.TXT", 3}, {"PLAIN\\FILE.TXT", 3}, {"Q:\\FILE.TXT", 15},
      {"DIR", 5},
  };
  for (const auto& c : cases) {
    auto e = Failure([&] { dos::DosFile::OpenRead(c.Name); });
    EXPECT_EQ(e.Code, c.Code) << c.Name;
    EXPECT_EQ(e.Operation, FileOp::Open) << c.Name;
  }
  auto e = Failure([] { dos::DosFile::OpenAppend("MISSING.TXT"); });
  EXPECT_EQ(e.Code, 2);
  e = Failure([] { dos::DosFile::Create("NODIR\\NEW.TXT"); });
  EXPECT_EQ(e.Code, 3);
  EXPECT_EQ(e.Operation, FileOp::Create);
  e = Failure([] { dos::DosFile::Create("DIR"); });
  EXPECT_EQ(e.Code, 5);
}

TEST_F(Files, ErrorNamesTheFullDosName) {
  // Mapping C: to the test directory keeps its own path out of the expected name.
  setenv("TEST_DRIVE_C", Root.c_str(), 1);
  Dir("bbs");
  auto e = Failure([] { dos::DosFile::OpenRead("bbs\\newsltr.bbs"); });
  EXPECT_EQ(e.FileName, "C:\\BBS\\NEWSLTR.BBS");
  EXPECT_EQ(e.Reason, "File not found");
}

TEST_F(Files, ReadOnlyFilesRefuseWritingEvenForRoot) {
  Put("RO.TXT", "keep");
  ReadOnly("RO.TXT");
  // The unary plus turns each captureless lambda into a plain function pointer; without it the
  // list would hold different types and could not be deduced.
  for (auto action :
       {+[] { dos::DosFile::Create("RO.TXT"); }, +[] { dos::DosFile::OpenAppend("RO.TXT"); },
        +[] { dos::DeleteFile("RO.TXT"); }}) {
    // Root may write a read-only file as far as the kernel is concerned, so under root this
    // refusal has to come from the file layer itself.
    EXPECT_EQ(Failure(action).Code, 5);
  }
  EXPECT_EQ(Get("RO.TXT"), "keep");
  // Reading is fine.
  auto f = dos::DosFile::OpenRead("RO.TXT");
  f.Close();
}

TEST_F(Files, FullDiskIsWriteError) {
  auto f = dos::DosFile::Create("FULL.TXT");
  // The limit of 4 bytes is below the 14 that are written, so the write cannot complete. It is set
  // after the file has been created.
  const testutil::ScopedFileSizeLimit full(4);
  auto e = Failure([&] { f.Write("more than four", 14); });
  EXPECT_EQ(e.Code, 101);
  EXPECT_EQ(e.Operation, FileOp::Write);
  EXPECT_EQ(e.Reason, "Disk write error");
  EXPECT_EQ(e.FileName, dos::ExpandDosName("FULL.TXT"));
}

// Devices, FIFOs and directories under a file's name are refused, and a
// FIFO nobody writes to does not keep the program waiting.
TEST_F(Files, OnlyRegularFilesAreOpened) {
  ASSERT_EQ(mkfifo(At("FIFO").c_str(), 0644), 0);
  Dir("DIR");
  struct Case {
    const char* Name;
    std::function<void()> Open;
  };
  // The /dev names are reachable as DOS names because C: stands for / by default and forward
  // slashes are accepted.
  const std::vector<Case> cases = {
      {"read a device", [] { dos::DosFile::OpenRead("/dev/zero"); }},
      {"append to a device", [] { dos::DosFile::OpenAppend("/dev/full"); }},
      {"create over a device", [] { dos::DosFile::Create("/dev/null"); }},
      {"read a FIFO", [] { dos::DosFile::OpenRead("FIFO"); }},
      {"append to a FIFO", [] { dos::DosFile::OpenAppend("FIFO"); }},
      {"create over a FIFO", [] { dos::DosFile::Create("FIFO"); }},
      {"read a directory", [] { dos::DosFile::OpenRead("DIR"); }},
      {"create over a directory", [] { dos::DosFile::Create("DIR"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Failure(c.Open).Code, dos::deAccessDenied);
  }
}

TEST_F(Files, ClosedFileOperationsReportNotOpen) {
  dos::DosFile f;
  EXPECT_EQ(Failure([&] { f.Write("x"); }).Code, 103);
  char b;
  EXPECT_EQ(Failure([&] { f.Read(&b, 1); }).Code, 103);
  EXPECT_EQ(Failure([&] { f.Close(); }).Code, 103);
}

TEST_F(Files, MoveTransfersTheHandle) {
  auto a = dos::DosFile::Create("M.TXT");
  dos::DosFile b = std::move(a);
  // The source of a move must give up its handle, or two objects would close the same file.
  EXPECT_FALSE(a.IsOpen());
  b.Write("moved");
  b.Close();
  EXPECT_EQ(Get("M.TXT"), "moved");
}

TEST_F(Files, RenameNeverReplaces) {
  Put("A.TXT", "a");
  Put("B.TXT", "b");
  auto e = Failure([] { dos::RenameFile("A.TXT", "B.TXT"); });
  EXPECT_EQ(e.Code, 5);
  EXPECT_EQ(e.Operation, FileOp::Rename);
  EXPECT_EQ(Get("A.TXT"), "a");
  EXPECT_EQ(Get("B.TXT"), "b");
  // Another case of the same name is the same file to DOS.
  EXPECT_EQ(Failure([] { dos::RenameFile("A.TXT", "b.txt"); }).Code, 5);

  // The source is found despite its case, and it is still there because the refused renames above
  // changed nothing.
  dos::RenameFile("a.txt", "4759318.$$$");
  EXPECT_FALSE(Exists("A.TXT"));
  EXPECT_EQ(Get("4759318.$$$"), "a");
  EXPECT_EQ(Failure([] { dos::RenameFile("GONE.TXT", "X.TXT"); }).Code, 2);
  Dir("D");
  EXPECT_EQ(Failure([] { dos::RenameFile("D", "E"); }).Code, 5);
}

TEST_F(Files, LinkGivesTheFileASecondName) {
  Put("A.TXT", "a");
  dos::LinkFile("a.txt", "A.BAK");
  EXPECT_EQ(Get("A.TXT"), "a");
  EXPECT_EQ(Get("A.BAK"), "a");
  struct stat first {};
  struct stat second {};
  ASSERT_EQ(stat(At("A.TXT").c_str(), &first), 0);
  ASSERT_EQ(stat(At("A.BAK").c_str(), &second), 0);
  EXPECT_EQ(first.st_ino, second.st_ino);
  // stat follows symbolic links, so equal inodes alone would also fit one; the link count of 2
  // shows a hard link.
  EXPECT_EQ(first.st_nlink, 2u);
}

TEST_F(Files, LinkNeverReplaces) {
  Put("A.TXT", "a");
  Put("B.TXT", "b");
  auto e = Failure([] { dos::LinkFile("A.TXT", "B.TXT"); });
  EXPECT_EQ(e.Code, 5);
  EXPECT_EQ(e.Operation, FileOp::Link);
  // The error names the target that is in the way, not the source.
  EXPECT_EQ(e.FileName, dos::ExpandDosName("B.TXT"));
  EXPECT_EQ(Get("A.TXT"), "a");
  EXPECT_EQ(Get("B.TXT"), "b");
  EXPECT_EQ(Failure([] { dos::LinkFile("A.TXT", "b.txt"); }).Code, 5);
  EXPECT_EQ(Failure([] { dos::LinkFile("GONE.TXT", "X.TXT"); }).Code, 2);
  Dir("D");
  EXPECT_EQ(Failure([] { dos::LinkFile("D", "E"); }).Code, 5);
  EXPECT_FALSE(Exists("X.TXT"));
  EXPECT_FALSE(Exists("E"));
}

TEST_F(Files, ReplacePutsNewFileInPlace) {
  Put("CFG", "old");
  Put("CFG.NEW", "new");
  dos::ReplaceFile("CFG.NEW", "cfg");
  EXPECT_EQ(Get("CFG"), "new");
  EXPECT_FALSE(Exists("CFG.NEW"));
  // Without an old file it is a plain rename.
  Put("N2", "n2");
  dos::ReplaceFile("N2", "FRESH");
  EXPECT_EQ(Get("FRESH"), "n2");
}

TEST_F(Files, ReplaceKeepsOldPermissions) {
  Put("CFG", "old");
  ASSERT_EQ(chmod(At("CFG").c_str(), 0640), 0);
  Put("CFG.NEW", "new");
  dos::ReplaceFile("CFG.NEW", "CFG");
  struct stat st {};
  ASSERT_EQ(stat(At("CFG").c_str(), &st), 0);
  // The new file takes over the mode of the one it replaces instead of keeping the mode it was
  // created with.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(Files, ReplaceRefusesReadOnlyOrMissing) {
  Put("CFG", "old");
  ReadOnly("CFG");
  Put("CFG.NEW", "new");
  // A POSIX rename needs write permission on the directory, not on the file it replaces, so a
  // read-only target is protected only by a check of the layer's own.
  EXPECT_EQ(Failure([] { dos::ReplaceFile("CFG.NEW", "CFG"); }).Code, 5);
  EXPECT_EQ(Get("CFG"), "old");
  EXPECT_EQ(Failure([] { dos::ReplaceFile("NONE", "OTHER"); }).Code, 2);
  Dir("DIR");
  EXPECT_EQ(Failure([] { dos::ReplaceFile("CFG.NEW", "DIR"); }).Code, 5);
}

TEST_F(Files, Delete) {
  Put("GONE", "x");
  dos::DeleteFile("gone");
  EXPECT_FALSE(Exists("GONE"));
  EXPECT_EQ(Failure([] { dos::DeleteFile("GONE"); }).Code, 2);
  EXPECT_EQ(Failure([] { dos::DeleteFile("NODIR\\GONE"); }).Code, 3);
  Dir("DIR");
  EXPECT_EQ(Failure([] { dos::DeleteFile("DIR"); }).Code, 5);
}

TEST_F(Files, InjectedCloseFailureStillClosesTheFile) {
  auto f = dos::DosFile::Create("C.TXT");
  {
    // Installed after Create, and gone again before the check below.
    dos::ScopedFaults faults({dos::Fault{FileOp::Close, "c.txt", 101}});
    EXPECT_EQ(Failure([&] { f.Close(); }).Code, 101);
  }
  // Close gives up the handle even when it throws, so it cannot be tried again on the same object.
  EXPECT_FALSE(f.IsOpen());
}

}  // namespace
