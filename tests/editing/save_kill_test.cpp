// The newsletter save killed at each of its file operations, in a child
// process: afterwards the next "Create a newsletter" must find a whole
// text to offer, the earlier one or the new one, never neither.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "edit_state.h"
#include "editor.h"
#include "fault.h"
#include "news_edit_window.h"
#include "save_recovery.h"
#include "temp_dir.h"

namespace {

using dos::FileOp;

// One step of the save, the one the kill came before, and the text the
// working file holds after the recovery (nullptr: no working file).
struct KillPoint {
  FileOp Op;
  const char* File;
  const char* Offered;
};

// What the child tells the parent just before it kills itself.
struct Report {
  FileOp Op;
  char File[32];
};

class SaveKill : public testutil::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    tv::TEditor::ResetSharedState();
    brevium::ResetEditState();
  }
  void TearDown() override {
    tv::TEditor::ResetSharedState();
    TempDirTest::TearDown();
  }

  // The editor opened on BREVIUM, given "NEW" and saved in a child
  // process that dies of SIGKILL just before its `step`-th file operation
  // (counted from 1). The step it died at; nothing when the save ended
  // first.
  std::optional<Report> SaveKilledAt(int step, const std::vector<dos::Fault>& faults) {
    brevium::TNewsFileEditor editor(tv::TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, "BREVIUM");
    editor.SetText("NEW");
    editor.Modified = true;
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid == 0) {
      close(channel[0]);
      int seen = 0;
      dos::ScopedFaults seam(faults, [&](FileOp op, const std::string& name) {
        if (++seen != step) return;
        Report report{op, {}};
        const std::string last = name.substr(name.find_last_of('\\') + 1);
        std::strncpy(report.File, last.c_str(), sizeof report.File - 1);
        if (write(channel[1], &report, sizeof report) != sizeof report) _exit(3);
        kill(getpid(), SIGKILL);
      });
      _exit(editor.SaveFile() ? 0 : 2);
    }
    close(channel[1]);
    Report report{};
    const bool told = read(channel[0], &report, sizeof report) == sizeof report;
    close(channel[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && told) return report;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return std::nullopt;
  }

  // Kills the save at every step in turn, each time from `earlier` (the
  // working file's text before the save; nullptr: none), and checks what
  // the recovery of the next start finds to offer against `expected`.
  void KillAtEveryStep(const char* earlier, const std::vector<KillPoint>& expected,
                       const std::vector<dos::Fault>& faults = {}) {
    // Kill points where a whole text was on the disk and none is offered.
    int lost = 0;
    std::size_t step = 1;
    for (;; ++step) {
      for (const auto& entry : std::filesystem::directory_iterator(Root))
        std::filesystem::remove_all(entry.path());
      if (earlier) Put("BREVIUM", earlier);
      const std::optional<Report> killed = SaveKilledAt(int(step), faults);
      brevium::RecoverInterruptedSave();
      const std::optional<std::string> offered =
          Exists("BREVIUM") ? std::optional<std::string>(Get("BREVIUM")) : std::nullopt;
      if (!killed) {
        EXPECT_EQ(offered, std::optional<std::string>("NEW")) << "after the whole save";
        break;
      }
      SCOPED_TRACE("killed before step " + std::to_string(step) + ", " +
                   dos::OperationVerb(killed->Op) + " " + killed->File);
      ASSERT_LE(step, expected.size());
      const KillPoint& point = expected[step - 1];
      if (!offered && (earlier || point.Offered)) ++lost;
      EXPECT_EQ(dos::OperationVerb(killed->Op), dos::OperationVerb(point.Op));
      EXPECT_STREQ(killed->File, point.File);
      EXPECT_EQ(offered, point.Offered ? std::optional<std::string>(point.Offered) : std::nullopt);
    }
    EXPECT_EQ(step - 1, expected.size()) << "file operations of the save";
    EXPECT_EQ(lost, 0) << "of " << step << " kill points left a whole text on the disk unoffered";
  }
};

// Over an earlier text: the file keeps its name, with the earlier text,
// up to the rename that puts the new text there.
TEST_F(SaveKill, OverAnEarlierTextEveryKillLeavesTheOldTextOrTheNew) {
  KillAtEveryStep("OLD", {
                             {FileOp::Delete, "BREVIUM.BAK", "OLD"},
                             {FileOp::Create, "BREVIUM.$$$", "OLD"},
                             {FileOp::Write, "BREVIUM.$$$", "OLD"},
                             {FileOp::Close, "BREVIUM.$$$", "OLD"},  // forced to the disk
                             {FileOp::Close, "BREVIUM.$$$", "OLD"},
                             {FileOp::Link, "BREVIUM", "OLD"},
                             {FileOp::Replace, "BREVIUM.$$$", "OLD"},
                             {FileOp::Delete, "BREVIUM.BAK", "NEW"},
                         });
}

// Where the file system has no hard links the backup is a copy, made
// whole beside the file before the new text takes its name.
TEST_F(SaveKill, WithACopiedBackupEveryKillLeavesTheOldTextOrTheNew) {
  KillAtEveryStep("OLD",
                  {
                      {FileOp::Delete, "BREVIUM.BAK", "OLD"},
                      {FileOp::Create, "BREVIUM.$$$", "OLD"},
                      {FileOp::Write, "BREVIUM.$$$", "OLD"},
                      {FileOp::Close, "BREVIUM.$$$", "OLD"},
                      {FileOp::Close, "BREVIUM.$$$", "OLD"},
                      {FileOp::Link, "BREVIUM", "OLD"},
                      {FileOp::Open, "BREVIUM", "OLD"},
                      {FileOp::Create, "BREVIUM.$BK", "OLD"},
                      {FileOp::Read, "BREVIUM", "OLD"},
                      {FileOp::Write, "BREVIUM.$BK", "OLD"},
                      {FileOp::Read, "BREVIUM", "OLD"},
                      {FileOp::Close, "BREVIUM.$BK", "OLD"},
                      {FileOp::Close, "BREVIUM.$BK", "OLD"},
                      {FileOp::Close, "BREVIUM", "OLD"},
                      {FileOp::Rename, "BREVIUM.$BK", "OLD"},
                      {FileOp::Replace, "BREVIUM.$$$", "OLD"},
                      {FileOp::Delete, "BREVIUM.BAK", "NEW"},
                  },
                  {{FileOp::Link, "", dos::deAccessDenied, 0, -1}});
}

// A first save has no earlier text. Until the new text has reached its
// temporary file nothing of it is on the disk; from then on the
// recovery makes that file the working file. (A write to a file is not
// cut short by a kill, so the temporary file holds nothing or all.)
TEST_F(SaveKill, AFirstSaveKilledOnceItsTextIsWrittenOffersTheNewText) {
  KillAtEveryStep(nullptr, {
                               {FileOp::Delete, "BREVIUM.BAK", nullptr},
                               {FileOp::Create, "BREVIUM.$$$", nullptr},
                               {FileOp::Write, "BREVIUM.$$$", nullptr},
                               {FileOp::Close, "BREVIUM.$$$", "NEW"},
                               {FileOp::Close, "BREVIUM.$$$", "NEW"},
                               {FileOp::Link, "BREVIUM", "NEW"},
                               {FileOp::Replace, "BREVIUM.$$$", "NEW"},
                               {FileOp::Delete, "BREVIUM.BAK", "NEW"},
                           });
}

}  // namespace
