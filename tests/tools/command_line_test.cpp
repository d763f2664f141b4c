// The four programs answer --version alike, and the full-screen program
// answers --help, --version and a wrong word on the command line without
// the terminal it would draw on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_runner.h"

namespace {

using testutil::ToolRun;

// Run comes from ToolDir and hands back the exit status, standard output and standard error
// separately, so a test can tell an answer from a complaint.
class CommandLine : public testutil::ToolDir {};

TEST_F(CommandLine, EveryProgramTellsTheSameVersion) {
  struct Case {
    const char* Program;
    std::string Expected;
  };
  // The version text is spelled out here and again in the cases of the next test; a new version
  // changes both.
  const Case cases[] = {
      {BREVIUM_PROGRAM, "brevium 3.90 -> v4\n"},
      {BREVIUM_GEN, "brevium-gen 3.90 -> v4\n"},
      {BREVIUM_VIEW, "brevium-view 3.90 -> v4\n"},
      {BREVIUM_HLPC, "brevium-hlpc 3.90 -> v4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Program);
    const ToolRun run = Run(c.Program, {"--version"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, c.Expected);
    EXPECT_EQ(run.Err, "");
  }
}

TEST_F(CommandLine, TheProgramAnswersWithoutATerminal) {
  struct Case {
    std::vector<std::string> Arguments;
    int Status;
    std::string OutStart;
    std::string Err;
  };
  const std::string usage = "Usage: brevium\n       brevium --help | --version\n";
  // The first option decides, so --version before --help prints the version, but a stray word
  // after --help is refused. The last row sends ESC and BEL and expects them back as ← and •, so
  // the message cannot steer the terminal showing it.
  const Case cases[] = {
      {{"--help"}, 0, usage + "\nThe newsletter editor", ""},
      {{"--version"}, 0, "brevium 3.90 -> v4\n", ""},
      {{"--version", "--help"}, 0, "brevium 3.90 -> v4\n", ""},
      {{"--nosuch"}, 2, "", "brevium: unknown option --nosuch\n" + usage},
      {{"-h"}, 2, "", "brevium: unknown option -h\n" + usage},
      {{"--help", "news.txt"}, 2, "", "brevium: takes no arguments: news.txt\n" + usage},
      {{"\x1b]0;x\x07"}, 2, "", "brevium: takes no arguments: ←]0;x•\n" + usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Arguments[0]);
    const ToolRun run = Run(BREVIUM_PROGRAM, c.Arguments);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Out.substr(0, c.OutStart.size()), c.OutStart) << run.Out;
    // Every string starts with an empty OutStart, so the comparison above proves nothing for
    // refused arguments; this one does.
    if (c.OutStart.empty()) {
      EXPECT_EQ(run.Out, "");
    }
    EXPECT_EQ(run.Err, c.Err);
  }
}

}  // namespace
