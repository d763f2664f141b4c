/*
 * Tests loading, saving, backups and the question on closing for the file editor, against real
 * files in a scratch directory. A test plants files, opens a window on one of them, types, then
 * calls SaveFile or Valid and looks at the disk, the Modified flag and the dialogs that were
 * requested. ScopedFaults makes chosen file operations fail while it is in scope, or watches them
 * as they happen. A save writes the new text to a temporary file and renames it over the old one,
 * so much of what is checked here is that the old text outlives a failure.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "editor_fixture.h"
#include "fault.h"
#include "other_user.h"
#include "path.h"
#include "temp_dir.h"

namespace tv::testing {
namespace {

namespace fs = std::filesystem;

// Each test works in a directory of its own as the current directory.
class FileEditorTest : public EditorTest {
 protected:
  // The full name depends on the current directory, so it is worked out only after Scratch has
  // been set up. Scratch is declared before Dir for the same reason: members are initialised in
  // that order.
  FileEditorTest() : Dir(Scratch.Path()) { FullName = dos::ExpandDosName("BREVIUM"); }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // an editor opens it.
  void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(Dir / name, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string; use Exists to tell the two apart.
  std::string ReadFile(const std::string& name) {
    std::ifstream in(Dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& name) { return fs::exists(Dir / name); }

  testutil::ScratchDirectory Scratch{"brevium-editor"};
  fs::path Dir;
  std::string FullName;
};

TEST_F(FileEditorTest, NameIsTheFullDosPath) {
  TEditWindow* win = OpenWindow("brevium");
  // The name is made full and put in capitals when the window opens, so brevium and BREVIUM are
  // one file.
  EXPECT_EQ(win->Editor->FileName, FullName);
  EXPECT_EQ(FullName.substr(FullName.size() - 8), "\\BREVIUM");
  EXPECT_EQ(FullName.substr(1, 2), ":\\");
}

TEST_F(FileEditorTest, AMissingFileIsAnEmptyText) {
  TEditWindow* win = OpenWindow("BREVIUM");
  // A file that is not there yet is a normal start and no read error, so no dialog appears.
  EXPECT_TRUE(win->Editor->IsValid);
  EXPECT_TRUE(win->Editor->Valid(cmValid));
  EXPECT_EQ(win->Editor->GetText(), "");
  EXPECT_TRUE(Requests().empty());
}

TEST_F(FileEditorTest, LoadsTheFileByteForByte) {
  WriteFile("BREVIUM", "caf\x82\r\n\tx\r\n");
  TEditWindow* win = OpenWindow("BREVIUM");
  // 0x82 is already CP437 and must not be decoded as UTF-8 on the way in; the tab and the line
  // ends stay as well.
  EXPECT_EQ(win->Editor->GetText(), "caf\x82\r\n\tx\r\n");
  EXPECT_FALSE(win->Editor->Modified);
}

TEST_F(FileEditorTest, AReadErrorIsReportedWithThePath) {
  WriteFile("BREVIUM", "text");
  dos::ScopedFaults faults({{dos::FileOp::Read, "BREVIUM", dos::deDiskReadError}});
  TEditWindow* win = OpenWindow("BREVIUM");
  EXPECT_FALSE(win->Editor->Valid(cmValid));
  // One request in all, although the window was opened and Valid was asked afterwards: the error
  // is not reported twice.
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].Dialog, edReadError);
  EXPECT_EQ(Requests()[0].Name, FullName);
}

// Nothing writes to a FIFO planted under the file's name: the editor
// must refuse it at once instead of waiting in open() (the alarm ends a
// test that would wait for ever).
TEST_F(FileEditorTest, AFifoUnderTheNameIsAReadErrorWithoutWaiting) {
  ASSERT_EQ(mkfifo((Dir / "BREVIUM").c_str(), 0644), 0);
  alarm(10);
  TEditWindow* win = OpenWindow("BREVIUM");
  // Without this the alarm would stay pending and end the process during some later test.
  alarm(0);
  EXPECT_FALSE(win->Editor->Valid(cmValid));
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].Dialog, edReadError);
}

TEST_F(FileEditorTest, AFileTooLargeForTheBufferIsOutOfMemory) {
  // One byte more than the buffer holds. The dialog differs from that of a read error, because the
  // file itself can be read.
  WriteFile("BREVIUM", std::string(TTextBuffer::MaxSize + 1, 'x'));
  TEditWindow* win = OpenWindow("BREVIUM");
  EXPECT_FALSE(win->Editor->Valid(cmValid));
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].Dialog, edOutOfMemory);
}

TEST_F(FileEditorTest, SaveWritesTheTextAndDeletesAStaleBackup) {
  // Only the backup exists at first. As there is no earlier BREVIUM to keep, a BREVIUM.BAK left
  // after the save would belong to some other text.
  WriteFile("BREVIUM.BAK", "stale");
  TEditWindow* win = OpenWindow("BREVIUM");
  Type("a\xC2\xBD\nb");
  EXPECT_TRUE(win->Editor->Save());
  EXPECT_EQ(ReadFile("BREVIUM"), "a\xAB\r\nb");
  EXPECT_FALSE(Exists("BREVIUM.BAK"));
  EXPECT_FALSE(win->Editor->Modified);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(FileEditorTest, SaveKeepsTheOldFileAsBackup) {
  WriteFile("BREVIUM", "old");
  TEditWindow* win = OpenWindow("BREVIUM");
  // The cursor starts at the top of a loaded file, so the typed text comes before old.
  Type("new ");
  EXPECT_TRUE(win->Editor->SaveFile());
  EXPECT_EQ(ReadFile("BREVIUM"), "new old");
  EXPECT_EQ(ReadFile("BREVIUM.BAK"), "old");
}

TEST_F(FileEditorTest, SaveKeepsTheModeOfTheFileItReplaces) {
  // With and without a backup: the new text arrives in a new file either way, and that file has to
  // take over the mode of the old one.
  for (std::uint16_t flags :
       {std::uint16_t(efBackupFiles | efPromptOnReplace), std::uint16_t(efPromptOnReplace)}) {
    SCOPED_TRACE(flags);
    TEditor::EditorFlags = flags;
    fs::remove(Dir / "BREVIUM.BAK");
    WriteFile("BREVIUM", "old");
    // Set to owner only, so that a file left with wider default permissions would show up.
    fs::permissions(Dir / "BREVIUM", fs::perms::owner_read | fs::perms::owner_write);
    TEditWindow* win = OpenWindow("BREVIUM");
    Type("new ");
    EXPECT_TRUE(win->Editor->SaveFile());
    EXPECT_EQ(ReadFile("BREVIUM"), "new old");
    EXPECT_EQ(fs::status(Dir / "BREVIUM").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
  }
}

TEST_F(FileEditorTest, WithoutBackupFlagNoBackupIsMade) {
  WriteFile("BREVIUM", "old");
  TEditor::EditorFlags = efPromptOnReplace;
  TEditWindow* win = OpenWindow("BREVIUM");
  Type("x");
  EXPECT_TRUE(win->Editor->SaveFile());
  EXPECT_FALSE(Exists("BREVIUM.BAK"));
}

TEST_F(FileEditorTest, BackupFailuresDoNotStopTheSave) {
  WriteFile("BREVIUM", "old");
  // Deleting, linking and creating the copy are all refused, so no kind of backup can be made. The
  // new text still has to be saved, and without a dialog.
  dos::ScopedFaults faults({{dos::FileOp::Delete, "", dos::deAccessDenied, 0, -1},
                            {dos::FileOp::Link, "", dos::deAccessDenied, 0, -1},
                            {dos::FileOp::Create, "BREVIUM.$BK", dos::deAccessDenied, 0, -1}});
  TEditWindow* win = OpenWindow("BREVIUM");
  Type("x");
  EXPECT_TRUE(win->Editor->SaveFile());
  EXPECT_EQ(ReadFile("BREVIUM"), "xold");
  EXPECT_FALSE(Exists("BREVIUM.BAK"));
  EXPECT_TRUE(Requests().empty());
}

// The backup is a second name of the earlier file, made beside it: the
// file keeps its name, with the earlier text, up to the rename that puts
// the new text in its place.
TEST_F(FileEditorTest, TheFileKeepsItsNameUntilTheNewTextReplacesIt) {
  WriteFile("BREVIUM", "old");
  const auto earlier = fs::status(Dir / "BREVIUM");
  struct stat before {};
  ASSERT_EQ(stat((Dir / "BREVIUM").c_str(), &before), 0);
  TEditWindow* win = OpenWindow("BREVIUM");
  Type("new ");
  std::vector<std::string> seen;  // BREVIUM's text at each file operation
  {
    // No faults, only a watcher. It reads through std::ifstream and not through the watched
    // operations, so it does not set itself off.
    dos::ScopedFaults watch({}, [&](dos::FileOp, const std::string&) {
      seen.push_back(Exists("BREVIUM") ? ReadFile("BREVIUM") : "(missing)");
    });
    EXPECT_TRUE(win->Editor->SaveFile());
  }
  ASSERT_FALSE(seen.empty());
  // An entry of (missing) would mean that the old file had been moved away first, and new old that
  // it had been overwritten too early.
  for (const std::string& text : seen) EXPECT_EQ(text, "old");
  EXPECT_EQ(ReadFile("BREVIUM"), "new old");
  struct stat backup {};
  ASSERT_EQ(stat((Dir / "BREVIUM.BAK").c_str(), &backup), 0);
  // The same inode number shows that the backup is the earlier file under a second name and not a
  // copy of it.
  EXPECT_EQ(backup.st_ino, before.st_ino);
  EXPECT_EQ(ReadFile("BREVIUM.BAK"), "old");
  EXPECT_EQ(earlier.permissions(), fs::status(Dir / "BREVIUM.BAK").permissions());
}

TEST_F(FileEditorTest, WhereNoLinkCanBeMadeTheBackupIsACompleteCopy) {
  WriteFile("BREVIUM", "old");
  dos::ScopedFaults faults({{dos::FileOp::Link, "", dos::deAccessDenied, 0, -1}});
  TEditWindow* win = OpenWindow("BREVIUM");
  Type("new ");
  EXPECT_TRUE(win->Editor->SaveFile());
  EXPECT_EQ(faults.Triggered(), 1);
  EXPECT_EQ(ReadFile("BREVIUM"), "new old");
  EXPECT_EQ(ReadFile("BREVIUM.BAK"), "old");
  // A link count of 1 shows a file of its own, and the temporary name used for building the copy
  // is gone.
  EXPECT_EQ(fs::hard_link_count(Dir / "BREVIUM.BAK"), 1u);
  EXPECT_FALSE(Exists("BREVIUM.$BK"));
  EXPECT_TRUE(Requests().empty());
}

// One step of a save that is made to fail: the operation, the file it works on and the dialog it
// must lead to.
struct SaveFault {
  dos::FileOp Op;
  const char* File;
  int Dialog;
};

// The text goes whole to BREVIUM.$$$ and then takes BREVIUM's place: a
// failure at any step leaves the earlier file as it was and nothing else.
TEST_F(FileEditorTest, CreateAndWriteErrorsAskTheCallbackAndKeepModified) {
  const SaveFault cases[] = {
      {dos::FileOp::Create, "BREVIUM.$$$", edCreateError},
      {dos::FileOp::Write, "BREVIUM.$$$", edWriteError},
      {dos::FileOp::Close, "BREVIUM.$$$", edWriteError},
      {dos::FileOp::Replace, "BREVIUM", edWriteError},
  };
  WriteFile("BREVIUM", "earlier text");
  TEditWindow* win = OpenWindow("BREVIUM");
  Type("new ");
  // One window serves all the cases: a failed save leaves text and Modified as they were, so the
  // next round starts from the same state.
  for (const SaveFault& c : cases) {
    SCOPED_TRACE(c.File + std::to_string(static_cast<int>(c.Op)));
    Requests().clear();
    dos::ScopedFaults faults({{c.Op, c.File, dos::deDiskWriteError}});
    EXPECT_FALSE(win->Editor->SaveFile());
    EXPECT_EQ(faults.Triggered(), 1);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].Dialog, c.Dialog);
    // The user is told the name of the text's own file, even when it was the temporary file that
    // failed.
    EXPECT_EQ(Requests()[0].Name, FullName);
    EXPECT_TRUE(win->Editor->Modified);
    EXPECT_EQ(win->Editor->GetText(), "new earlier text");
    EXPECT_EQ(ReadFile("BREVIUM"), "earlier text");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir))
      names.push_back(entry.path().filename().string());
    // Neither the temporary file nor a backup may be left behind.
    EXPECT_EQ(names, std::vector<std::string>{"BREVIUM"});
  }
}

// Whoever's link holds the temporary name, the save writes beside it.
TEST_F(FileEditorTest, ALinkUnderTheTemporaryNameIsNotWrittenThrough) {
  const auto other = testutil::FindOtherUser();
  WriteFile("target", "precious");
  for (bool foreign : {false, true}) {
    // The round with a foreign link needs a second user to own it and is skipped where none is
    // found.
    if (foreign && !other) continue;  // the own link still runs
    SCOPED_TRACE(foreign ? "another user's link" : "our own link");
    // Removing a symbolic link leaves its target alone. BREVIUM goes too, so that each round
    // starts with an empty text.
    fs::remove(Dir / "BREVIUM.$$$");
    fs::remove(Dir / "BREVIUM");
    ASSERT_TRUE(testutil::PlantLink((Dir / "target").string(), (Dir / "BREVIUM.$$$").string(),
                                    foreign ? other : std::nullopt));
    TEditWindow* win = OpenWindow("BREVIUM");
    Type("typed");
    EXPECT_TRUE(win->Editor->SaveFile());
    EXPECT_EQ(ReadFile("BREVIUM"), "typed");
    EXPECT_EQ(ReadFile("target"), "precious");
    // The link is still in place, so the save neither followed it nor took it away but used
    // another temporary name.
    EXPECT_TRUE(fs::is_symlink(Dir / "BREVIUM.$$$"));
    EXPECT_TRUE(Requests().empty());
  }
}

struct CloseCase {
  std::uint16_t Answer;
  bool Valid;
  bool Written;
  bool ModifiedAfter;
};

TEST_F(FileEditorTest, ValidOnCloseAsksToSaveAModifiedText) {
  const CloseCase cases[] = {
      {cmYes, true, true, false},
      {cmNo, true, false, false},
      {cmCancel, false, false, true},
  };
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.Answer);
    fs::remove(Dir / "BREVIUM");
    Requests().clear();
    TEditWindow* win = OpenWindow("BREVIUM");
    Type("x");
    Answer() = c.Answer;
    EXPECT_EQ(win->Editor->Valid(cmClose), c.Valid);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].Dialog, edSaveModify);
    EXPECT_EQ(Requests()[0].Name, FullName);
    EXPECT_EQ(Exists("BREVIUM"), c.Written);
    EXPECT_EQ(win->Editor->Modified, c.ModifiedAfter);
    // Takes the window away before the next round opens a new one on the same name.
    App.DeskTop->Delete(win);
  }
}

TEST_F(FileEditorTest, AnUnchangedTextClosesWithoutAQuestion) {
  TEditWindow* win = OpenWindow("BREVIUM");
  EXPECT_TRUE(win->Editor->Valid(cmClose));
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(Exists("BREVIUM"));
}

TEST_F(FileEditorTest, AnUntitledTextAsksForAName) {
  TEditWindow* win = OpenWindow("");
  Type("x");
  // The recorded answer is cancel by default, so the close is refused and the text stays open.
  EXPECT_FALSE(win->Editor->Valid(cmClose));
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0].Dialog, edSaveUntitled);
}

TEST(FileEditorNames, BackupNameReplacesTheExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\NEWS\\BREVIUM", "C:\\NEWS\\BREVIUM.BAK"},
      {"C:\\NEWS\\LETTER.TXT", "C:\\NEWS\\LETTER.BAK"},
      {"C:\\A.DIR\\NAME", "C:\\A.DIR\\NAME.BAK"},
      {"NAME", "NAME.BAK"},
  };
  // Only a dot after the last backslash begins an extension: LETTER.TXT loses its own, whereas the
  // dot in A.DIR belongs to a directory and .BAK is simply added.
  for (const auto& [name, backup] : cases) EXPECT_EQ(TFileEditor::BackupName(name), backup) << name;
}

TEST_F(FileEditorTest, TitlesOfTheEditWindow) {
  MakeClipboard();
  // This window and the next are both opened with an empty name, yet only the clipboard's gets a
  // title of its own.
  EXPECT_EQ(ClipWindow->GetTitle(80), "Clipboard");
  EXPECT_EQ(OpenWindow("")->GetTitle(80), "Untitled");
  EXPECT_EQ(OpenWindow("BREVIUM")->GetTitle(80), FullName);
}

TEST_F(FileEditorTest, TheClipboardWindowHidesOnClose) {
  MakeClipboard();
  // Closing must not destroy this window, because TEditor::Clipboard still points to its editor.
  ClipWindow->Close();
  EXPECT_FALSE(ClipWindow->GetState(sfVisible));
  EXPECT_EQ(App.DeskTop->IndexOf(ClipWindow) >= 0, true);
}

}  // namespace
}  // namespace tv::testing
