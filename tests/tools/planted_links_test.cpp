// Another user's link under one of the names the tools use is refused and
// told once, with the name and what to do, and no file is touched.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "config.h"
#include "other_user.h"
#include "tool_runner.h"

namespace {

using testutil::ToolRun;

class PlantedLinks : public testutil::ToolDir {
 protected:
  void SetUp() override {
    ToolDir::SetUp();
    Put("news.txt", "Hello callers!\r\n");
    Put("precious", "not for the callers\r\n");
  }
  // "<full DOS name> is a link ...; remove the link to go on."
  std::string Refusal(const std::string& name) const {
    return DosName(name) + " is a link that belongs to another user; remove the link to go on.";
  }
  bool IsLink(const std::string& name) const {
    struct stat st {};
    return lstat(At(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
};

struct PlantedCase {
  const char* Name;
  bool Append;  // the settings ask to append to the previous issue
};

TEST_F(PlantedLinks, GenerationTellsTheNameAndTheFixOnce) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  const PlantedCase cases[] = {
      {"BREVIUM.CFG", false},
      {"4759318.$$$", true},
      {"NEWSLTR.BBS", true},
  };
  for (const PlantedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(At("BREVIUM.CFG"));
    std::filesystem::remove(At("NEWSLTR.BBS"));
    std::filesystem::remove(At("4759318.$$$"));
    brevium::TNewsConfig settings = brevium::DefaultConfig();
    settings.AppendNewsletter = c.Append ? 1 : 0;
    settings.RipEnabled = 1;  // a second pass that must not say it again
    if (std::string(c.Name) != "BREVIUM.CFG") SaveSettings(settings);
    ASSERT_TRUE(testutil::PlantLink(At("precious"), At(c.Name), other));

    const ToolRun run = Run(BREVIUM_GEN, {"news.txt"});
    EXPECT_EQ(run.Status, 5);
    EXPECT_EQ(run.Err, "brevium-gen: " + Refusal(c.Name) + "\n");
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(Get("precious"), "not for the callers\r\n");
    EXPECT_TRUE(IsLink(c.Name));
  }
}

TEST_F(PlantedLinks, ViewerTellsTheNameAndTheFixOnce) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  // The settings, then the newsletter the viewer shows by default: what
  // the link leads to is never shown.
  for (const char* name : {"BREVIUM.CFG", "NEWSLTR.BBS"}) {
    SCOPED_TRACE(name);
    std::filesystem::remove(At("BREVIUM.CFG"));
    ASSERT_TRUE(testutil::PlantLink(At("precious"), At(name), other));
    const ToolRun run = Run(BREVIUM_VIEW, {});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "brevium-view: " + Refusal(name) + "\n");
    EXPECT_EQ(run.Out, "");
  }
}

}  // namespace
