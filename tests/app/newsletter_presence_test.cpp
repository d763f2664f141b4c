// The delete item's check: FileExists's answers, without reading an
// unchanged directory again.
#include "newsletter_presence.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "fault.h"
#include "temp_dir.h"

namespace brevium {
namespace {

class NewsletterPresenceTest : public testutil::TempDirTest {
 protected:
  // Dates the directory back, as if nothing had changed in it for a while.
  void Settle(const std::string& rel = ".") {
    const timespec old[2] = {{time(nullptr) - 60, 0}, {time(nullptr) - 60, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, At(rel).c_str(), old, 0), 0);
  }
};

TEST_F(NewsletterPresenceTest, AnswersAsTheDirectorySearch) {
  struct Case {
    const char* What;
    std::function<void()> Make;
    bool Expected;
  } cases[] = {
      {"nothing", [] {}, false},
      {"NEWSLTR.BBS", [this] { Put("NEWSLTR.BBS", "x"); }, true},
      {"newsltr.rip in lower case", [this] { Put("newsltr.rip", "x"); }, true},
      {"read-only",
       [this] {
         Put("NEWSLTR.BBS", "x");
         ReadOnly("NEWSLTR.BBS");
       },
       true},
      {"a directory of that name", [this] { Dir("NEWSLTR.BBS"); }, false},
      {"a link to a file",
       [this] {
         Put("target", "x");
         ASSERT_EQ(symlink("target", At("NEWSLTR.RIP").c_str()), 0);
       },
       true},
      {"a dangling link", [this] { ASSERT_EQ(symlink("missing", At("NEWSLTR.RIP").c_str()), 0); },
       false},
      {"a pipe", [this] { ASSERT_EQ(mkfifo(At("NEWSLTR.BBS").c_str(), 0600), 0); }, false},
      {"another name", [this] { Put("NEWSLTR.TXT", "x"); }, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    c.Make();
    TNewsletterPresence presence;
    EXPECT_EQ(presence.AnyExists(""), c.Expected) << c.What;
    Settle();
    EXPECT_EQ(presence.AnyExists(""), c.Expected) << c.What << ", asked again";
  }
}

TEST_F(NewsletterPresenceTest, LooksInTheOutputDirectory) {
  Dir("out");
  Put("out/Newsltr.Bbs", "x");
  TNewsletterPresence presence;
  EXPECT_TRUE(presence.AnyExists("OUT\\"));
  EXPECT_FALSE(presence.AnyExists(""));
  EXPECT_FALSE(presence.AnyExists("MISSING\\"));
}

TEST_F(NewsletterPresenceTest, AnUnchangedDirectoryIsNotReadAgain) {
  Put("newsltr.bbs", "x");
  Settle();
  TNewsletterPresence presence;
  ASSERT_TRUE(presence.AnyExists(""));
  // Any directory search from now on would find nothing.
  dos::ScopedFaults faults({dos::Fault{dos::FileOp::Find, "", 18, 0, -1}});
  EXPECT_TRUE(presence.AnyExists(""));
  EXPECT_EQ(faults.Triggered(), 0);
  // The file found before is looked at each time.
  ASSERT_EQ(unlink(At("newsltr.bbs").c_str()), 0);
  Settle();
  EXPECT_FALSE(presence.AnyExists(""));
  EXPECT_EQ(faults.Triggered(), 0);
}

TEST_F(NewsletterPresenceTest, AChangedDirectoryIsReadAgain) {
  TNewsletterPresence presence;
  Settle();
  ASSERT_FALSE(presence.AnyExists(""));
  Put("Newsltr.Rip", "x");  // in this very moment: the stamp may not have ticked
  EXPECT_TRUE(presence.AnyExists(""));
}

}  // namespace
}  // namespace brevium
