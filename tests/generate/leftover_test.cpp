// A "4759318.$$$" left behind by a killed run is never lost.
#include <gtest/gtest.h>

#include "bbs_writer.h"
#include "generator.h"
#include "scratch_dir.h"

namespace brevium {
namespace {

using testing::BbsOf;
using testing::ScratchDir;

// Appending is on because only then is a leftover dealt with; the last test switches it off to
// show the difference.
class Leftover : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    Put("BREVIUM", "news\r\n");
    Config.AppendNewsletter = 1;
  }
};

// The leftover becomes the old newsletter, and the news goes on top of it. The listing shows that
// both the leftover and BREVIUM are gone.
TEST_F(Leftover, WithoutItsNewsletterItIsRenamedBackAndAppendedTo) {
  Put("4759318.$$$", "@CLS@\r\nprevious issue\r\n");
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf("news\r\n") + "@CLS@\r\nprevious issue\r\n");
  EXPECT_EQ(Listing(), std::vector<std::string>{"NEWSLTR.BBS"});
}

// The leftover's content decides where it goes: this one starts with "!|" and returns as the RIP
// file, so the BBS newsletter holds the news alone.
TEST_F(Leftover, ARipSceneGoesBackToTheRipFile) {
  Put("4759318.$$$", "!|1K|*|previous rip\r\n");
  GenerateNewsletter();  // RIP off: the BBS pass restores it and leaves it
  EXPECT_EQ(Get("NEWSLTR.RIP"), "!|1K|*|previous rip\r\n");
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf("news\r\n"));
  EXPECT_EQ(Listing(), (std::vector<std::string>{"NEWSLTR.BBS", "NEWSLTR.RIP"}));
}

struct KeptCase {
  const char* Name;
  std::vector<std::string> Present;  // beside the leftover
  std::string Leftover;
  // The number is the first one free: with 4759318.001 present, the leftover becomes 4759318.002.
  std::string KeptAs;
};

TEST_F(Leftover, WhenItsOriginIsUnclearItIsKeptUnderANewName) {
  const KeptCase cases[] = {
      {"its newsletter is there", {"NEWSLTR.BBS"}, "@CLS@\r\nolder\r\n", "4759318.001"},
      {"empty", {}, "", "4759318.001"},
      {"foreign", {}, "plain text\r\n", "4759318.001"},
      {"first number taken", {"NEWSLTR.BBS", "4759318.001"}, "@07@x\r\n", "4759318.002"},
  };
  for (const KeptCase& c : cases) {
    // The cases share one directory, and a numbered file from an earlier case would shift the
    // number expected next.
    for (const auto& entry : std::filesystem::directory_iterator(Root))
      std::filesystem::remove_all(entry.path());
    Put("BREVIUM", "news\r\n");
    for (const std::string& name : c.Present) Put(name, "present " + name + "\r\n");
    Put("4759318.$$$", c.Leftover);
    // Fresh for each case, so the count below covers this run alone.
    GenerateResult result;
    GenerateNewsletter({}, &result);
    EXPECT_EQ(Get(c.KeptAs), c.Leftover) << c.Name;
    ASSERT_EQ(result.LeftoversKept.size(), 1u) << c.Name;
    // Looks for the name behind a backslash, so the directory reported before it does not matter.
    EXPECT_NE(result.LeftoversKept[0].find("\\" + c.KeptAs), std::string::npos)
        << result.LeftoversKept[0];
    EXPECT_FALSE(Exists("4759318.$$$")) << c.Name;
    for (const std::string& name : c.Present) {
      if (name == "NEWSLTR.BBS") {
        // Keeping the leftover does not stop the append to the newsletter that was there.
        EXPECT_EQ(Get(name), BbsOf("news\r\n") + "present NEWSLTR.BBS\r\n") << c.Name;
      } else {
        EXPECT_EQ(Get(name), "present " + name + "\r\n") << c.Name;
      }
    }
  }
}

// With appending off the old newsletter is replaced outright, and the leftover keeps both its name
// and its content.
TEST_F(Leftover, ReplacingLeavesItAlone) {
  Config.AppendNewsletter = 0;
  Put("NEWSLTR.BBS", "old\r\n");
  Put("4759318.$$$", "@CLS@\r\nolder\r\n");
  GenerateNewsletter();
  EXPECT_EQ(Get("4759318.$$$"), "@CLS@\r\nolder\r\n");
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf("news\r\n"));
}

}  // namespace
}  // namespace brevium
