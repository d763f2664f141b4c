/*
 * Checks how directories are entered and listed under DOS names while the real ones lie in a
 * temporary Linux directory. The fixture maps drive D: through an environment variable and changes
 * into BBS, so relative names in the tests resolve from D:\BBS.
 */
#include "directories.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "fault.h"
#include "temp_dir.h"

namespace {

// Drive D: is the test's directory, the current directory D:\BBS.
class Directories : public testutil::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    setenv("TEST_DRIVE_D", Root.c_str(), 1);
    Dir("bbs");
    Dir("bbs/news");
    Put("bbs/file.txt", "x");
    ASSERT_EQ(chdir(At("bbs").c_str()), 0);
  }
  // Gives the DOS number of the failure, or 0 if the directory could be entered; it also checks
  // that the error names ChangeDir as its operation.
  int EnterError(const std::string& dosPath) {
    try {
      dos::EnterableDirectory(dosPath);
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Operation, dos::FileOp::ChangeDir);
      return e.Code;
    }
    return 0;
  }
};

TEST_F(Directories, EnterableDirectoriesInFullDosForm) {
  struct Case {
    const char* Typed;
    const char* Full;
  };
  // A trailing backslash is dropped except at the root, an empty name means the current directory,
  // and a bare D: means the root even though the current directory is D:\BBS.
  for (Case c : {Case{"news", "D:\\BBS\\NEWS"}, Case{"NEWS\\", "D:\\BBS\\NEWS"}, Case{"..", "D:\\"},
                 Case{"", "D:\\BBS"}, Case{"d:\\bbs\\news\\..", "D:\\BBS"}, Case{"\\", "D:\\"},
                 Case{"D:", "D:\\"}})
    EXPECT_EQ(dos::EnterableDirectory(c.Typed), c.Full) << c.Typed;
}

TEST_F(Directories, WhatCannotBeEnteredIsAnError) {
  EXPECT_EQ(EnterError("missing"), dos::dePathNotFound);
  EXPECT_EQ(EnterError("file.txt"), dos::dePathNotFound);
  EXPECT_EQ(EnterError("missing\\deeper"), dos::dePathNotFound);
  EXPECT_EQ(EnterError("Q:\\"), dos::deInvalidDrive);
  // The fault comes last because NEWS exists and could otherwise be entered.
  dos::ScopedFaults faults({dos::Fault{dos::FileOp::ChangeDir, "NEWS", dos::deAccessDenied}});
  EXPECT_EQ(EnterError("news"), dos::deAccessDenied);
}

TEST_F(Directories, SubdirectoriesAsDosShowsThem) {
  Dir("bbs/Archive");
  Dir("bbs/.hidden");
  Dir("bbs/out");
  Dir("bbs/OUT");  // a case twin: the lower-case one keeps its case
  Put("bbs/zz.dat", "x");
  // The dot directory and the plain file are left out, and OUT sorts before its lower-case twin.
  EXPECT_EQ(dos::SubdirectoryNames("D:\\BBS"),
            (std::vector<std::string>{"ARCHIVE", "NEWS", "OUT", "out"}));
  EXPECT_EQ(dos::SubdirectoryNames("D:\\"), (std::vector<std::string>{"BBS"}));
  EXPECT_TRUE(dos::SubdirectoryNames("D:\\BBS\\NEWS").empty());
  // A missing directory lists as empty, just like one without subdirectories; no error is thrown.
  EXPECT_TRUE(dos::SubdirectoryNames("D:\\MISSING").empty());
}

}  // namespace
