/*
 * Exercises loading and saving of the global Config record through BREVIUM.CFG in a temporary
 * directory. Many checks compare raw bytes instead of fields, so reserved areas and leftovers
 * behind short strings count as much as the settings themselves. A typical test puts a file there,
 * calls LoadConfig, inspects Config, then calls SaveConfig and reads the file back. Injected file
 * faults show that an error reaches the caller with its code and file name, and that a failed save
 * changes neither the old file nor the record.
 */
#include "config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>

#include "fault.h"
#include "path.h"
#include "temp_dir.h"

namespace {

using brevium::Config;
using brevium::TNewsConfig;

// Equality of two such strings also covers bytes that Text() does not show, such as old text past
// a string's Length.
std::string Bytes(const TNewsConfig& c) {
  return std::string(reinterpret_cast<const char*>(&c), sizeof c);
}

// The defaults as they lie in the file.
std::string DefaultBytes() {
  std::string b(182, '\0');
  // Seven little-endian words and one zero byte: 7, 0 gives FromLabelColor 7, and the sixth word,
  // at offset 10, gives BbsStyle 1.
  const unsigned char head[] = {7, 0, 15, 0, 11, 0, 1, 0, 3, 0, 1, 0, 1, 0, 0};
  std::memcpy(b.data(), head, sizeof head);
  b[147] = 1;  // AddCls
  // A string is a length byte and a field of fixed size: the name's 32 characters run from 149 to
  // 180, which leaves 181 for ReservedFlag.
  b[148] = 9;
  std::memcpy(b.data() + 149, "The Sysop", 9);
  return b;
}

class Settings : public testutil::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Config is a global that outlives a single test. Clearing it means that defaults found later
    // were put there by LoadConfig.
    std::memset(&Config, 0, sizeof Config);
  }
};

TEST_F(Settings, DefaultRecordBytes) { EXPECT_EQ(Bytes(brevium::DefaultConfig()), DefaultBytes()); }

TEST_F(Settings, MissingFileGivesDefaultsAndWritesNothing) {
  brevium::LoadConfig();
  EXPECT_EQ(Bytes(Config), DefaultBytes());
  EXPECT_FALSE(Exists("BREVIUM.CFG"));
  brevium::SaveConfig();
  EXPECT_EQ(Get("BREVIUM.CFG"), DefaultBytes());
  EXPECT_FALSE(Exists("BREVCFG.$$$"));
}

// The 14 bytes fill the seven words and the other 168 bytes are zero, not defaults: AddCls is off
// here although a default record has it on.
TEST_F(Settings, ShortFileFillsOnlyLeadingBytes) {
  const std::string words("\x02\x00\x03\x00\x04\x00\x05\x00\x06\x00\x07\x00\x02\x00", 14);
  Put("BREVIUM.CFG", words);
  brevium::LoadConfig();
  EXPECT_EQ(Config.FromLabelColor, 2);
  EXPECT_EQ(Config.NewsletterColor, 6);
  EXPECT_EQ(Config.BbsStyle, 7);
  EXPECT_EQ(Config.RipStyle, 2);
  EXPECT_EQ(Bytes(Config).substr(14), std::string(168, '\0'));
  EXPECT_EQ(Config.FromName.Text(), "");
  EXPECT_FALSE(brevium::IsOn(Config.AddCls));
}

TEST_F(Settings, LongFileContributesFirst182Bytes) {
  std::string file(200, '\0');
  for (std::size_t i = 0; i < file.size(); ++i) file[i] = static_cast<char>(i);
  Put("BREVIUM.CFG", file);
  brevium::LoadConfig();
  EXPECT_EQ(Bytes(Config), file.substr(0, 182));
  // Saving writes the 182 bytes of the record, so the 18 extra bytes of the old file are gone
  // afterwards.
  brevium::SaveConfig();
  EXPECT_EQ(Get("BREVIUM.CFG"), file.substr(0, 182));
}

TEST_F(Settings, SlackBytesSurviveLoadAndSave) {
  std::string file = DefaultBytes();
  // Old text behind the short name and in both reserved fields.
  std::memcpy(file.data() + 149 + 9, "GARBAGE", 7);
  // With length 3 only the first three of the eleven path characters are visible; the others have
  // to survive unseen.
  file[15] = 3;
  std::memcpy(file.data() + 16, "C:\\OLD\\PATH", 11);
  file[80] = 0;
  std::memcpy(file.data() + 81, "reserved", 8);
  file[181] = 0x5A;
  Put("brevium.cfg", file);  // found whatever its case
  brevium::LoadConfig();
  EXPECT_EQ(Config.OutputPath.Text(), "C:\\");
  Config.FromName.Set("Bob");
  brevium::SaveConfig();
  std::string expected = file;
  // Setting the name touches the length and three characters only, so the field goes from "The
  // Sysop" to "Bob Sysop" with length 3.
  expected[148] = 3;
  std::memcpy(expected.data() + 149, "Bob", 3);
  EXPECT_EQ(Get("brevium.cfg"), expected);
  EXPECT_FALSE(Exists("BREVIUM.CFG"));  // the existing file was replaced, not a twin made
}

// Size() and Text() cut the length to the field, 200 to 32 and 255 to 64, while the stored byte
// stays and is written back.
TEST_F(Settings, LengthAboveCapacityIsClampedWhereUsed) {
  std::string file = DefaultBytes();
  file[148] = static_cast<char>(200);
  file[15] = static_cast<char>(255);
  Put("BREVIUM.CFG", file);
  brevium::LoadConfig();
  EXPECT_EQ(Config.FromName.Size(), 32u);
  EXPECT_EQ(Config.OutputPath.Size(), 64u);
  EXPECT_EQ(Config.FromName.Text().size(), 32u);
  // Kept as stored.
  EXPECT_EQ(Config.FromName.Length, 200);
  brevium::SaveConfig();
  EXPECT_EQ(Get("BREVIUM.CFG"), file);
}

TEST_F(Settings, SetStoresAtMostCapacityAndKeepsTheRest) {
  TNewsConfig c = brevium::DefaultConfig();
  c.FromName.Set(std::string(40, 'n'));
  EXPECT_EQ(c.FromName.Length, 32);
  EXPECT_EQ(c.ReservedFlag, 0);  // nothing written past the field
  c.FromName.Set("Al");
  EXPECT_EQ(c.FromName.Text(), "Al");
  EXPECT_EQ(c.FromName.Chars[2], 'n');
}

TEST_F(Settings, ToggleOnOnlyWhenOne) {
  EXPECT_TRUE(brevium::IsOn(1));
  EXPECT_FALSE(brevium::IsOn(0));
  EXPECT_FALSE(brevium::IsOn(2));
  EXPECT_FALSE(brevium::IsOn(255));
}

TEST_F(Settings, ReadOnlyFileLoadsButIsNotReplaced) {
  std::string file = DefaultBytes();
  file[0] = 9;
  Put("BREVIUM.CFG", file);
  ReadOnly("BREVIUM.CFG");
  brevium::LoadConfig();
  EXPECT_EQ(Config.FromLabelColor, 9);
  Config.FromLabelColor = 4;
  try {
    brevium::SaveConfig();
    ADD_FAILURE() << "saved over a read-only file";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.Code, 5);
    EXPECT_EQ(e.FileName, dos::ExpandDosName("BREVIUM.CFG"));
  }
  EXPECT_EQ(Get("BREVIUM.CFG"), file);
  // A failed save does not roll the record back, so the user's change is still there to be saved
  // again.
  EXPECT_EQ(Config.FromLabelColor, 4);
  EXPECT_FALSE(Exists("BREVCFG.$$$"));
}

TEST_F(Settings, UnreadableFileIsReported) {
  Put("BREVIUM.CFG", DefaultBytes());
  for (auto op : {dos::FileOp::Open, dos::FileOp::Read}) {
    // The faults last for one pass of the loop, so the Open fault is gone when Read is tried.
    dos::ScopedFaults faults({dos::Fault{op, "BREVIUM.CFG", op == dos::FileOp::Open ? 5 : 100}});
    try {
      brevium::LoadConfig();
      ADD_FAILURE() << dos::OperationVerb(op);
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Code, op == dos::FileOp::Open ? 5 : 100);
      EXPECT_EQ(e.FileName, dos::ExpandDosName("BREVIUM.CFG"));
    }
  }
}

struct SaveFailureCase {
  dos::FileOp Op;
  int Code;
};

TEST_F(Settings, FailedSaveLeavesOldFileAsItWas) {
  std::string old = DefaultBytes();
  // 12 differs from the default 7, so a save that got through would show in the file.
  old[0] = 12;
  const SaveFailureCase cases[] = {
      {dos::FileOp::Create, 5},
      {dos::FileOp::Write, 101},
      {dos::FileOp::Close, 101},
      {dos::FileOp::Replace, 5},
  };
  for (const auto& c : cases) {
    Put("BREVIUM.CFG", old);
    Config = brevium::DefaultConfig();
    const std::string inMemory = Bytes(Config);
    dos::ScopedFaults faults({dos::Fault{c.Op, "", c.Code, 0, -1}});
    try {
      brevium::SaveConfig();
      ADD_FAILURE() << dos::OperationVerb(c.Op);
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Code, c.Code) << dos::OperationVerb(c.Op);
      EXPECT_EQ(e.FileName, dos::ExpandDosName("BREVIUM.CFG"));
    }
    EXPECT_EQ(Get("BREVIUM.CFG"), old) << dos::OperationVerb(c.Op);
    EXPECT_EQ(Bytes(Config), inMemory);
    EXPECT_FALSE(Exists("BREVCFG.$$$")) << dos::OperationVerb(c.Op);
  }
}

TEST_F(Settings, DirectoryOfTheNameCountsAsNoFile) {
  Dir("BREVIUM.CFG");
  brevium::LoadConfig();
  EXPECT_EQ(Bytes(Config), DefaultBytes());
  // Loading takes the directory for a missing file, but saving cannot put a file in its place and
  // throws.
  EXPECT_THROW(brevium::SaveConfig(), dos::DosError);
  EXPECT_FALSE(Exists("BREVCFG.$$$"));
}

TEST_F(Settings, SaveFollowsTheCurrentDirectory) {
  Dir("second");
  Config = brevium::DefaultConfig();
  brevium::SaveConfig();
  dos::ChangeDirectory("SECOND");
  Config.BbsStyle = 5;
  brevium::SaveConfig();
  EXPECT_EQ(Get("BREVIUM.CFG"), DefaultBytes());
  // Offset 10 is the low byte of BbsStyle; the file in the starting directory still has 1 there.
  EXPECT_EQ(static_cast<unsigned char>(Get("second/BREVIUM.CFG")[10]), 5);
}

}  // namespace
