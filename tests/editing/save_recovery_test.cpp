// What the next start makes of the files a killed save leaves beside the
// working file.
#include "save_recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "other_user.h"
#include "temp_dir.h"

namespace {

// The three names before and after the recovery; nullptr: no such file.
struct Files {
  const char* Working;
  const char* Temporary;
  const char* Backup;
};

struct RecoveryCase {
  const char* Name;
  Files Before;
  Files After;
};

class SaveRecovery : public testutil::TempDirTest {
 protected:
  void PutOrNot(const std::string& name, const char* bytes) {
    if (bytes) Put(name, bytes);
  }
  void ExpectFile(const std::string& name, const char* bytes) {
    if (bytes)
      EXPECT_EQ(Get(name), bytes) << name;
    else
      EXPECT_FALSE(Exists(name)) << name;
  }
};

TEST_F(SaveRecovery, AMissingWorkingFileComesBackFromTheLeftovers) {
  const RecoveryCase cases[] = {
      // Killed between the renames of the earlier save.
      {"new text and backup", {nullptr, "NEW", "OLD"}, {"NEW", nullptr, "OLD"}},
      {"new text alone", {nullptr, "NEW", nullptr}, {"NEW", nullptr, nullptr}},
      {"backup alone", {nullptr, nullptr, "OLD"}, {"OLD", nullptr, nullptr}},
      // Killed before a byte of the new text was written.
      {"empty new text", {nullptr, "", "OLD"}, {"OLD", "", nullptr}},
      {"empty files only", {nullptr, "", ""}, {nullptr, "", ""}},
      {"nothing", {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}},
      // The working file is the text to offer; the next save clears the rest.
      {"working file", {"KEPT", "NEW", "OLD"}, {"KEPT", "NEW", "OLD"}},
      {"empty working file", {"", "NEW", "OLD"}, {"", "NEW", "OLD"}},
  };
  for (const RecoveryCase& c : cases) {
    SCOPED_TRACE(c.Name);
    for (const char* name : {"BREVIUM", "BREVIUM.$$$", "BREVIUM.BAK"})
      std::filesystem::remove(At(name));
    PutOrNot("BREVIUM", c.Before.Working);
    PutOrNot("BREVIUM.$$$", c.Before.Temporary);
    PutOrNot("BREVIUM.BAK", c.Before.Backup);
    brevium::RecoverInterruptedSave();
    ExpectFile("BREVIUM", c.After.Working);
    ExpectFile("BREVIUM.$$$", c.After.Temporary);
    ExpectFile("BREVIUM.BAK", c.After.Backup);
  }
}

// Only what a save leaves counts: a directory or another user's link
// under the temporary name is no text of ours, and the backup is taken.
TEST_F(SaveRecovery, WhatNoSaveLeftIsLeftAlone) {
  const auto other = testutil::FindOtherUser();
  for (const char* kind : {"directory", "foreign link"}) {
    if (std::string(kind) == "foreign link" && !other) continue;
    SCOPED_TRACE(kind);
    std::filesystem::remove_all(At("BREVIUM"));
    std::filesystem::remove_all(At("BREVIUM.$$$"));
    Put("BREVIUM.BAK", "OLD");
    Put("secret", "not for the callers");
    if (std::string(kind) == "directory")
      Dir("BREVIUM.$$$");
    else
      ASSERT_TRUE(testutil::PlantLink(At("secret"), At("BREVIUM.$$$"), other));
    brevium::RecoverInterruptedSave();
    EXPECT_EQ(Get("BREVIUM"), "OLD");
    EXPECT_TRUE(Exists("BREVIUM.$$$"));
    EXPECT_EQ(Get("secret"), "not for the callers");
  }
}

TEST_F(SaveRecovery, AnotherUsersLinkAsTheBackupIsNotTaken) {
  const auto other = testutil::FindOtherUser();
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  Put("secret", "not for the callers");
  ASSERT_TRUE(testutil::PlantLink(At("secret"), At("BREVIUM.BAK"), other));
  brevium::RecoverInterruptedSave();
  EXPECT_FALSE(Exists("BREVIUM"));
  EXPECT_TRUE(Exists("BREVIUM.BAK"));
}

TEST_F(SaveRecovery, DiscardingRemovesBothLeftoversAndNothingElse) {
  Put("BREVIUM", "KEPT");
  Put("BREVIUM.$$$", "NEW");
  Put("BREVIUM.BAK", "OLD");
  brevium::DiscardSaveLeftovers();
  EXPECT_EQ(Get("BREVIUM"), "KEPT");
  EXPECT_FALSE(Exists("BREVIUM.$$$"));
  EXPECT_FALSE(Exists("BREVIUM.BAK"));
  brevium::DiscardSaveLeftovers();  // none there: nothing to tell
}

}  // namespace
