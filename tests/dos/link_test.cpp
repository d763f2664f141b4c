// Planted links and the names the program owns: another user's link is
// never followed, a temporary file is never made through one, a replaced
// file keeps its mode and owner.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "fault.h"
#include "file.h"
#include "other_user.h"
#include "path.h"
#include "temp_dir.h"

namespace {

using dos::FileOp;

// Gives each test a file outside the names under test, with known bytes. Links are planted to lead
// to it, so a write that wrongly went through a link shows up as a change from "precious".
class Links : public testutil::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Dir("elsewhere");
    Put("elsewhere/target", "precious");
  }
  std::string Target() const { return At("elsewhere/target"); }
  std::string TargetBytes() const { return Get("elsewhere/target"); }
  // Uses lstat, so a link is described itself rather than the file it leads to; the S_ISLNK checks
  // depend on that.
  struct stat Stat(const std::string& rel) const {
    struct stat st {};
    EXPECT_EQ(lstat(At(rel).c_str(), &st), 0) << rel;
    return st;
  }
};

// Returns nothing when the action succeeds, without failing the test, because some callers expect
// success and others turn the outcome into an exit code in a child process.
template <typename F>
std::optional<dos::DosError> Failure(F&& action) {
  try {
    action();
  } catch (const dos::DosError& e) {
    return e;
  }
  return std::nullopt;
}

// The first line of a kernel setting, empty when it cannot be read.
std::string Protection(const char* path) {
  // If the file cannot be opened, getline fails and leaves the string empty, so the caller's
  // comparison with "1" does not hold and its test is skipped.
  std::ifstream in(path);
  std::string value;
  std::getline(in, value);
  return value;
}

struct LinkedNameCase {
  const char* Name;
  std::function<void()> Use;  // acts on the name "NAME"
};

// Each entry reaches "NAME" by another route. The ones that obtain a handle for writing also write
// and close, so that a link followed by mistake would alter the target and be noticed.
const std::vector<LinkedNameCase>& LinkedNameCases() {
  static const std::vector<LinkedNameCase> cases = {
      {"OpenRead", [] { dos::DosFile::OpenRead("NAME").Close(); }},
      {"Create",
       [] {
         auto f = dos::DosFile::Create("NAME");
         f.Write("planted?");
         f.Close();
       }},
      {"OpenAppend",
       [] {
         auto f = dos::DosFile::OpenAppend("NAME");
         f.Write("planted?");
         f.Close();
       }},
      {"Delete", [] { dos::DeleteFile("NAME"); }},
      {"RenameFrom", [] { dos::RenameFile("NAME", "MOVED"); }},
      {"LinkFrom", [] { dos::LinkFile("NAME", "MOVED"); }},
      {"ReplaceOver",
       [] {
         // The source is made first, so that a refusal can concern only the link at NAME.
         auto f = dos::DosFile::Create("NEW");
         f.Write("new");
         f.Close();
         dos::ReplaceFile("NEW", "NAME");
       }},
      {"WriteWholeFile", [] { dos::WriteWholeFile("NAME", "NAME.$$$", "new"); }},
  };
  return cases;
}

TEST_F(Links, AnotherUsersLinkIsRefusedWithAClearError) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  for (const LinkedNameCase& c : LinkedNameCases()) {
    SCOPED_TRACE(c.Name);
    // The link of the previous round is still there, because refusal leaves it alone, and symlink
    // fails on a name that exists. The remove call takes away the link itself, not its target.
    std::filesystem::remove(At("NAME"));
    std::filesystem::remove(At("NEW"));
    ASSERT_TRUE(testutil::PlantLink(Target(), At("NAME"), other));
    const auto error = Failure(c.Use);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Code, dos::deAccessDenied);
    EXPECT_EQ(dos::FileErrorText(*error),
              dos::ExpandDosName("NAME") +
                  " is a link that belongs to another user; remove the link to go on.");
    EXPECT_EQ(TargetBytes(), "precious");
    EXPECT_TRUE(S_ISLNK(Stat("NAME").st_mode));
    EXPECT_FALSE(Exists("MOVED"));
  }
}

TEST_F(Links, TheUsersOwnLinkIsFollowed) {
  ASSERT_TRUE(testutil::PlantLink(Target(), At("NAME")));
  auto f = dos::DosFile::OpenRead("NAME");
  char buffer[16];
  // The buffer is passed as a pointer, so the string is built after Read has filled it and takes
  // exactly the number of bytes returned.
  EXPECT_EQ(std::string(buffer, f.Read(buffer, sizeof buffer)), "precious");
  f.Close();
  auto a = dos::DosFile::OpenAppend("NAME");
  a.Write(" too");
  a.Close();
  EXPECT_EQ(TargetBytes(), "precious too");
}

// A second name for the user's own link is one for the file it leads to.
TEST_F(Links, LinkingTheUsersOwnLinkNamesItsFile) {
  ASSERT_TRUE(testutil::PlantLink(Target(), At("NAME")));
  dos::LinkFile("NAME", "SECOND");
  // On Linux a plain link call on a symbolic link would give a second name to the link itself. A
  // regular file with the target's inode shows that the user's link was resolved first.
  EXPECT_TRUE(S_ISREG(Stat("SECOND").st_mode));
  EXPECT_EQ(Stat("SECOND").st_ino, Stat("elsewhere/target").st_ino);
  EXPECT_TRUE(S_ISLNK(Stat("NAME").st_mode));
}

// Where the system refuses the link (here: another user's file that the
// user may not write, under the kernel's protection of hard links), the
// refusal is error 5 and nothing is made.
TEST_F(Links, ARefusedLinkIsAccessDenied) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  if (Protection("/proc/sys/fs/protected_hardlinks") != "1")
    GTEST_SKIP() << "needs fs.protected_hardlinks = 1";
  // The other user may create names here, so the directory's mode is not what stops the new link.
  ASSERT_EQ(chmod(Root.c_str(), 0777), 0);
  // Readable but not writable for the other user, which is the condition that makes the kernel
  // refuse a hard link to someone else's file.
  ASSERT_EQ(chmod(Target().c_str(), 0644), 0);
  // The other user must be able to pass through this directory, or the call would fail before it
  // reached the target.
  ASSERT_EQ(chmod(At("elsewhere").c_str(), 0755), 0);
  // Test assertions made in the forked child would not reach the parent, so the outcome travels as
  // the exit code: 0 for the expected refusal, 1 for anything else.
  const int code = testutil::RunAs(*other, [] {
    const auto error = Failure([] { dos::LinkFile("ELSEWHERE\\TARGET", "SECOND"); });
    return error && error->Code == dos::deAccessDenied && error->Operation == FileOp::Link ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(Exists("SECOND"));
}

// As an unprivileged user, a link that root planted in a shared
// directory is another user's link too.
TEST_F(Links, AnUnprivilegedUserRefusesRootsLink) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  ASSERT_EQ(chmod(Root.c_str(), 01777), 0);
  // Everyone may write the target, so its mode gives no ground for refusal; what remains is who
  // owns the link.
  ASSERT_EQ(chmod(Target().c_str(), 0666), 0);
  ASSERT_TRUE(testutil::PlantLink(Target(), At("NAME")));
  const int code = testutil::RunAs(*other, [] {
    const auto error = Failure([] {
      auto f = dos::DosFile::OpenAppend("NAME");
      f.Write("planted?");
      f.Close();
    });
    // Asks for the foreign-link error in particular, as a bare access-denied code could have other
    // causes.
    return error && dos::IsForeignLink(*error) ? 0 : 1;
  });
  EXPECT_EQ(code, 0);
  EXPECT_EQ(TargetBytes(), "precious");
}

// Directories are entered by the same rule files are reached by: the
// user's own link inside the drive, never another user's link or an own
// link out of the drive; what CanEnterDirectory passes, ChangeDirectory
// enters.
TEST_F(Links, DirectoriesAreEnteredByTheSameRule) {
  Dir("c");
  Dir("c/news");
  ASSERT_TRUE(testutil::PlantLink(At("c/news"), At("c/near")));
  // The link belongs to the user but leads to a sibling of the directory that becomes C: below,
  // and so out of the drive.
  ASSERT_TRUE(testutil::PlantLink(At("elsewhere"), At("c/away")));
  setenv("TEST_DRIVE_C", At("c").c_str(), 1);
  struct Case {
    const char* Path;
    bool Enters;
  };
  std::vector<Case> cases = {{"C:\\NEWS", true}, {"C:\\NEAR", true}, {"C:\\AWAY", false}};
  const auto other = testutil::FindOtherUser();
  if (other) {
    // This link leads to the same place as the permitted C:\NEAR, so the owner is the one
    // difference that makes it refused.
    ASSERT_TRUE(testutil::PlantLink(At("c/news"), At("c/theirs"), other));
    cases.push_back({"C:\\THEIRS", false});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(dos::CanEnterDirectory(c.Path), c.Enters);
    const auto error = Failure([&] { dos::ChangeDirectory(c.Path); });
    EXPECT_EQ(!error.has_value(), c.Enters);
    // The current directory belongs to the whole process, so a successful change is undone before
    // the next case.
    ASSERT_EQ(chdir(Root.c_str()), 0);
  }
}

// ---------------------------------------------------------------- temporary files

TEST_F(Links, TemporaryFileIsNewAndExclusive) {
  auto f = dos::DosFile::CreateTemporary("NEWSLTR.$BB");
  EXPECT_EQ(f.DosName(), dos::ExpandDosName("NEWSLTR.$BB"));
  f.Write("new");
  f.Close();
  EXPECT_EQ(Get("NEWSLTR.$BB"), "new");
}

TEST_F(Links, AStaleTemporaryFileIsRemoved) {
  Put("NEWSLTR.$BB", "left by a killed run, longer than the new text");
  auto f = dos::DosFile::CreateTemporary("NEWSLTR.$BB");
  EXPECT_EQ(f.DosName(), dos::ExpandDosName("NEWSLTR.$BB"));
  f.Write("new");
  f.Close();
  // The old text was longer, so bytes left over from an overwrite in place would break this
  // comparison.
  EXPECT_EQ(Get("NEWSLTR.$BB"), "new");
}

struct PlantedCase {
  const char* Name;
  bool Foreign;
};

// Whatever else holds the name (anyone's link, even to a missing file, or
// a directory) stays as it is; the file is made under the next free name.
TEST_F(Links, APlantedNameIsLeftAloneAndAnotherNameTaken) {
  const auto other = testutil::FindOtherUser();
  for (const char* kind : {"own link", "foreign link", "dangling link", "directory"}) {
    SCOPED_TRACE(kind);
    // Both names are cleared for each kind. A BREVCFG.$01 left from the round before would no
    // longer be free, and the expected name would be wrong. Like remove, remove_all deletes a link
    // and not what it points to.
    std::filesystem::remove_all(At("BREVCFG.$$$"));
    std::filesystem::remove_all(At("BREVCFG.$01"));
    const std::string k = kind;
    if (k == "directory") {
      Dir("BREVCFG.$$$");
    } else if (k == "dangling link") {
      // The target does not exist, so creating through the link would bring it into being; the
      // check for elsewhere/new at the end of the loop catches that.
      ASSERT_TRUE(testutil::PlantLink(At("elsewhere/new"), At("BREVCFG.$$$")));
    } else {
      // Only this kind needs a second user; the others are tested without root as well.
      if (k == "foreign link" && !other) continue;
      ASSERT_TRUE(testutil::PlantLink(Target(), At("BREVCFG.$$$"),
                                      k == "foreign link" ? other : std::nullopt));
    }
    auto f = dos::DosFile::CreateTemporary("BREVCFG.$$$");
    // The fallback keeps the base name and the first character of the extension and puts a
    // two-digit number after it, starting at 01.
    EXPECT_EQ(f.DosName(), dos::ExpandDosName("BREVCFG.$01"));
    f.Write("new");
    f.Close();
    EXPECT_EQ(Get("BREVCFG.$01"), "new");
    EXPECT_EQ(TargetBytes(), "precious");
    EXPECT_FALSE(Exists("elsewhere/new"));
  }
}

TEST_F(Links, TemporaryFileFailsWhenEveryNameIsTaken) {
  Dir("X.$$$");
  // Takes the numbered names $01 to $99, with n = 7 giving "07" and n = 42 giving "42". Together
  // with $$$ that makes 100 occupied names.
  for (int n = 1; n < 100; ++n) Dir(std::string("X.$") + char('0' + n / 10) + char('0' + n % 10));
  const auto error = Failure([] { dos::DosFile::CreateTemporary("X.$$$"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Code, dos::deAccessDenied);
  // The error carries the name that was asked for, not the last one tried.
  EXPECT_EQ(error->FileName, dos::ExpandDosName("X.$$$"));
}

// ---------------------------------------------------------------- mode and owner

TEST_F(Links, ReplaceKeepsModeBits) {
  for (mode_t mode : {0600, 0640, 0604, 0755}) {
    SCOPED_TRACE(mode);
    Put("CFG", "old");
    ASSERT_EQ(chmod(At("CFG").c_str(), mode), 0);
    dos::WriteWholeFile("CFG", "CFG.$$$", "new");
    EXPECT_EQ(Get("CFG"), "new");
    // The mask includes the set-id and sticky bits, so gaining one of them would fail the test
    // too.
    EXPECT_EQ(Stat("CFG").st_mode & 07777, mode);
    EXPECT_FALSE(Exists("CFG.$$$"));
  }
}

TEST_F(Links, ReplaceKeepsAnotherUsersOwnership) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  Put("CFG", "old");
  // Giving a file away needs root. The replacement is then written by root, so the old owner and
  // group have to be carried over to it.
  ASSERT_EQ(chown(At("CFG").c_str(), other->Uid, other->Gid), 0);
  ASSERT_EQ(chmod(At("CFG").c_str(), 0640), 0);
  dos::WriteWholeFile("CFG", "CFG.$$$", "new");
  const struct stat st = Stat("CFG");
  EXPECT_EQ(Get("CFG"), "new");
  EXPECT_EQ(st.st_uid, other->Uid);
  EXPECT_EQ(st.st_gid, other->Gid);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(Links, AReadOnlyFileIsNotReplacedAndStaysReadOnly) {
  Put("CFG", "old");
  ReadOnly("CFG");
  const auto error = Failure([] { dos::WriteWholeFile("CFG", "CFG.$$$", "new"); });
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->Code, dos::deAccessDenied);
  EXPECT_EQ(error->Operation, FileOp::Replace);
  EXPECT_EQ(error->FileName, dos::ExpandDosName("CFG"));
  EXPECT_EQ(Get("CFG"), "old");
  EXPECT_EQ(Stat("CFG").st_mode & 07777, 0444u);
  EXPECT_FALSE(Exists("CFG.$$$"));
}

struct WholeFault {
  const char* Name;
  dos::Fault Injected;
};

TEST_F(Links, WriteWholeFileLeavesTheOldFileOnEveryFailure) {
  // The last two Close entries differ by their final 1, which lets one matching call pass. Commit
  // fails the first Close on the temporary file and Close fails the second, so both cases hold
  // only while WriteWholeFile consults Close twice.
  const WholeFault cases[] = {
      {"Create", {FileOp::Create, "CFG.$$$", 5}},  {"Write", {FileOp::Write, "CFG.$$$", 101}},
      {"Commit", {FileOp::Close, "CFG.$$$", 101}}, {"Close", {FileOp::Close, "CFG.$$$", 101, 1}},
      {"Replace", {FileOp::Replace, "CFG", 5}},
  };
  for (const WholeFault& c : cases) {
    SCOPED_TRACE(c.Name);
    Put("CFG", "old");
    ASSERT_EQ(chmod(At("CFG").c_str(), 0640), 0);
    dos::ScopedFaults faults({c.Injected});
    const auto error = Failure([] { dos::WriteWholeFile("CFG", "CFG.$$$", "new"); });
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->Operation, c.Injected.Op);
    // Although most of these faults hit the temporary file, the error names the file the caller
    // asked to write.
    EXPECT_EQ(error->FileName, dos::ExpandDosName("CFG"));
    EXPECT_EQ(Get("CFG"), "old");
    EXPECT_EQ(Stat("CFG").st_mode & 07777, 0640u);
    EXPECT_FALSE(Exists("CFG.$$$"));
  }
}

}  // namespace
