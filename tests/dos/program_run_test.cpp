// Running a program and waiting for it: the child's own process group, in
// front of the terminal while it runs; a stopped group continued; a
// hang-up or TERM for the caller ending the child's group at once.
#include "program_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

// Stands for the program's own handlers: a signal that the run fails to
// take must not end the test, only be seen to do nothing.
void DoNothing(int) {}

class HandlerInstalled {
 public:
  explicit HandlerInstalled(int sig) : Signal(sig) {
    struct sigaction action {};
    action.sa_handler = DoNothing;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, &Old);
  }
  ~HandlerInstalled() { sigaction(Signal, &Old, nullptr); }
  HandlerInstalled(const HandlerInstalled&) = delete;
  HandlerInstalled& operator=(const HandlerInstalled&) = delete;

 private:
  int Signal;
  struct sigaction Old {};
};

bool GroupGone(pid_t group) { return kill(-group, 0) != 0 && errno == ESRCH; }

class ProgramRunTest : public testutil::TempDirTest {
 protected:
  std::string Script(const std::string& body) {
    Put("child.sh", "#!/bin/sh\n" + body);
    EXPECT_EQ(chmod(At("child.sh").c_str(), 0755), 0);
    return At("child.sh");
  }
  pid_t PidIn(const std::string& name) { return pid_t(std::stol(Get(name))); }
};

TEST_F(ProgramRunTest, HangUpOrTermForTheCallerEndsTheChildsGroupAtOnceAndIsReported) {
  struct Case {
    const char* Name;
    int Signal;
    std::string Body;
    int ExitStatus;
  };
  const std::string deafStraggler =
      "sh -c 'trap \"\" HUP; echo $$ > straggler; exec sleep 5' &\n"
      "while [ ! -s straggler ]; do sleep 0.01; done\n";
  const std::vector<Case> cases = {
      {"hang-up", SIGHUP, "kill -HUP $PPID\nexec sleep 5\n", 128 + SIGHUP},
      {"TERM: the child is hung up", SIGTERM, "kill -TERM $PPID\nexec sleep 5\n", 128 + SIGHUP},
      {"a child deaf to the hang-up is killed", SIGTERM,
       "trap '' HUP\nkill -TERM $PPID\nexec sleep 5\n", 128 + SIGKILL},
      {"and so is one left in its group", SIGHUP, deafStraggler + "kill -HUP $PPID\nexec sleep 5\n",
       128 + SIGHUP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const HandlerInstalled handler(c.Signal);
    const std::string program = Script("echo $$ > group\n" + c.Body);
    const auto start = std::chrono::steady_clock::now();
    const dos::ProgramRun run = dos::RunProgram(program);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(run.Started);
    EXPECT_EQ(run.EndedBy, c.Signal);
    EXPECT_EQ(run.ExitStatus, c.ExitStatus);
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_TRUE(GroupGone(PidIn("group")));
  }
}

TEST_F(ProgramRunTest, AStoppedChildIsContinuedWithItsWholeGroup) {
  // Stopped as Ctrl+Z stops a command that has no job control: the
  // interpreter and what it runs alike.
  const std::string program = Script(
      "sleep 0.3 &\n"
      "kill -STOP $!\n"
      "kill -STOP $$\n"
      "wait\n"
      "echo continued > ran.txt\n");
  alarm(10);  // a group left stopped would wait for ever
  const dos::ProgramRun run = dos::RunProgram(program);
  alarm(0);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(run.EndedBy, 0);
  EXPECT_EQ(Get("ran.txt"), "continued\n");
}

// In a session of its own on a new pseudo-terminal: the child's process
// group and the group in front while it runs, and the group in front after.
void RunOnOwnTerminal(const std::string& program, const std::string& report) {
  setsid();
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) _exit(2);
  const int terminal = open(ptsname(master), O_RDWR);  // becomes the controlling terminal
  if (terminal < 0) _exit(3);
  dos::RunProgram(program);
  const std::string after =
      std::to_string(getpgrp()) + " " + std::to_string(tcgetpgrp(terminal)) + "\n";
  const int out = open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (out < 0 || write(out, after.data(), after.size()) != ssize_t(after.size())) _exit(4);
  _exit(0);
}

TEST_F(ProgramRunTest, TheChildLeadsItsOwnGroupInFrontOfTheTerminalWhichComesBackAfter) {
  // Fields 1, 5 and 8 of the interpreter's stat: its process, its group,
  // the group in front of its terminal.
  const std::string program = Script("cut -d' ' -f1,5,8 /proc/$$/stat > ran.txt\n");
  const pid_t runner = fork();
  ASSERT_GE(runner, 0);
  if (runner == 0) RunOnOwnTerminal(program, At("after.txt"));
  int status = 0;
  ASSERT_EQ(waitpid(runner, &status, 0), runner);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  const std::string child = Get("ran.txt");
  const std::string pid = child.substr(0, child.find(' '));
  EXPECT_EQ(child, pid + " " + pid + " " + pid + "\n");
  const std::string runnerGroup = std::to_string(runner);
  EXPECT_EQ(Get("after.txt"), runnerGroup + " " + runnerGroup + "\n");
}

}  // namespace
