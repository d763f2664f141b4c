// Names from settings, the file system and the command line reach the
// terminal in the tools' messages with their control characters shown as
// glyphs, so a crafted name cannot retitle the window or fill the
// clipboard.
#include <gtest/gtest.h>

#include <string>

#include "config.h"
#include "tool_runner.h"

namespace {

using testutil::ToolRun;

// ESC ] 0 ; title BEL sets the window title; ESC ] 52 ; c ; ... BEL puts
// "hello" on the clipboard.
const std::string Planted = "X\x1b]0;title\x07\x1b]52;c;aGVsbG8=\x07";
// The same as the tools show it: the DOS name is in capitals.
const std::string PlantedShown = "X←]0;TITLE•←]52;C;AGVSBG8=•";

class ToolMessages : public testutil::ToolDir {
 protected:
  void SetUp() override {
    ToolDir::SetUp();
    brevium::TNewsConfig settings = brevium::DefaultConfig();
    settings.OutputPath.Set(Planted);
    SaveSettings(settings);
    Put("news.txt", "Hello callers!\r\n");
  }
};

::testing::AssertionResult NoControls(const std::string& text) {
  for (char c : {'\x1b', '\x07', '\x9b'}) {
    if (text.find(c) != std::string::npos)
      return ::testing::AssertionFailure() << "control " << int(c) << " in " << text;
  }
  return ::testing::AssertionSuccess();
}

TEST_F(ToolMessages, GenerationErrorShowsTheOutputPathSafely) {
  const ToolRun run = Run(BREVIUM_GEN, {"news.txt"});
  EXPECT_EQ(run.Status, 3);  // the output directory is not there
  EXPECT_TRUE(NoControls(run.Out + run.Err));
  EXPECT_EQ(run.Err, "brevium-gen: Error creating file " + DosName(PlantedShown) +
                         "\\NEWSLTR.BBS. Path not found (error 3).\n");
}

TEST_F(ToolMessages, WrittenFilesAreNamedSafely) {
  ASSERT_TRUE(std::filesystem::create_directory(At(Planted)));
  const ToolRun run = Run(BREVIUM_GEN, {"news.txt"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(NoControls(run.Out + run.Err));
  EXPECT_EQ(run.Out, "Wrote " + DosName(PlantedShown) + "\\NEWSLTR.BBS\n");
}

TEST_F(ToolMessages, ViewerErrorShowsTheOutputPathSafely) {
  const ToolRun run = Run(BREVIUM_VIEW, {});
  EXPECT_EQ(run.Status, 1);
  EXPECT_TRUE(NoControls(run.Out + run.Err));
  EXPECT_EQ(run.Err.rfind("brevium-view: " + DosName(PlantedShown) + "\\NEWSLTR.BBS: ", 0), 0u)
      << run.Err;
}

struct NamedFileCase {
  const char* What;
  std::string Name;
  std::string Shown;
  std::string GenShown;  // brevium-gen names it in code page 437, '?' where it has no form
};

// A file named on the command line is a POSIX name: UTF-8, or any bytes.
TEST_F(ToolMessages, NamesFromTheCommandLineAreShownSafely) {
  const NamedFileCase cases[] = {
      {"OSC 52", "\x1b]52;c;aGVsbG8=\x07.bbs", "←]52;c;aGVsbG8=•.bbs", "←]52;c;aGVsbG8=•.bbs"},
      {"C1 CSI in UTF-8", "\u009b2J.bbs", "�2J.bbs", "?2J.bbs"},
      {"lone CSI byte", "\x9bK.bbs", "�K.bbs", "?K.bbs"},
      {"box characters", "╔═╗.bbs", "╔═╗.bbs", "╔═╗.bbs"},
  };
  for (const NamedFileCase& c : cases) {
    const ToolRun view = Run(BREVIUM_VIEW, {c.Name});
    EXPECT_EQ(view.Status, 1) << c.What;
    EXPECT_TRUE(NoControls(view.Err)) << c.What;
    EXPECT_EQ(view.Err.rfind("brevium-view: " + c.Shown + ": ", 0), 0u)
        << c.What << ": " << view.Err;

    const ToolRun gen = Run(BREVIUM_GEN, {c.Name});
    EXPECT_EQ(gen.Status, 2) << c.What;
    EXPECT_TRUE(NoControls(gen.Err)) << c.What;
    EXPECT_EQ(gen.Err,
              "brevium-gen: Error opening file " + c.GenShown + ". File not found (error 2).\n")
        << c.What;
  }
}

TEST_F(ToolMessages, HelpCompilerShowsNamesAndSourceSafely) {
  const std::string source = "help\x1b]0;title\x07.txt";
  const ToolRun missing = Run(BREVIUM_HLPC, {source, "OUT.HLP"});
  EXPECT_EQ(missing.Status, 2);
  EXPECT_TRUE(NoControls(missing.Err));
  EXPECT_EQ(missing.Err.rfind("brevium-hlpc: cannot read help←]0;title•.txt: ", 0), 0u)
      << missing.Err;

  // Code page 437 source: its messages quote it in code page 437 (0xC9 is ╔).
  Put(source, ".topic A\x1b]52;c;aGVsbG8\x07\xc9\n");
  const ToolRun bad = Run(BREVIUM_HLPC, {"--cp437", source, "OUT.HLP"});
  EXPECT_EQ(bad.Status, 1);
  EXPECT_TRUE(NoControls(bad.Err));
  EXPECT_EQ(bad.Err, "help←]0;title•.txt:1: bad topic name \"A←]52;c;aGVsbG8•╔\"\n");
}

}  // namespace
