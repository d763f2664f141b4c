/*
 * Covers the translation between DOS names and POSIX paths. Environment variables, a configurable
 * prefix plus the drive letter, map drives to directories; ResolvePath walks a DOS name below such
 * a root without regard to case, and DosFormOfDirectory and ExpandDosName go the other way. The
 * tests for changing, making and entering directories build on the same lookup. Environment and
 * current directory are state of the whole process, so the tests set them before the calls that
 * depend on them, and loops that move about return to a known directory.
 */
#include "path.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include "cp437.h"
#include "temp_dir.h"

namespace {

using dos::FileOp;

class Paths : public testutil::TempDirTest {
 protected:
  // Drive D: is this test's directory.
  void MapD() { setenv("TEST_DRIVE_D", Root.c_str(), 1); }

  // Returns the error code, or 0 when the name resolves.
  int ResolveError(const std::string& dosName) {
    try {
      dos::ResolvePath(dosName, FileOp::Open);
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Operation, FileOp::Open);
      return e.Code;
    }
    return 0;
  }
};

TEST_F(Paths, DriveRoots) {
  EXPECT_EQ(dos::DriveRoot('C'), "/");
  EXPECT_EQ(dos::DriveRoot('c'), "/");
  EXPECT_FALSE(dos::DriveRoot('D'));
  EXPECT_FALSE(dos::DriveRoot('1'));
  // The trailing slash is dropped from the root, so that joining a name to it does not double the
  // separator.
  setenv("TEST_DRIVE_D", "/srv/dosd/", 1);
  EXPECT_EQ(dos::DriveRoot('d'), "/srv/dosd");
  setenv("TEST_DRIVE_C", "/emu/c", 1);
  EXPECT_EQ(dos::DriveRoot('C'), "/emu/c");
  // The variables are the ones the program named, and no others.
  dos::SetDriveVariablePrefix("");
  EXPECT_EQ(dos::DriveRoot('C'), "/");
  EXPECT_FALSE(dos::DriveRoot('D'));
  // Prefix and upper-case letter form the variable's name: OTHER_ and D give OTHER_D. TEST_DRIVE_D
  // is still set at this point but no longer counts.
  dos::SetDriveVariablePrefix("OTHER_");
  EXPECT_FALSE(dos::DriveRoot('D'));
  setenv("OTHER_D", "/srv/other", 1);
  EXPECT_EQ(dos::DriveRoot('D'), "/srv/other");
  unsetenv("OTHER_D");
}

// However the variable spells the root, ".." and absolute names stay in
// it; the only way out would be a spelling compared as text.
TEST_F(Paths, DriveSpellingsNeverLetNamesLeaveTheDrive) {
  Dir("bbs");
  Dir("bbs/news");
  Dir("other");
  ASSERT_EQ(symlink((Root + "/bbs").c_str(), (Root + "/linked").c_str()), 0);
  const std::string spellings[] = {
      Root + "/bbs",    Root + "//bbs",    Root + "/./bbs",
      Root + "/bbs/.",  Root + "/bbs/./",  Root + "/other/../bbs",
      Root + "/linked", Root + "/linked/", Root + "/bbs/news/..",
  };
  const std::string inside = Root + "/bbs";
  for (const std::string& spelling : spellings) {
    SCOPED_TRACE(spelling);
    setenv("TEST_DRIVE_C", spelling.c_str(), 1);
    // All nine spellings, the symbolic links among them, come down to one canonical directory.
    EXPECT_EQ(dos::DriveRoot('C'), inside);
    ASSERT_EQ(chdir((inside + "/news").c_str()), 0);
    // The current directory is one level below the root, so the first ".." reaches the root and
    // the other two must stay there.
    EXPECT_EQ(dos::ResolvePath("..\\..\\..\\X", dos::FileOp::Open), inside + "/X");
    EXPECT_EQ(dos::ResolvePath("C:\\..\\..\\X", dos::FileOp::Open), inside + "/X");
    EXPECT_EQ(dos::ResolvePath("\\..\\X", dos::FileOp::Open), inside + "/X");
    EXPECT_EQ(dos::ResolvePath("C:..\\..\\X", dos::FileOp::Open), inside + "/X");
    // The system reports the current directory in its resolved form, so it is recognised as part
    // of the drive only if the root has been resolved as well.
    EXPECT_EQ(dos::GetCurrentDirectory(), "C:\\NEWS");
    ASSERT_EQ(chdir(Root.c_str()), 0);
  }
}

TEST_F(Paths, AMissingDriveDirectoryIsToldAtStart) {
  EXPECT_FALSE(dos::CheckDriveMap());
  setenv("TEST_DRIVE_D", Root.c_str(), 1);
  EXPECT_FALSE(dos::CheckDriveMap());
  Put("file", "x");
  // A path that does not exist and one that is a plain file are reported in the same words. The
  // earlier calls return nothing because there is no problem to tell.
  for (const std::string& value : {Root + "/nowhere", Root + "/file"}) {
    setenv("TEST_DRIVE_E", value.c_str(), 1);
    EXPECT_EQ(dos::CheckDriveMap(), "drive E: TEST_DRIVE_E=" + value + " is not a directory");
  }
}

struct ResolveCase {
  std::string DosName;
  std::string Expected;  // relative to Root
};

TEST_F(Paths, ResolvesCaseInsensitivelyWithDriveMapping) {
  // The test directory also lies under C:, which defaults to /. The deeper mapping wins for the
  // current directory, so the relative names below count from D: and ".." stops at Root.
  MapD();
  Dir("bbs");
  Dir("bbs/News");
  Put("bbs/News/newsltr.bbs", "x");
  const ResolveCase cases[] = {
      {"D:\\BBS\\NEWS\\NEWSLTR.BBS", "bbs/News/newsltr.bbs"},
      {"d:/bbs/news/NewsLtr.Bbs", "bbs/News/newsltr.bbs"},
      {"D:\\BBS\\NEWS\\NEWSLTR.RIP", "bbs/News/NEWSLTR.RIP"},  // new names as given
      {"D:\\BBS\\.\\NEWS\\..\\NEWS\\", "bbs/News"},
      {"D:\\..\\..\\BBS", "bbs"},  // ".." stops at the drive root
      {"D:", ""},
      {"D:\\", ""},
      {"D:BBS", "bbs"},  // "X:NAME" from the drive's root
      {"BBS\\NEWS", "bbs/News"},
      {"bbs\\news\\..\\..\\BBS", "bbs"},
      {"..\\..\\BBS", "bbs"},  // also from the current directory on the drive
  };
  for (const auto& c : cases) {
    const std::string expected = c.Expected.empty() ? Root : Root + "/" + c.Expected;
    EXPECT_EQ(dos::ResolvePath(c.DosName, FileOp::Open), expected) << c.DosName;
  }
}

TEST_F(Paths, CDefaultsToRootAndRootedNamesUseCurrentDrive) {
  // Builds the DOS spelling of the test directory by hand: upper case, then backslashes for
  // slashes.
  const std::string upperRoot = dos::UpperCp437(std::string_view(Root));
  std::string dosRoot = "C:" + upperRoot;
  for (char& ch : dosRoot)
    if (ch == '/') ch = '\\';
  EXPECT_EQ(dos::ResolvePath(dosRoot, FileOp::Open), Root);
  // Dropping the first two characters removes "C:" and leaves a rooted name, which is taken on the
  // current drive.
  EXPECT_EQ(dos::ResolvePath(dosRoot.substr(2), FileOp::Open), Root);

  MapD();
  Dir("sub");
  ASSERT_EQ(chdir("sub"), 0);
  EXPECT_EQ(dos::CurrentDrive(), 'D');
  // The current drive is now D:, so the leading backslash means the root of D: and no longer that
  // of C:.
  EXPECT_EQ(dos::ResolvePath("\\SUB", FileOp::Open), Root + "/sub");
}

TEST_F(Paths, CaseTwinsChooseExactThenFirstInByteOrder) {
  Put("readme", "1");
  Put("ReadMe", "2");
  Put("README", "3");
  // The exact spelling wins even though README comes first in byte order.
  EXPECT_EQ(dos::ResolvePath("ReadMe", FileOp::Open), Root + "/ReadMe");
  EXPECT_EQ(dos::ResolvePath("README", FileOp::Open), Root + "/README");
  // No exact match: "README" < "ReadMe" < "readme" in byte order.
  EXPECT_EQ(dos::ResolvePath("readMe", FileOp::Open), Root + "/README");
  EXPECT_EQ(dos::ResolvePath("rEADME", FileOp::Open), Root + "/README");
}

TEST_F(Paths, CP437NamesMatchTheirUtf8FormOnDisk) {
  Put("caf\xC3\xA9.txt", "x");
  // In code page 437 the byte 90 hex is the capital and 82 hex the small e with acute; the name on
  // disk has the small one in UTF-8. Case is therefore folded for accented letters too.
  EXPECT_EQ(dos::ResolvePath("CAF\x90.TXT", FileOp::Open), Root + "/caf\xC3\xA9.txt");
  // No such file exists, so the name keeps its case and is merely converted to UTF-8.
  EXPECT_EQ(dos::ResolvePath("NEU\x82", FileOp::Create), Root + "/NEU\xC3\xA9");
}

TEST_F(Paths, Failures) {
  Put("file", "x");
  EXPECT_EQ(ResolveError("Q:\\X"), 15);
  EXPECT_EQ(ResolveError("MISSING\\X"), 3);
  EXPECT_EQ(ResolveError("FILE\\X"), 3);  // a path under a regular file
  EXPECT_EQ(ResolveError("MISSING"), 0);  // the file may not exist yet
  setenv("TEST_DRIVE_E", (Root + "/nowhere").c_str(), 1);
  // The drive is mapped but its directory is missing, which counts as a missing path (3) and not
  // as an unknown drive (15).
  EXPECT_EQ(ResolveError("E:\\X"), 3);
}

TEST_F(Paths, DosFormOfDirectories) {
  setenv("TEST_DRIVE_C", Root.c_str(), 1);
  Dir("srv");
  Dir("srv/bbs");
  Dir("srv/Twin");
  Dir("srv/TWIN");
  Dir("srv/d");
  Dir("srv/d/deep");
  EXPECT_EQ(dos::DosFormOfDirectory(Root), "C:\\");
  EXPECT_EQ(dos::DosFormOfDirectory(Root + "/srv/bbs"), "C:\\SRV\\BBS");
  EXPECT_EQ(dos::DosFormOfDirectory(Root + "/srv/bbs/"), "C:\\SRV\\BBS");
  // "TWIN" names the other one: this one keeps its case.
  EXPECT_EQ(dos::DosFormOfDirectory(Root + "/srv/Twin"), "C:\\SRV\\Twin");
  EXPECT_EQ(dos::DosFormOfDirectory(Root + "/srv/TWIN"), "C:\\SRV\\TWIN");
  // The most specific mapped drive wins.
  setenv("TEST_DRIVE_D", (Root + "/srv/d").c_str(), 1);
  EXPECT_EQ(dos::DosFormOfDirectory(Root + "/srv/d/deep"), "D:\\DEEP");
  // Outside every drive: the POSIX form.
  EXPECT_EQ(dos::DosFormOfDirectory("/"), "/");
}

TEST_F(Paths, DosFormResolvesBack) {
  setenv("TEST_DRIVE_C", Root.c_str(), 1);
  Dir("a");
  Dir("a/Mixed");
  Dir("a/mixed");
  Dir("a/Mixed/x");
  for (const std::string rel : {"a", "a/Mixed", "a/mixed", "a/Mixed/x"}) {
    // Upper-case MIXED matches neither twin exactly and would resolve to Mixed, since M sorts
    // before m. The form of a/mixed must therefore keep its own case to lead back to the right
    // directory.
    const std::string form = dos::DosFormOfDirectory(Root + "/" + rel);
    EXPECT_EQ(dos::ResolvePath(form, FileOp::ChangeDir), Root + "/" + rel) << form;
  }
}

TEST_F(Paths, NamesWithoutCp437FormShowQuestionMarks) {
  setenv("TEST_DRIVE_C", Root.c_str(), 1);
  Dir("euro\xE2\x82\xAC");
  // The euro sign takes three bytes in UTF-8 but yields one question mark: substitution goes by
  // character, not by byte.
  EXPECT_EQ(dos::DosFormOfDirectory(Root + "/euro\xE2\x82\xAC"), "C:\\EURO?");
}

TEST_F(Paths, ExpandDosName) {
  setenv("TEST_DRIVE_C", Root.c_str(), 1);
  Dir("srv");
  Dir("srv/bbs");
  ASSERT_EQ(chdir("srv/bbs"), 0);
  EXPECT_EQ(dos::GetCurrentDirectory(), "C:\\SRV\\BBS");
  EXPECT_EQ(dos::ExpandDosName("brevium"), "C:\\SRV\\BBS\\BREVIUM");
  EXPECT_EQ(dos::ExpandDosName("..\\newsltr.bbs"), "C:\\SRV\\NEWSLTR.BBS");
  // A drive letter without a backslash counts from the root of the drive, not from the current
  // directory on it.
  EXPECT_EQ(dos::ExpandDosName("C:news.rip"), "C:\\NEWS.RIP");
  EXPECT_EQ(dos::ExpandDosName("\\x"), "C:\\X");
  // Expansion works on names whose directories do not exist and, in the next check, on a drive
  // that is not mapped, so error messages can show a full name for them.
  EXPECT_EQ(dos::ExpandDosName("missing\\x.txt"), "C:\\SRV\\BBS\\MISSING\\X.TXT");
  EXPECT_EQ(dos::ExpandDosName("q:\\a\\b"), "Q:\\A\\B");
  EXPECT_EQ(dos::ExpandDosName(".."), "C:\\SRV");
}

TEST_F(Paths, ChangeDirectory) {
  MapD();
  Dir("Bbs");
  Put("plain", "x");
  dos::ChangeDirectory("D:\\BBS");
  EXPECT_EQ(dos::GetCurrentDirectory(), "D:\\BBS");
  dos::ChangeDirectory("..");
  EXPECT_EQ(dos::GetCurrentDirectory(), "D:\\");
  const std::pair<std::string, int> failures[] = {{"Q:\\", 15}, {"NOPE", 3}, {"PLAIN", 3}, {"", 3}};
  for (const auto& [name, code] : failures) {
    try {
      dos::ChangeDirectory(name);
      ADD_FAILURE() << name;
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Code, code) << name;
      EXPECT_EQ(e.Operation, FileOp::ChangeDir);
    }
  }
  // The failed changes must leave the process where it was.
  EXPECT_EQ(dos::GetCurrentDirectory(), "D:\\");
}

TEST_F(Paths, MakeDirectory) {
  Put("plain", "x");
  dos::MakeDirectory("NewDir");
  EXPECT_TRUE(Exists("NewDir"));
  // A name already taken gives 5 whether a directory or a file holds it, and case does not matter:
  // NEWDIR meets NewDir. A missing parent gives 3 and an unmapped drive 15.
  const std::pair<std::string, int> failures[] = {
      {"NEWDIR", 5}, {"PLAIN", 5}, {"MISSING\\SUB", 3}, {"Q:\\X", 15}};
  for (const auto& [name, code] : failures) {
    try {
      dos::MakeDirectory(name);
      ADD_FAILURE() << name;
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Code, code) << name;
      EXPECT_EQ(e.Operation, FileOp::MakeDir) << name;
    }
  }
}

TEST_F(Paths, MakeDirectoryErrorNamesTheFullPath) {
  MapD();
  try {
    dos::MakeDirectory("D:\\none\\out");
    ADD_FAILURE() << "made";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.FileName, "D:\\NONE\\OUT");
  }
}

TEST_F(Paths, CanEnterDirectoryLeavesTheCurrentDirectory) {
  MapD();
  Dir("Bbs");
  Dir("Bbs/Shut");
  Put("plain", "x");
  ASSERT_EQ(chmod(At("Bbs/Shut").c_str(), 0000), 0);
  const std::pair<std::string, bool> cases[] = {
      {"D:\\BBS", true}, {"bbs", true},    {"D:\\", true},          {"NOPE", false},
      {"PLAIN", false},  {"Q:\\X", false}, {"NOPE\\DEEPER", false}, {"", false}};
  for (const auto& [name, expected] : cases)
    EXPECT_EQ(dos::CanEnterDirectory(name), expected) << name;
  // Root passes every permission check; only an ordinary user is refused.
  if (geteuid() != 0) {
    EXPECT_FALSE(dos::CanEnterDirectory("BBS\\SHUT"));
  }
  // Restores access so that an ordinary user can enter the directory again when the test's files
  // are removed.
  ASSERT_EQ(chmod(At("Bbs/Shut").c_str(), 0755), 0);
  // The question alone must not move the process, not even for the directories that can be
  // entered.
  EXPECT_EQ(dos::GetCurrentDirectory(), "D:\\");
}

}  // namespace
