// Another user who can write the board's directory swaps one of the
// program's names with a link to a file only root may read, over and over,
// while root generates newsletters and loads the settings: nothing of that
// file may reach a newsletter, the settings or that directory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "config.h"
#include "file.h"
#include "generator.h"
#include "other_user.h"
#include "scratch_dir.h"

namespace brevium {
namespace {

using testing::ScratchDir;

constexpr int Runs = 300;
const GenerateOptions KeepText = [] {
  GenerateOptions options;
  options.DeleteWorkingFile = false;
  return options;
}();
const std::string Secret = "ROOT ONLY: the board's passwords\r\n";

// A process of another user that exchanges two names as fast as it can,
// held still while the test looks and sets the names up again.
class Flipper {
 public:
  Flipper(const testutil::OtherUser& user, std::string a, std::string b) {
    Pid = fork();
    if (Pid != 0) return;
    if (setgroups(0, nullptr) != 0 || setgid(user.Gid) != 0 || setuid(user.Uid) != 0) _exit(99);
    for (;;) {
      renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
      sched_yield();
    }
  }
  ~Flipper() {
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
  }
  Flipper(const Flipper&) = delete;
  Flipper& operator=(const Flipper&) = delete;

  void Hold() {
    kill(Pid, SIGSTOP);
    int status = 0;
    waitpid(Pid, &status, WUNTRACED);
  }
  void Release() { kill(Pid, SIGCONT); }

 private:
  pid_t Pid = -1;
};

class Races : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    Other = testutil::FindOtherUser();
    if (!Other) GTEST_SKIP() << testutil::NoOtherUser;
    // The board's directory: the other user may write it.
    ASSERT_EQ(chmod(Root.c_str(), 0777), 0);
    // Root's own directory and file, which that user cannot read.
    Dir("vault");
    ASSERT_EQ(chmod(At("vault").c_str(), 0700), 0);
    Put("vault/secret", Secret);
    ASSERT_EQ(chmod(At("vault/secret").c_str(), 0600), 0);
    Config.RipEnabled = 0;
  }

  // Plants the other user's link at `rel`, to `target`.
  void Plant(const std::string& target, const std::string& rel) {
    std::filesystem::remove(At(rel));
    ASSERT_TRUE(testutil::PlantLink(At(target), At(rel), Other));
  }

  bool HoldsSecret(const std::string& rel) const {
    struct stat st {};
    return lstat(At(rel).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           Get(rel).find("ROOT ONLY") != std::string::npos;
  }

  // Runs `step` `Runs` times against a flipper of `a` and `b`, with
  // `reset` before each run and `leaked` after it; the runs that leaked.
  int CountLeaks(const std::string& a, const std::string& b, const std::function<void()>& reset,
                 const std::function<void()>& step, const std::function<bool()>& leaked) {
    Flipper flipper(*Other, At(a), At(b));
    int leaks = 0;
    for (int run = 0; run < Runs; ++run) {
      flipper.Hold();
      reset();
      flipper.Release();
      try {
        step();
      } catch (const dos::DosError&) {
        // Refused: the name was a link at that moment.
      }
      flipper.Hold();
      if (leaked()) ++leaks;
      flipper.Release();
    }
    return leaks;
  }

  std::optional<testutil::OtherUser> Other;
};

TEST_F(Races, AppendingNeverCopiesTheFileALinkIsSwappedIn) {
  Put("BREVIUM", "News of the week\r\n");
  Config.AppendNewsletter = 1;
  const int leaks = CountLeaks(
      "NEWSLTR.BBS", "planted",
      [&] {
        std::filesystem::remove(At("NEWSLTR.BBS"));
        std::filesystem::remove(At("NEWSLTR.$BB"));
        Put("NEWSLTR.BBS", "@07@old issue\r\n");
        Plant("vault/secret", "planted");
      },
      [] { GenerateNewsletter(KeepText); },
      [&] {
        return HoldsSecret("NEWSLTR.BBS") || HoldsSecret("planted") || HoldsSecret("NEWSLTR.$BB");
      });
  EXPECT_EQ(leaks, 0) << "newsletters holding root's file, of " << Runs;
  EXPECT_EQ(Get("vault/secret"), Secret);
}

TEST_F(Races, TheSettingsNeverLoadTheFileALinkIsSwappedIn) {
  TNewsConfig secret = DefaultConfig();
  secret.FromName.Set("ROOT ONLY");
  Put("vault/settings", std::string_view(reinterpret_cast<const char*>(&secret), sizeof secret));
  TNewsConfig own = DefaultConfig();
  own.FromName.Set("The Sysop");
  const std::string ownBytes(reinterpret_cast<const char*>(&own), sizeof own);
  const int leaks = CountLeaks(
      "BREVIUM.CFG", "planted",
      [&] {
        std::filesystem::remove(At("BREVIUM.CFG"));
        Put("BREVIUM.CFG", ownBytes);
        Plant("vault/settings", "planted");
        Config = DefaultConfig();
      },
      [] { LoadConfig(); }, [] { return Config.FromName.Text() == "ROOT ONLY"; });
  EXPECT_EQ(leaks, 0) << "loads of root's settings, of " << Runs;
}

// The output directory's own name is the one swapped: the newsletter is
// written into the real directory or not at all, never into root's.
TEST_F(Races, NewslettersNeverGoWhereALinkedDirectoryLeads) {
  Put("BREVIUM", "News of the week\r\n");
  Dir("OUT");
  Dir("OUT/NEWS");
  ASSERT_EQ(chmod(At("OUT").c_str(), 0777), 0);
  Config.OutputPath.Set("OUT\\NEWS");
  auto intruders = [&] { return Listing("vault") != std::vector<std::string>{"secret"}; };
  const int leaks = CountLeaks(
      "OUT/NEWS", "OUT/planted",
      [&] {
        for (const std::string& name : Listing("vault"))
          if (name != "secret") std::filesystem::remove(At("vault/" + name));
        struct stat st {};
        if (lstat(At("OUT/NEWS").c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
          std::filesystem::remove(At("OUT/NEWS"));
          std::filesystem::rename(At("OUT/planted"), At("OUT/NEWS"));
        }
        Plant("vault", "OUT/planted");
      },
      [] { GenerateNewsletter(KeepText); }, intruders);
  EXPECT_EQ(leaks, 0) << "runs that wrote into root's directory, of " << Runs;
}

// Without a race: another user's link as a directory of the output path
// is refused, naming the file, and nothing is written where it leads.
TEST_F(Races, AnotherUsersLinkedDirectoryIsRefused) {
  Put("BREVIUM", "News of the week\r\n");
  Dir("OUT");
  Plant("vault", "OUT/NEWS");
  Config.OutputPath.Set("OUT\\NEWS");
  try {
    GenerateNewsletter(KeepText);
    ADD_FAILURE() << "no error";
  } catch (const dos::DosError& e) {
    EXPECT_TRUE(dos::IsForeignLink(e)) << e.what();
  }
  EXPECT_EQ(Listing("vault"), std::vector<std::string>{"secret"});
}

}  // namespace
}  // namespace brevium
