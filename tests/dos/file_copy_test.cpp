/*
 * Checks that CopyFile builds a separate copy under a temporary name and then renames it to the
 * final one, here A to A.$BK to A.BAK. Faults injected at the steps along that path show that a
 * failure leaves the source intact and cleans up the temporary name.
 */
#include "file_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "fault.h"
#include "file.h"
#include "path.h"
#include "temp_dir.h"

namespace {

using dos::FileOp;

class FileCopy : public testutil::TempDirTest {
 protected:
  std::optional<dos::DosError> CopyFailure() {
    try {
      dos::CopyFile("A", "A.BAK", "A.$BK");
    } catch (const dos::DosError& e) {
      return e;
    }
    return std::nullopt;
  }
};

TEST_F(FileCopy, TheCopyIsAFileOfItsOwnWithAllTheBytes) {
  const std::string bytes = std::string(20000, 'x') + "end\r\n";
  Put("A", bytes);
  dos::CopyFile("a", "A.BAK", "A.$BK");
  EXPECT_EQ(Get("A.BAK"), bytes);
  EXPECT_EQ(Get("A"), bytes);
  struct stat original {};
  struct stat copy {};
  ASSERT_EQ(stat(At("A").c_str(), &original), 0);
  ASSERT_EQ(stat(At("A.BAK").c_str(), &copy), 0);
  // Different inode numbers prove a real copy; a hard link would share the inode and still pass
  // the byte comparison.
  EXPECT_NE(original.st_ino, copy.st_ino);
  EXPECT_FALSE(Exists("A.$BK"));
}

TEST_F(FileCopy, AnExistingFileUnderTheNameIsNotReplaced) {
  Put("A", "new");
  Put("A.BAK", "there before");
  const auto error = CopyFailure();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Code, dos::deAccessDenied);
  // The clash is reported by the rename, the step that gives the copy its final name, and the
  // temporary file must then be gone.
  EXPECT_EQ(error->Operation, FileOp::Rename);
  EXPECT_EQ(Get("A.BAK"), "there before");
  EXPECT_FALSE(Exists("A.$BK"));
}

struct CopyFault {
  const char* Name;
  dos::Fault Injected;
};

// A failure at any step leaves the original as it was and no copy, whole
// or in part, under either name.
TEST_F(FileCopy, EveryFailureLeavesNoCopy) {
  // Each fault names the file its step touches: A for open and read, A.$BK for create, write and
  // close, and A.BAK as the target of the rename.
  const CopyFault cases[] = {
      {"Open", {FileOp::Open, "A", 5}},          {"Read", {FileOp::Read, "A", 100}},
      {"Create", {FileOp::Create, "A.$BK", 5}},  {"Write", {FileOp::Write, "A.$BK", 101}},
      {"Commit", {FileOp::Close, "A.$BK", 101}}, {"Rename", {FileOp::Rename, "A.BAK", 5}},
  };
  for (const CopyFault& c : cases) {
    SCOPED_TRACE(c.Name);
    Put("A", "original");
    dos::ScopedFaults faults({c.Injected});
    const auto error = CopyFailure();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Operation, c.Injected.Op);
    EXPECT_EQ(faults.Triggered(), 1);
    EXPECT_EQ(Get("A"), "original");
    EXPECT_FALSE(Exists("A.BAK"));
    EXPECT_FALSE(Exists("A.$BK"));
  }
}

}  // namespace
