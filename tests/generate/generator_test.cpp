/*
 * Runs GenerateNewsletter in a scratch directory and checks the files it leaves there. A test puts
 * down the working file BREVIUM and perhaps old newsletters, sets the shared Config, generates,
 * and compares the result with what the BBS and RIP writers give for the same text in memory.
 * Directory listings show that the working file is gone after success and that no temporary file
 * remains. The later tests make one file operation fail, or fill a real small disk, and expect
 * each newsletter to be wholly old or wholly new and the working file still there.
 */
#include "generator.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include "bbs_writer.h"
#include "fault.h"
#include "file.h"
#include "rip_writer.h"
#include "scratch_dir.h"

namespace brevium {
namespace {

using testing::ScratchDir;
using testing::StringSink;
using testing::StringSource;

// The default argument is looked up at each call, so this uses Config as it stands then: set the
// fields before calling. The header carries date and time, so a comparison with a generated file
// holds only while both see the same clock.
std::string BbsOf(const std::string& text, const TNewsConfig& settings = Config) {
  StringSource input(text);
  StringSink output;
  WriteBbsNewsletter(settings.BbsStyle, input, output, settings);
  return output.Text;
}

// Takes the style from the settings as well, so a test that sets Config.RipStyle gets the matching
// bytes.
std::string RipOf(const std::string& text, const TNewsConfig& settings = Config) {
  StringSource input(text);
  StringSink output;
  WriteRipNewsletter(settings.RipStyle, input, output, settings);
  return output.Text;
}

// The size is compared first: with a shorter text the subtraction would wrap and compare would
// throw out_of_range.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

using Generator = ScratchDir;

// Holds an empty line and the characters ! and |, which have a meaning of their own in RIP.
const std::string Text = "First line\r\nSecond! line|\r\n\r\nLast\r\n";

// The old newsletter is put there to be replaced: with appending off nothing of it may remain. The
// listing also proves that BREVIUM and the temporary file are gone.
TEST_F(Generator, ReplacesAndDeletesTheWorkingFile) {
  Put("BREVIUM", Text);
  Put("NEWSLTR.BBS", "old newsletter\r\n");
  GenerateResult result;
  GenerateNewsletter({}, &result);
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text));
  EXPECT_EQ(Listing(), std::vector<std::string>{"NEWSLTR.BBS"});
  ASSERT_EQ(result.FilesWritten.size(), 1u);
  EXPECT_TRUE(EndsWith(result.FilesWritten[0], "\\NEWSLTR.BBS")) << result.FilesWritten[0];
  EXPECT_TRUE(result.LeftoversKept.empty());
}

// Compares with stored files rather than with the writers' output in memory, so a change in the
// writers themselves shows up here too. Colours, name and styles are set before the run because
// their bytes are part of those files.
TEST_F(Generator, WritesTheExpectedBytesEndToEnd) {
  Put("BREVIUM", testing::ReadBytes(testing::GoldenPath("fixture.txt")));
  Config.FromLabelColor = 12;
  Config.SysopNameColor = 14;
  Config.DateTimeColor = 10;
  Config.BorderColor = 9;
  Config.NewsletterColor = 13;
  // The literal is in two pieces because a hex escape takes all hex digits that follow: written in
  // one, \x81 would swallow the b and e of "ber".
  Config.FromName.Set(
      "Sysop \x8E\x81"
      "ber");
  Config.AddNoStop = 1;
  Config.BbsStyle = 6;
  Config.RipStyle = 3;
  Config.RipEnabled = 1;
  GenerateNewsletter();
  EXPECT_TRUE(Get("NEWSLTR.BBS") == testing::ReadBytes(testing::GoldenPath("bbs_style6.txt")));
  EXPECT_TRUE(Get("NEWSLTR.RIP") == testing::ReadBytes(testing::GoldenPath("rip_style3.txt")));
  EXPECT_FALSE(Exists("BREVIUM"));
}

TEST_F(Generator, WorkingFileWithLfAloneReadsLikeCrLf) {
  Put("BREVIUM", "First line\nSecond! line|\n\nLast");
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text));
}

// No text still means header, frame and footer, the same bytes the writers give for an empty
// source.
TEST_F(Generator, EmptyWorkingFileGivesCompleteFiles) {
  Put("BREVIUM", "");
  Config.RipEnabled = 1;
  Config.RipStyle = 2;
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(""));
  EXPECT_EQ(Get("NEWSLTR.RIP"), RipOf(""));
}

struct PathCase {
  const char* OutputPath;
  const char* Directory;  // under the drive root
};

// Covers a path with and without a final backslash, letters in another case than the directory's,
// and a path without a drive.
TEST_F(Generator, OutputPathFindsTheDirectory) {
  const PathCase cases[] = {
      {"C:\\BBS\\NEWS", "bbs/news"},
      {"C:\\BBS\\NEWS\\", "bbs/news"},
      {"c:\\bbs\\news", "bbs/news"},
      {"OUT", "out"},
      {"OUT\\", "out"},
  };
  Dir("bbs");
  Dir("bbs/news");
  Dir("out");
  // Makes drive C: the scratch directory, so C:\BBS\NEWS leads to bbs/news below it.
  setenv("BREVIUM_DRIVE_C", Root.c_str(), 1);
  for (const PathCase& c : cases) {
    // Needed in each round, since a successful run deletes the working file.
    Put("BREVIUM", Text);
    Config.OutputPath.Set(c.OutputPath);
    Config.RipEnabled = 1;
    GenerateResult result;
    GenerateNewsletter({}, &result);
    EXPECT_EQ(Listing(c.Directory), (std::vector<std::string>{"NEWSLTR.BBS", "NEWSLTR.RIP"}))
        << c.OutputPath;
    ASSERT_EQ(result.FilesWritten.size(), 2u);
    // A path that already ends in a backslash must not get a second one before the file name.
    EXPECT_EQ(result.FilesWritten[0].find("\\\\"), std::string::npos) << result.FilesWritten[0];
    // Three cases share bbs/news; without the removal a later one could pass on the files of an
    // earlier one.
    std::filesystem::remove(At(std::string(c.Directory) + "/NEWSLTR.BBS"));
    std::filesystem::remove(At(std::string(c.Directory) + "/NEWSLTR.RIP"));
  }
}

// The old file is copied by lines, not byte for byte: a line of 300 characters is cut to 255, and
// a line ended by LF alone or by the end of the file gets CR LF.
TEST_F(Generator, AppendsTheOldNewsletterBehindTheNewOne) {
  const std::string longLine(300, 'L');
  Put("BREVIUM", Text);
  Put("NEWSLTR.BBS", "old one\r\n" + longLine + "\r\nold LF\nold last");
  Config.AppendNewsletter = 1;
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.BBS"),
            BbsOf(Text) + "old one\r\n" + std::string(255, 'L') + "\r\nold LF\r\nold last\r\n");
  EXPECT_EQ(Listing(), std::vector<std::string>{"NEWSLTR.BBS"});
}

// An old issue saved on a Macintosh ends its lines with CR alone: each
// of its lines follows the new issue, ended by CR LF.
TEST_F(Generator, AppendsAnOldIssueWithCrLineEndsWhole) {
  std::string old;
  std::string expected;
  for (int n = 1; n <= 200; ++n) {
    std::string line = "Old issue, line " + std::to_string(n) + " ";
    // Brings each line to 51 characters, so with its CR it takes 52 bytes and 200 lines make
    // 10400. If a lone CR did not end a line, the whole issue would be one line and be cut like
    // the long one in the test above.
    line.resize(51, '.');
    old += line + "\r";
    expected += line + "\r\n";
  }
  ASSERT_EQ(old.size(), 10400u);
  Put("BREVIUM", Text);
  Put("NEWSLTR.BBS", old);
  Config.AppendNewsletter = 1;
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text) + expected);
}

TEST_F(Generator, AppendsBothFilesWithRipOn) {
  Put("BREVIUM", Text);
  Put("NEWSLTR.BBS", "old bbs\r\n");
  Put("NEWSLTR.RIP", "!|old rip\r\n");
  Config.AppendNewsletter = 1;
  Config.RipEnabled = 1;
  Config.RipStyle = 2;
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text) + "old bbs\r\n");
  EXPECT_EQ(Get("NEWSLTR.RIP"), RipOf(Text) + "!|old rip\r\n");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"NEWSLTR.BBS", "NEWSLTR.RIP"}));
}

// With nothing to append to, the new files are still expected whole, and the armed fault must stay
// unused.
TEST_F(Generator, AppendingWithNoOldFileUsesNoTemporaryFile) {
  Put("BREVIUM", Text);
  Config.AppendNewsletter = 1;
  Config.RipEnabled = 1;
  // any rename would fail: none may happen
  dos::ScopedFaults faults({{dos::FileOp::Rename, "", dos::deAccessDenied, 0, -1}});
  GenerateNewsletter();
  EXPECT_EQ(faults.Triggered(), 0);
  EXPECT_EQ(Get("NEWSLTR.BBS"), BbsOf(Text));
  EXPECT_EQ(Get("NEWSLTR.RIP"), RipOf(Text));
}

TEST_F(Generator, RipDisabledLeavesTheRipFileUntouched) {
  // Only the value 1 turns RIP on; 2 and 255 count as off, just like 0.
  for (std::uint8_t toggle : std::vector<std::uint8_t>{0, 2, 255}) {
    Put("BREVIUM", Text);
    Put("NEWSLTR.RIP", "old rip");
    struct stat before {};
    ASSERT_EQ(stat(At("NEWSLTR.RIP").c_str(), &before), 0);
    Config.RipEnabled = toggle;
    GenerateNewsletter();
    EXPECT_EQ(Get("NEWSLTR.RIP"), "old rip");
    struct stat after {};
    ASSERT_EQ(stat(At("NEWSLTR.RIP").c_str(), &after), 0);
    // The same inode and the same nanoseconds show that the file was neither replaced nor
    // rewritten with equal bytes, which its content alone could not tell.
    EXPECT_EQ(before.st_ino, after.st_ino);
    EXPECT_EQ(before.st_mtim.tv_nsec, after.st_mtim.tv_nsec);
    EXPECT_FALSE(Exists("BREVIUM"));
  }
}

// The RIP writer gives nothing for style 9, yet the old file is replaced all the same and ends up
// empty.
TEST_F(Generator, RipStyleOutsideTheRangeLeavesAnEmptyRipFile) {
  Put("BREVIUM", Text);
  Put("NEWSLTR.RIP", "old rip");
  Config.RipEnabled = 1;
  Config.RipStyle = 9;
  GenerateNewsletter();
  EXPECT_EQ(Get("NEWSLTR.RIP"), "");
}

// The missing text must be noticed before anything is changed: the old newsletter keeps its
// content and no temporary file appears.
TEST_F(Generator, ReportsAMissingWorkingFile) {
  Put("NEWSLTR.BBS", "old");
  try {
    GenerateNewsletter();
    FAIL() << "no error";
  } catch (const dos::DosError& e) {
    EXPECT_EQ(e.Code, dos::deFileNotFound);
    EXPECT_EQ(e.Operation, dos::FileOp::Open);
    EXPECT_TRUE(EndsWith(e.FileName, "\\BREVIUM")) << e.FileName;
  }
  EXPECT_EQ(Get("NEWSLTR.BBS"), "old");
  EXPECT_EQ(Listing(), std::vector<std::string>{"NEWSLTR.BBS"});
}

// ---------------------------------------------------------------- faults

enum class After { Old, New };

// One failing operation and what must be found afterwards: Bbs and Rip say whether each newsletter
// still has its old content or already the new one.
struct FaultCase {
  const char* Name;
  bool Append;
  dos::Fault Injected;
  After Bbs, Rip;
  const char* Reported = nullptr;  // the name in the error, when not the injected one
};

// GoogleTest finds this by the argument's type and prints the case's name in place of its raw
// bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.Name; }

class GeneratorFaults : public ScratchDir, public ::testing::WithParamInterface<FaultCase> {};

// Enough text for several buffer writes in both files.
std::string LongText() {
  // 400 lines of 69 to 71 bytes, 28290 bytes in all.
  std::string text;
  for (int i = 0; i < 400; ++i)
    text += "Line " + std::to_string(i) + " " + std::string(60, 'x') + "\r\n";
  return text;
}

// The lines end in CR LF and stay well below 255 characters, so appending copies them unchanged
// and the expected file is simply new text plus old text.
std::string OldFile(const std::string& head) {
  std::string text;
  for (int i = 0; i < 400; ++i)
    text += head + " " + std::to_string(i) + std::string(50, 'o') + "\r\n";
  return text;
}

TEST_P(GeneratorFaults, FilesAreAsBeforeTheFailingPass) {
  const FaultCase& c = GetParam();
  const std::string text = LongText();
  const std::string oldBbs = OldFile("@07@old bbs");
  const std::string oldRip = OldFile("!|old rip");
  Put("BREVIUM", text);
  Put("NEWSLTR.BBS", oldBbs);
  Put("NEWSLTR.RIP", oldRip);
  Config.AppendNewsletter = c.Append ? 1 : 0;
  Config.RipEnabled = 1;
  Config.BbsStyle = 2;
  Config.RipStyle = 3;
  // Worked out in memory before the fault is armed. Appending puts the old issue behind the new
  // one.
  const std::string newBbs = BbsOf(text) + (c.Append ? oldBbs : "");
  const std::string newRip = RipOf(text) + (c.Append ? oldRip : "");
  {
    // The block limits the fault to the generation; the files are read back after it has been
    // lifted.
    dos::ScopedFaults faults({c.Injected});
    try {
      GenerateNewsletter();
      ADD_FAILURE() << "no error";
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Code, c.Injected.Code);
      EXPECT_EQ(e.Operation, c.Injected.Op);
      const std::string reported = c.Reported != nullptr ? c.Reported : c.Injected.FileName;
      EXPECT_TRUE(EndsWith(e.FileName, "\\" + reported)) << e.FileName;
    }
    // Guards against a case that passes without reaching its step: the fault must have struck
    // exactly once.
    EXPECT_EQ(faults.Triggered(), 1);
  }
  EXPECT_TRUE(Get("NEWSLTR.BBS") == (c.Bbs == After::Old ? oldBbs : newBbs)) << "NEWSLTR.BBS";
  EXPECT_TRUE(Get("NEWSLTR.RIP") == (c.Rip == After::Old ? oldRip : newRip)) << "NEWSLTR.RIP";
  // Holds for all cases, also where both newsletters are already new and just the deletion of the
  // text failed.
  EXPECT_EQ(Get("BREVIUM"), text);
  // Neither NEWSLTR.$BB nor NEWSLTR.$RI may be left behind by a failure.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"BREVIUM", "NEWSLTR.BBS", "NEWSLTR.RIP"}));
}

using dos::FileOp;
// Short names that keep the rows of the table below on one line.
constexpr After Old = After::Old;
constexpr After New = After::New;

// Failures of the temporary files are told under the newsletter's name.
constexpr const char* Bbs = "NEWSLTR.BBS";
constexpr const char* Rip = "NEWSLTR.RIP";

// The fourth number of a fault is how many matching calls pass before one fails. BREVIUM is opened
// once for the BBS file and once for the RIP file, so in ReplaceRipOpenText a 1 lets the first
// open pass: the BBS newsletter is new, the RIP one old. A temporary file has two steps that count
// as Close, the commit with 0 and the close itself with 1. A last name is given where the error
// must speak of the newsletter instead of the temporary file.
const FaultCase FaultCases[] = {
    // replacing
    {"ReplaceOpenText", false, {FileOp::Open, "BREVIUM", 2}, Old, Old},
    {"ReplaceCreate", false, {FileOp::Create, "NEWSLTR.$BB", 5}, Old, Old, Bbs},
    {"ReplaceFirstWrite", false, {FileOp::Write, "NEWSLTR.$BB", 101}, Old, Old, Bbs},
    {"ReplaceThirdWrite", false, {FileOp::Write, "NEWSLTR.$BB", 101, 2}, Old, Old, Bbs},
    {"ReplaceRead", false, {FileOp::Read, "BREVIUM", 100, 1}, Old, Old},
    {"ReplaceCloseText", false, {FileOp::Close, "BREVIUM", 6}, Old, Old},
    {"ReplaceCommit", false, {FileOp::Close, "NEWSLTR.$BB", 101}, Old, Old, Bbs},
    {"ReplaceClose", false, {FileOp::Close, "NEWSLTR.$BB", 101, 1}, Old, Old, Bbs},
    {"ReplaceReplace", false, {FileOp::Replace, "NEWSLTR.BBS", 5}, Old, Old},
    {"ReplaceRipOpenText", false, {FileOp::Open, "BREVIUM", 2, 1}, New, Old},
    {"ReplaceRipCreate", false, {FileOp::Create, "NEWSLTR.$RI", 5}, New, Old, Rip},
    {"ReplaceRipWrite", false, {FileOp::Write, "NEWSLTR.$RI", 101, 1}, New, Old, Rip},
    {"ReplaceRipClose", false, {FileOp::Close, "NEWSLTR.$RI", 101, 1}, New, Old, Rip},
    {"ReplaceRipReplace", false, {FileOp::Replace, "NEWSLTR.RIP", 5}, New, Old},
    {"ReplaceDeleteText", false, {FileOp::Delete, "BREVIUM", 5}, New, New},
    // appending: the whole new file is written beside the old one
    {"AppendOpenText", true, {FileOp::Open, "BREVIUM", 2}, Old, Old},
    {"AppendCreate", true, {FileOp::Create, "NEWSLTR.$BB", 5}, Old, Old, Bbs},
    {"AppendFirstWrite", true, {FileOp::Write, "NEWSLTR.$BB", 101}, Old, Old, Bbs},
    {"AppendWriteWhileCopying", true, {FileOp::Write, "NEWSLTR.$BB", 101, 5}, Old, Old, Bbs},
    {"AppendRead", true, {FileOp::Read, "BREVIUM", 100, 1}, Old, Old},
    {"AppendCloseText", true, {FileOp::Close, "BREVIUM", 6}, Old, Old},
    {"AppendOpenOld", true, {FileOp::Open, "NEWSLTR.BBS", 2}, Old, Old},
    {"AppendReadOld", true, {FileOp::Read, "NEWSLTR.BBS", 100, 1}, Old, Old},
    {"AppendCloseOld", true, {FileOp::Close, "NEWSLTR.BBS", 6}, Old, Old},
    {"AppendCommit", true, {FileOp::Close, "NEWSLTR.$BB", 101}, Old, Old, Bbs},
    {"AppendClose", true, {FileOp::Close, "NEWSLTR.$BB", 101, 1}, Old, Old, Bbs},
    {"AppendReplace", true, {FileOp::Replace, "NEWSLTR.BBS", 5}, Old, Old},
    {"AppendRipCreate", true, {FileOp::Create, "NEWSLTR.$RI", 5}, New, Old, Rip},
    {"AppendRipWrite", true, {FileOp::Write, "NEWSLTR.$RI", 101, 1}, New, Old, Rip},
    {"AppendRipReadOld", true, {FileOp::Read, "NEWSLTR.RIP", 100, 1}, New, Old},
    {"AppendRipReplace", true, {FileOp::Replace, "NEWSLTR.RIP", 5}, New, Old},
    {"AppendDeleteText", true, {FileOp::Delete, "BREVIUM", 5}, New, New},
};

INSTANTIATE_TEST_SUITE_P(EachStep, GeneratorFaults, ::testing::ValuesIn(FaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& param) {
                           // The names become part of the test names, so they must be unique and
                           // made of letters, digits and underscores.
                           return std::string(param.param.Name);
                         });

// ---------------------------------------------------------------- a real full disk

class GeneratorFullDisk : public ScratchDir {
 protected:
  // The base class goes first because Dir and At need its directory. A skip returns from here at
  // once and leaves Mounted false, while TearDown still runs.
  void SetUp() override {
    ScratchDir::SetUp();
    if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
    Dir("full");
    if (mount("tmpfs", At("full").c_str(), "tmpfs", 0, "size=128k") != 0)
      GTEST_SKIP() << "cannot mount a small tmpfs here";
    Mounted = true;
  }
  void TearDown() override {
    // The mount must go before the base class cleans up. MNT_DETACH takes it out of the tree even
    // if something still holds it open.
    if (Mounted) umount2(At("full").c_str(), MNT_DETACH);
    ScratchDir::TearDown();
  }
  // Tells TearDown whether there is anything to unmount after a skipped SetUp.
  bool Mounted = false;
};

TEST_F(GeneratorFullDisk, OldNewsletterSurvivesInBothModes) {
  // The text grows to 935 lines of 70 bytes, the old issue to 915, or 64050 bytes. The old issue
  // fits in 128 KB, but a new one of 935 lines with at least 81 bytes each, 75735 in all, does not
  // fit beside it, even with appending off.
  std::string text;
  while (text.size() < 65520 - 70) text += std::string(68, 'f') + "\r\n";
  std::string old;
  while (old.size() < 64000) old += "@07@old " + std::string(60, 'o') + "\r\n";
  // Just the newsletter goes to the small disk; BREVIUM stays in the directory above and takes
  // none of its room.
  Config.OutputPath.Set("FULL");
  for (std::uint8_t append : std::vector<std::uint8_t>{0, 1}) {
    Put("BREVIUM", text);
    Put("full/NEWSLTR.BBS", old);
    Config.AppendNewsletter = append;
    try {
      GenerateNewsletter();
      ADD_FAILURE() << "the disk did not fill, append " << int(append);
    } catch (const dos::DosError& e) {
      EXPECT_EQ(e.Code, dos::deDiskWriteError) << e.what();
    }
    EXPECT_TRUE(Get("full/NEWSLTR.BBS") == old) << "append " << int(append);
    // The half-written temporary file must be removed from the full disk as well.
    EXPECT_EQ(Listing("full"), std::vector<std::string>{"NEWSLTR.BBS"});
    EXPECT_EQ(Get("BREVIUM"), text);
  }
}

}  // namespace
}  // namespace brevium
