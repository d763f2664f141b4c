// Generation and the settings file against planted links, kept modes and
// owners, and kills in the middle of an append.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>

#include <chrono>
#include <random>
#include <thread>

#include "bbs_writer.h"
#include "config.h"
#include "fault.h"
#include "file.h"
#include "generator.h"
#include "other_user.h"
#include "path.h"
#include "rip_writer.h"
#include "scratch_dir.h"

namespace brevium {
namespace {

using testing::BbsOf;
using testing::RipOf;
using testing::ScratchDir;

// The three texts differ, so a comparison shows whether a file holds the news, the old BBS issue
// or the old RIP scene.
const std::string Text = "News of the week\r\n";
const std::string OldBbs = "@07@old bbs\r\n";
const std::string OldRip = "!|old rip\r\n";

// Gives each test a directory with news to generate, an old newsletter of both kinds, and a file
// in "elsewhere" that links can point to. Both kinds and appending are switched on; tests that
// need less change Config themselves.
class Hardening : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    Dir("elsewhere");
    // The content is a marker: a write that went through a planted link would change it.
    Put("elsewhere/target", "precious");
    Put("BREVIUM", Text);
    Put("NEWSLTR.BBS", OldBbs);
    Put("NEWSLTR.RIP", OldRip);
    Config.RipEnabled = 1;
    Config.AppendNewsletter = 1;
  }
  std::string Target() const { return At("elsewhere/target"); }
  // Follows links and keeps the permission bits along with set-id and sticky, dropping the file
  // type.
  mode_t ModeOf(const std::string& rel) const {
    struct stat st {};
    EXPECT_EQ(stat(At(rel).c_str(), &st), 0) << rel;
    return st.st_mode & 07777;
  }
  // Uses lstat to look at the name itself, not at what it leads to; a missing name counts as no
  // link.
  bool IsLink(const std::string& rel) const {
    struct stat st {};
    return lstat(At(rel).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
};

// A link under a temporary name changes nothing: the pass writes beside it.
TEST_F(Hardening, ALinkUnderATemporaryNameIsNeverWrittenThrough) {
  const auto other = testutil::FindOtherUser();
  for (const char* name : {"NEWSLTR.$BB", "NEWSLTR.$RI"}) {
    for (bool foreign : {false, true}) {
      if (foreign && !other) continue;  // the own link still runs
      SCOPED_TRACE(std::string(name) + (foreign ? " of another user" : " of our own"));
      // A finished pass removes BREVIUM and puts the news on top of both newsletters, so each
      // round sets all three up again.
      Put("BREVIUM", Text);
      Put("NEWSLTR.BBS", OldBbs);
      Put("NEWSLTR.RIP", OldRip);
      std::filesystem::remove(At(name));
      ASSERT_TRUE(testutil::PlantLink(Target(), At(name), foreign ? other : std::nullopt));
      GenerateNewsletter();
      // The target is untouched, the link is still in place, and both newsletters are nevertheless
      // complete, the new issue ahead of the old.
      EXPECT_EQ(testing::ReadBytes(Target()), "precious");
      EXPECT_TRUE(IsLink(name));
      EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text) + OldBbs);
      EXPECT_EQ(Get("NEWSLTR.RIP"), RipOf(Text) + OldRip);
    }
  }
}

TEST_F(Hardening, AnotherUsersLinkUnderARealNameIsRefused) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  for (const char* name : {"NEWSLTR.BBS", "NEWSLTR.RIP", "BREVIUM"}) {
    SCOPED_TRACE(name);
    Put("BREVIUM", Text);
    Put("NEWSLTR.BBS", OldBbs);
    Put("NEWSLTR.RIP", OldRip);
    // The name must be free before a link can be planted there.
    std::filesystem::remove(At(name));
    ASSERT_TRUE(testutil::PlantLink(Target(), At(name), other));
    try {
      GenerateNewsletter();
      ADD_FAILURE() << "no error";
    } catch (const dos::DosError& e) {
      EXPECT_EQ(dos::FileErrorText(e),
                dos::ExpandDosName(name) +
                    " is a link that belongs to another user; remove the link to go on.");
    }
    EXPECT_EQ(testing::ReadBytes(Target()), "precious");
    EXPECT_TRUE(IsLink(name));
    // What the refusal did not reach stays as it was.
    const std::string refused = name;
    // The BBS newsletter is written before the RIP one, so a refused RIP name leaves a finished
    // BBS file, while a refused BREVIUM stops the pass before either.
    if (refused == "NEWSLTR.RIP") {
      EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text) + OldBbs);
    } else if (refused == "BREVIUM") {
      EXPECT_EQ(Get("NEWSLTR.BBS"), OldBbs);
    }
    // Frees the name, so that the next round's Put creates a plain file and does not meet the
    // link.
    std::filesystem::remove(At(name));
  }
}

TEST_F(Hardening, TheSysopsOwnLinkIsFollowedAsBefore) {
  // The old issue lies behind the link here, so appending works only if the link is followed for
  // reading.
  Put("elsewhere/target", OldBbs);
  std::filesystem::remove(At("NEWSLTR.BBS"));
  ASSERT_TRUE(testutil::PlantLink(Target(), At("NEWSLTR.BBS")));
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text) + OldBbs);
  // The target still holds just the old issue: the new newsletter took the place of the link and
  // was not written through it.
  EXPECT_EQ(testing::ReadBytes(Target()), OldBbs);
}

// The sysop's own link as the output directory is followed inside the
// drive, and refused where it leads out of it, before anything is made.
TEST_F(Hardening, AnOwnLinkOutOfTheDriveIsRefusedBeforeAnythingIsWritten) {
  // "c" serves as the root of drive C:. AWAY leads to a directory beside it, NEAR to one inside
  // it.
  Dir("c");
  Dir("c/board");
  Dir("c/news");
  Dir("outside");
  ASSERT_TRUE(testutil::PlantLink(At("outside"), At("c/board/AWAY")));
  ASSERT_TRUE(testutil::PlantLink(At("c/news"), At("c/board/NEAR")));
  // The variable maps C: to the scratch directory, and the working directory moves to the board,
  // where the pass looks for BREVIUM.
  setenv((std::string(DriveVariablePrefix) + "C").c_str(), At("c").c_str(), 1);
  ASSERT_EQ(chdir(At("c/board").c_str()), 0);
  Put("c/board/BREVIUM", Text);
  Config.RipEnabled = 0;
  Config.OutputPath.Set("C:\\BOARD\\AWAY");
  try {
    GenerateNewsletter();
    ADD_FAILURE() << "no error";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.Code, dos::dePathNotFound);
  }
  EXPECT_EQ(Listing("outside"), std::vector<std::string>{});
  // The refused pass left the news in place, so the second pass below can use it.
  EXPECT_EQ(Get("c/board/BREVIUM"), Text);
  Config.OutputPath.Set("C:\\BOARD\\NEAR");
  GenerateNewsletter();
  EXPECT_EQ(Listing("c/news"), std::vector<std::string>{"NEWSLTR.BBS"});
}

TEST_F(Hardening, SettingsFileLinks) {
  // Without another user the first link is planted as our own, so that half of the test still
  // runs.
  const auto other = testutil::FindOtherUser();
  // A link under the temporary name: the save writes beside it.
  ASSERT_TRUE(testutil::PlantLink(Target(), At("BREVCFG.$$$"), other));
  SaveConfig();
  EXPECT_EQ(testing::ReadBytes(Target()), "precious");
  // The settings file is exactly one TNewsConfig long.
  EXPECT_EQ(Get("BREVIUM.CFG").size(), sizeof(TNewsConfig));
  EXPECT_TRUE(IsLink("BREVCFG.$$$"));
  if (!other) GTEST_SKIP() << testutil::NoOtherUser << " (the rest)";
  // Another user's link under the real name: neither read nor replaced.
  std::filesystem::remove(At("BREVIUM.CFG"));
  ASSERT_TRUE(testutil::PlantLink(Target(), At("BREVIUM.CFG"), other));
  // Loading and saving must both refuse the link with the same message.
  for (auto step : {LoadConfig, SaveConfig}) {
    try {
      step();
      ADD_FAILURE() << "no error";
    } catch (const dos::DosError& e) {
      EXPECT_EQ(dos::FileErrorText(e),
                dos::ExpandDosName("BREVIUM.CFG") +
                    " is a link that belongs to another user; remove the link to go on.");
    }
  }
  EXPECT_EQ(testing::ReadBytes(Target()), "precious");
  EXPECT_TRUE(IsLink("BREVIUM.CFG"));
}

// ---------------------------------------------------------------- modes and owners

TEST_F(Hardening, ReplaceAndAppendKeepTheModes) {
  for (std::uint8_t append : {std::uint8_t{0}, std::uint8_t{1}}) {
    for (mode_t mode : {0600, 0640}) {
      // The mode is printed in decimal: 0600 shows as 384 and 0640 as 416.
      SCOPED_TRACE("append " + std::to_string(append) + " mode " + std::to_string(mode));
      Put("BREVIUM", Text);
      Put("NEWSLTR.BBS", OldBbs);
      Put("NEWSLTR.RIP", OldRip);
      // Set after Put, so the umask has no say in the mode under test.
      ASSERT_EQ(chmod(At("NEWSLTR.BBS").c_str(), mode), 0);
      ASSERT_EQ(chmod(At("NEWSLTR.RIP").c_str(), mode), 0);
      Config.AppendNewsletter = append;
      GenerateNewsletter();
      EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text) + (append ? OldBbs : ""));
      EXPECT_EQ(ModeOf("NEWSLTR.BBS"), mode);
      EXPECT_EQ(ModeOf("NEWSLTR.RIP"), mode);
    }
  }
}

TEST_F(Hardening, ReplaceAndAppendKeepAnotherUsersOwnership) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  for (std::uint8_t append : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(int(append));
    Put("BREVIUM", Text);
    Put("NEWSLTR.BBS", OldBbs);
    ASSERT_EQ(chown(At("NEWSLTR.BBS").c_str(), other->Uid, other->Gid), 0);
    Config.AppendNewsletter = append;
    GenerateNewsletter();
    struct stat st {};
    // Looks the name up again after the pass, so the owner checked is that of the file now in
    // place.
    ASSERT_EQ(stat(At("NEWSLTR.BBS").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, other->Uid);
    EXPECT_EQ(st.st_gid, other->Gid);
  }
}

// A failed pass leaves the old file with its own mode and owner; a
// read-only newsletter is not replaced and stays read-only.
TEST_F(Hardening, AFailedPassKeepsModeAndOwner) {
  const auto other = testutil::FindOtherUser();
  for (std::uint8_t append : {std::uint8_t{0}, std::uint8_t{1}}) {
    for (mode_t mode : {0600, 0640, 0444}) {
      SCOPED_TRACE("append " + std::to_string(append) + " mode " + std::to_string(mode));
      Put("BREVIUM", Text);
      // The round before may have left a read-only file or one of another owner; removing it lets
      // Put create a new one.
      std::filesystem::remove(At("NEWSLTR.BBS"));
      Put("NEWSLTR.BBS", OldBbs);
      if (other) {
        ASSERT_EQ(chown(At("NEWSLTR.BBS").c_str(), other->Uid, other->Gid), 0);
      }
      ASSERT_EQ(chmod(At("NEWSLTR.BBS").c_str(), mode), 0);
      Config.AppendNewsletter = append;
      // A read-only file fails by itself; the others when the new file is forced to the disk.
      std::optional<dos::ScopedFaults> faults;
      // Being optional, the fault exists only in the rounds that need it, and it is lifted at the
      // end of each round.
      if (mode != 0444)
        faults.emplace(std::vector<dos::Fault>{{dos::FileOp::Close, "NEWSLTR.$BB", 101}});
      try {
        GenerateNewsletter();
        ADD_FAILURE() << "no error";
      } catch (const dos::DosError& e) {
        // The error names the newsletter, even where the fault struck the temporary file.
        EXPECT_EQ(e.FileName, dos::ExpandDosName("NEWSLTR.BBS"));
      }
      struct stat st {};
      ASSERT_EQ(stat(At("NEWSLTR.BBS").c_str(), &st), 0);
      EXPECT_EQ(Get("NEWSLTR.BBS"), OldBbs);
      EXPECT_EQ(st.st_mode & 07777, mode);
      if (other) {
        EXPECT_EQ(st.st_uid, other->Uid);
      }
      // No temporary file stays behind, and BREVIUM is still there for another try.
      EXPECT_EQ(Listing(),
                (std::vector<std::string>{"BREVIUM", "NEWSLTR.BBS", "NEWSLTR.RIP", "elsewhere"}));
    }
  }
}

// ---------------------------------------------------------------- kill -9

// Whole-file reads and writes in one call: 50 MB through a stream of
// single characters would dominate the test.
std::string Slurp(const std::string& path) {
  // A file that cannot be opened gives an empty string, which in the kill test matches neither the
  // old nor the new newsletter.
  std::string bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char block[1 << 16];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;) bytes.append(block, n);
    std::fclose(f);
  }
  return bytes;
}

void Spill(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // A failed ASSERT returns from this helper only; the calling test goes on.
  ASSERT_NE(f, nullptr) << path;
  EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
  std::fclose(f);
}

// Kills a generation that appends to a 50 MB newsletter at random
// moments: the newsletter is the old file or the new one, byte for byte.
TEST_F(Hardening, AKillDuringAnAppendLeavesTheOldOrTheNewFile) {
  std::string old;
  old.reserve(50u << 20);
  // Each line is 4 + 72 + 2 = 78 bytes, so the loop ends after 672,165 lines with 52,428,870
  // bytes, just past the 52,428,800 asked for.
  const std::string line = "@03@" + std::string(72, 'o') + "\r\n";
  while (old.size() < (50u << 20)) old += line;
  Config.RipEnabled = 0;
  const std::string fresh = BbsOf(Text) + old;

  // Writes the news in the parent, because a finished run removes it, then generates in a child.
  // The child leaves through _exit, so it never returns into the test runner or flushes buffers
  // copied from the parent; status 3 stands for an exception.
  auto start = [&] {
    Put("BREVIUM", Text);
    const pid_t pid = fork();
    if (pid == 0) {
      try {
        GenerateNewsletter();
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    return pid;
  };
  // One whole run tells how long a pass takes here.
  Spill(At("NEWSLTR.BBS"), old);
  const auto begun = std::chrono::steady_clock::now();
  int status = 0;
  const pid_t whole = start();
  ASSERT_EQ(waitpid(whole, &status, 0), whole);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
                        std::chrono::steady_clock::now() - begun)
                        .count();
  // Makes sure that an undisturbed run gives the expected bytes before any killed run is judged by
  // them.
  ASSERT_TRUE(Slurp(At("NEWSLTR.BBS")) == fresh);

  const unsigned seed = static_cast<unsigned>(time(nullptr));
  std::mt19937 random(seed);
  int oldSeen = 0, newSeen = 0;
  for (int attempt = 0; attempt < 20; ++attempt) {
    // Restores only the newsletter. A temporary file left by the previous kill stays, so the next
    // run has to cope with it.
    Spill(At("NEWSLTR.BBS"), old);
    const pid_t pid = start();
    // Reaches a quarter beyond the measured time: if a run took 400,000 us, delays go up to
    // 500,000, so some kills can come after the work is done.
    const long delay = std::uniform_int_distribution<long>(0, took + took / 4)(random);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    // A child that has already finished keeps its process id until waitpid, so the signal cannot
    // hit an unrelated process.
    kill(pid, SIGKILL);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    const std::string now = Slurp(At("NEWSLTR.BBS"));
    const bool isOld = now == old;
    const bool isNew = now == fresh;
    EXPECT_TRUE(isOld || isNew) << "seed " << seed << ", attempt " << attempt << ", killed after "
                                << delay << " us: " << now.size() << " bytes";
    oldSeen += isOld;
    newSeen += isNew;
    // What a kill leaves is at most the unfinished temporary file.
    for (const std::string& name : Listing())
      EXPECT_TRUE(name == "BREVIUM" || name == "NEWSLTR.BBS" || name == "NEWSLTR.$BB" ||
                  name == "NEWSLTR.RIP" || name == "elsewhere")
          << name;
  }
  // Reports how the kills were spread; the test does not demand that both outcomes occur.
  std::printf("kills: %d left the old file, %d the new one (a run took %ld us, seed %u)\n", oldSeen,
              newSeen, static_cast<long>(took), seed);
}

}  // namespace
}  // namespace brevium
