/*
 * Tests the seam through which the file layer can be made to fail on purpose. A ScopedFaults
 * object installs a list of Fault entries and, optionally, a watch; while it lives, CheckFault
 * throws a DosError for a call that matches an entry. The first tests call CheckFault through a
 * helper that turns the throw into a number, and the later ones run real file functions in a
 * temporary directory and check both the error and the files left behind. Scope matters here:
 * faults and watch end with the object, so the inner blocks decide which calls they can reach.
 */
#include "fault.h"

#include <gtest/gtest.h>

#include "file.h"
#include "path.h"
#include "temp_dir.h"

namespace {

using dos::Fault;
using dos::FileOp;

class Faults : public testutil::TempDirTest {};

// Returns the injected code, or 0 when CheckFault comes back without throwing, so a fault with
// code 0 could not be told from no fault.
int CodeOf(FileOp op, const std::string& name) {
  try {
    dos::CheckFault(op, name);
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.Operation, op);
    EXPECT_EQ(e.FileName, name);
    return e.Code;
  }
  return 0;
}

TEST_F(Faults, MatchesOperationAndLastComponentIgnoringCase) {
  // With nothing skipped and -1 as the number of times, the first hit does not use the fault up:
  // both matching calls below fail.
  dos::ScopedFaults faults({Fault{FileOp::Write, "newsltr.bbs", 101, 0, -1}});
  EXPECT_EQ(CodeOf(FileOp::Write, "C:\\BBS\\NEWSLTR.BBS"), 101);
  EXPECT_EQ(CodeOf(FileOp::Write, "C:\\NEWSLTR.BBS"), 101);
  EXPECT_EQ(CodeOf(FileOp::Read, "C:\\BBS\\NEWSLTR.BBS"), 0);
  EXPECT_EQ(CodeOf(FileOp::Write, "C:\\BBS\\NEWSLTR.RIP"), 0);
  // The last component here is X; a directory that bears the fault's name does not match.
  EXPECT_EQ(CodeOf(FileOp::Write, "C:\\NEWSLTR.BBS\\X"), 0);
  EXPECT_EQ(faults.Triggered(), 2);
}

TEST_F(Faults, SkipAndTimes) {
  // Two matching calls pass, then one fails: A and B give 0, C gives 100, and D gives 0 again
  // because the fault is spent.
  dos::ScopedFaults faults({Fault{FileOp::Read, "", 100, 2, 1}});
  EXPECT_EQ(CodeOf(FileOp::Read, "A"), 0);
  EXPECT_EQ(CodeOf(FileOp::Read, "B"), 0);
  EXPECT_EQ(CodeOf(FileOp::Read, "C"), 100);
  EXPECT_EQ(CodeOf(FileOp::Read, "D"), 0);
  EXPECT_EQ(faults.Triggered(), 1);
}

TEST_F(Faults, RemovedWithScope) {
  {
    dos::ScopedFaults faults({Fault{FileOp::Create, "", 5}});
    EXPECT_EQ(CodeOf(FileOp::Create, "X"), 5);
  }
  EXPECT_EQ(CodeOf(FileOp::Create, "X"), 0);
}

struct OperationCase {
  FileOp Op;
  int Code;
};

// Each operation of the file layer consults the seam before acting.
TEST_F(Faults, EveryFileOperationCanBeMadeToFail) {
  Put("OLD.TXT", "old");
  const OperationCase cases[] = {
      {FileOp::Open, 5},    {FileOp::Create, 150}, {FileOp::Append, 4},  {FileOp::Read, 100},
      {FileOp::Write, 101}, {FileOp::Close, 101},  {FileOp::Rename, 5},  {FileOp::Link, 5},
      {FileOp::Replace, 5}, {FileOp::Delete, 5},   {FileOp::MakeDir, 5}, {FileOp::ChangeDir, 3},
  };
  for (const auto& c : cases) {
    // Installed afresh for each case, so Triggered counts that case alone.
    dos::ScopedFaults faults({Fault{c.Op, "", c.Code, 0, -1}});
    int got = 0;
    try {
      switch (c.Op) {
        case FileOp::Open: dos::DosFile::OpenRead("OLD.TXT"); break;
        case FileOp::Create: dos::DosFile::Create("NEW.TXT"); break;
        case FileOp::Append: dos::DosFile::OpenAppend("OLD.TXT"); break;
        case FileOp::Read: {
          // The open consults Open rather than Read, so it succeeds and the fault waits for the
          // Read call.
          auto f = dos::DosFile::OpenRead("OLD.TXT");
          char b[4];
          f.Read(b, sizeof b);
          break;
        }
        case FileOp::Write: dos::DosFile::Create("NEW.TXT").Write("x"); break;
        case FileOp::Close: dos::DosFile::Create("NEW.TXT").Close(); break;
        case FileOp::Rename: dos::RenameFile("OLD.TXT", "RENAMED.TXT"); break;
        case FileOp::Link: dos::LinkFile("OLD.TXT", "LINKED.TXT"); break;
        case FileOp::Replace: dos::ReplaceFile("OLD.TXT", "OTHER.TXT"); break;
        case FileOp::Delete: dos::DeleteFile("OLD.TXT"); break;
        case FileOp::MakeDir: dos::MakeDirectory("SUB"); break;
        case FileOp::ChangeDir: dos::ChangeDirectory("."); break;
        default: break;
      }
    } catch (const dos::DosError& e) {
      got = e.Code;
      EXPECT_EQ(e.Operation, c.Op);
      EXPECT_EQ(e.FileName.rfind("C:\\", 0), 0u) << e.FileName;
    }
    EXPECT_EQ(got, c.Code) << dos::OperationVerb(c.Op);
    EXPECT_EQ(faults.Triggered(), 1) << dos::OperationVerb(c.Op);
  }
  // The cases share this one file, so a faulted rename, replace or delete that still acted would
  // show here.
  EXPECT_EQ(Get("OLD.TXT"), "old");
  EXPECT_FALSE(Exists("RENAMED.TXT"));
  EXPECT_FALSE(Exists("LINKED.TXT"));
  EXPECT_FALSE(Exists("SUB"));
}

struct Watched {
  FileOp Op;
  std::string Name;
  bool operator==(const Watched&) const = default;
};

// The watch hears of every consulted operation, once, whether or not a
// fault then fails it.
TEST_F(Faults, TheWatchHearsEveryOperationBeforeItsFault) {
  Put("A.TXT", "a");
  // Declared outside the block because the watch holds a reference to it.
  std::vector<Watched> heard;
  {
    dos::ScopedFaults faults({Fault{FileOp::Link, "", 5}}, [&](FileOp op, const std::string& name) {
      heard.push_back({op, name});
    });
    dos::RenameFile("A.TXT", "B.TXT");
    // The rename has already happened, so the link's source is B.TXT, and its failure must leave
    // that file for the delete.
    EXPECT_THROW(dos::LinkFile("B.TXT", "C.TXT"), dos::DosError);
    dos::DeleteFile("B.TXT");
  }
  dos::CheckFault(FileOp::Delete, "C:\\X");
  const std::vector<Watched> expected = {{FileOp::Rename, dos::ExpandDosName("A.TXT")},
                                         {FileOp::Link, dos::ExpandDosName("B.TXT")},
                                         {FileOp::Delete, dos::ExpandDosName("B.TXT")}};
  EXPECT_TRUE(heard == expected) << heard.size();
}

TEST_F(Faults, RenameFaultOnTargetName) {
  Put("A.TXT", "a");
  // The fault names the target, although the watch above hears a rename under its source name.
  dos::ScopedFaults faults({Fault{FileOp::Rename, "B.TXT", 5}});
  EXPECT_THROW(dos::RenameFile("A.TXT", "B.TXT"), dos::DosError);
  EXPECT_TRUE(Exists("A.TXT"));
}

}  // namespace
