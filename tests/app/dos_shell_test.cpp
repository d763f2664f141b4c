// The DOS shell without a terminal: the banner bytes, the choice of the
// command interpreter, the child's signals, the terminal handed over
// around it, and an interpreter that cannot be started.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "console.h"
#include "headless_backend.h"
#include "program.h"
#include "run_dos_shell.h"
#include "temp_dir.h"

namespace {

using namespace brevium;

// Notes whether the shell's file existed when the terminal was handed over
// and when it came back.
class HandOverBackend : public tv::THeadlessBackend {
 public:
  explicit HandOverBackend(std::string marker) : Marker(std::move(marker)) {}
  void Suspend() override {
    tv::THeadlessBackend::Suspend();
    MarkerAtSuspend = access(Marker.c_str(), F_OK) == 0;
  }
  void Resume() override {
    tv::THeadlessBackend::Resume();
    MarkerAtResume = access(Marker.c_str(), F_OK) == 0;
  }
  std::string Marker;
  bool MarkerAtSuspend = true;
  bool MarkerAtResume = false;
};

// Sets (or, with nothing, removes) an environment variable for a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : Name(name) {
    if (const char* old = getenv(name)) Old = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (Old)
      setenv(Name, Old->c_str(), 1);
    else
      unsetenv(Name);
  }

 private:
  const char* Name;
  std::optional<std::string> Old;
};

class DosShellTest : public testutil::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Out = open(At("console.out").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(Out, 0);
    ASSERT_EQ(pipe(Keys), 0);
  }
  void TearDown() override {
    close(Out);
    close(Keys[0]);
    close(Keys[1]);
    TempDirTest::TearDown();
  }
  // Runs the shell with COMSPEC naming `interpreter`.
  void RunShell(const std::string& interpreter, tv::TProgram& app) {
    ScopedEnv comspec("COMSPEC", interpreter);
    TConsole console(Out, Keys[0]);
    RunDosShell(app, console);
  }
  void RunShell(const std::string& interpreter) {
    tv::TApplication app(Backend);
    RunShell(interpreter, app);
  }
  bool KeyStillWaiting() {
    const int flags = fcntl(Keys[0], F_GETFL);
    fcntl(Keys[0], F_SETFL, flags | O_NONBLOCK);
    char c;
    const bool waiting = read(Keys[0], &c, 1) == 1;
    fcntl(Keys[0], F_SETFL, flags);
    return waiting;
  }
  void Script(const std::string& name, const std::string& body) {
    Put(name, "#!/bin/sh\n" + body);
    ASSERT_EQ(chmod(At(name).c_str(), 0755), 0);
  }

  int Out = -1;
  int Keys[2] = {-1, -1};
  HandOverBackend Backend{"ran.txt"};
};

const std::string Banner =
    "\x1b[0;37;40m\x1b[H\x1b[2J"
    "\x1b[0;97;40mBrevium! v3.90 -> v4 - DOS Shell\r\n"
    "\x1b[0;94;40m--------------------------------\r\n"
    "\r\n"
    "\x1b[0;36;40mType \"EXIT\" to return to Brevium!\r\n"
    "\x1b[0;37;40m";

TEST_F(DosShellTest, BannerThenTheInterpreterInTheCurrentDirectoryBetweenSuspendAndResume) {
  Put("NEWSLTR.BBS", "x");
  Script("shell.sh", "pwd > ran.txt\nrm NEWSLTR.BBS\n");
  ASSERT_EQ(write(Keys[1], "k", 1), 1);
  RunShell(At("shell.sh"));
  EXPECT_EQ(Get("console.out"), Banner);
  EXPECT_EQ(Get("ran.txt"), Root + "\n");
  EXPECT_FALSE(Exists("NEWSLTR.BBS"));
  EXPECT_EQ(Backend.Suspends, 1);
  EXPECT_EQ(Backend.Resumes, 1);
  EXPECT_FALSE(Backend.MarkerAtSuspend);
  EXPECT_TRUE(Backend.MarkerAtResume);
  // Nothing was read from the terminal meanwhile.
  EXPECT_TRUE(KeyStillWaiting());
}

TEST_F(DosShellTest, TheChildStartsWithDefaultSignalsWhileTheProgramIgnoresTheKeyboardOnes) {
  // The interpreter's own state is read by the program it becomes: a shell
  // blocks signals for a while whenever it waits for a command of its own.
  Script("shell.sh",
         "grep -E '^SigIgn' /proc/$PPID/status | cut -f2 > parent.txt\n"
         "exec grep -E '^(SigIgn|SigBlk)' /proc/self/status > ran.txt\n");
  // Dispositions the program might hold: the child must not inherit them.
  struct sigaction ignore {
  }, oldPipe{}, oldUsr1{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &oldPipe);
  sigaction(SIGUSR1, &ignore, &oldUsr1);
  sigset_t block, oldMask;
  sigemptyset(&block);
  sigaddset(&block, SIGUSR2);
  sigprocmask(SIG_BLOCK, &block, &oldMask);
  struct sigaction before {};
  sigaction(SIGINT, nullptr, &before);

  RunShell(At("shell.sh"));

  struct sigaction after {};
  sigaction(SIGINT, nullptr, &after);
  sigprocmask(SIG_SETMASK, &oldMask, nullptr);
  sigaction(SIGUSR1, &oldUsr1, nullptr);
  sigaction(SIGPIPE, &oldPipe, nullptr);

  // Signals 32 and 33 belong to the C library, which no program can set.
  const std::string child = Get("ran.txt");
  const auto blocked = child.find("SigBlk:\t"), ignored = child.find("SigIgn:\t");
  ASSERT_NE(blocked, std::string::npos) << child;
  ASSERT_NE(ignored, std::string::npos) << child;
  const unsigned long long libc = 3ull << 31;
  EXPECT_EQ(std::stoull(child.substr(blocked + 8, 16), nullptr, 16) & ~libc, 0u) << child;
  EXPECT_EQ(std::stoull(child.substr(ignored + 8, 16), nullptr, 16) & ~libc, 0u) << child;
  const unsigned long long parentIgnored = std::stoull(Get("parent.txt"), nullptr, 16);
  const unsigned long long keyboard =
      (1ull << (SIGINT - 1)) | (1ull << (SIGQUIT - 1)) | (1ull << (SIGTSTP - 1));
  EXPECT_EQ(parentIgnored & keyboard, keyboard) << Get("parent.txt");
  // Afterwards the program's own action is back.
  EXPECT_EQ(after.sa_handler, before.sa_handler);
}

TEST_F(DosShellTest, AnInterpreterThatCannotStartIsToldAndAKeyBringsTheInterfaceBack) {
  struct Case {
    const char* Name;
    std::string Program;
    std::string Reason;
  };
  Put("plain.txt", "not a program");
  const std::vector<Case> cases = {
      {"missing", At("nothing/here"), "No such file or directory"},
      {"not executable", At("plain.txt"), "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_EQ(ftruncate(Out, 0), 0);
    ASSERT_EQ(lseek(Out, 0, SEEK_SET), 0);
    ASSERT_EQ(write(Keys[1], "k", 1), 1);
    const int resumesBefore = Backend.Resumes;
    RunShell(c.Program);
    EXPECT_EQ(Get("console.out"), Banner + "Cannot run " + c.Program + ": " + c.Reason + "\r\n");
    EXPECT_FALSE(KeyStillWaiting());  // the key was taken
    EXPECT_EQ(Backend.Resumes, resumesBefore + 1);
  }
}

// COMSPEC may name anything: a name that would set the window title and
// fill the clipboard reaches the console with its controls as glyphs.
TEST_F(DosShellTest, AnInterpreterNamedWithControlCharactersIsToldInGlyphs) {
  ASSERT_EQ(write(Keys[1], "k", 1), 1);
  RunShell(At("\x1b]0;owned\x07\x1b]52;c;aGVsbG8=\x07"));
  EXPECT_EQ(Get("console.out"), Banner + "Cannot run " + Root +
                                    "/←]0;owned•←]52;c;aGVsbG8=•: No such file or directory\r\n");
}

// Stands for the terminal's signal relay, which the headless backend lacks:
// a signal the shell fails to take must not end the test.
void DoNothing(int) {}

TEST_F(DosShellTest, AHangUpOrTermWhileTheShellRunsEndsItThenTheProgramForThatSignal) {
  for (const int sig : {SIGHUP, SIGTERM}) {
    SCOPED_TRACE(sig);
    Script("shell.sh", "kill -" + std::to_string(sig) + " $PPID\nexec sleep 5\n");
    struct sigaction relay {
    }, old{};
    relay.sa_handler = DoNothing;
    sigemptyset(&relay.sa_mask);
    sigaction(sig, &relay, &old);
    const int resumesBefore = Backend.Resumes;
    tv::TApplication app(Backend);
    const auto start = std::chrono::steady_clock::now();
    RunShell(At("shell.sh"), app);
    const auto took = std::chrono::steady_clock::now() - start;
    sigaction(sig, &old, nullptr);
    EXPECT_LT(took, std::chrono::seconds(2));
    // Back on the screen, so that the usual ending restores the terminal.
    EXPECT_EQ(Backend.Resumes, resumesBefore + 1);
    EXPECT_EQ(app.TerminateSignal, sig);
  }
}

TEST_F(DosShellTest, InterpreterIsComspecElseShellElseBinSh) {
  struct Case {
    std::optional<std::string> Comspec, Shell;
    std::string Expected;
  };
  const std::vector<Case> cases = {
      {"/usr/bin/command", "/bin/bash", "/usr/bin/command"},
      {std::nullopt, "/bin/bash", "/bin/bash"},
      {"", "/bin/bash", "/bin/bash"},
      {std::nullopt, std::nullopt, "/bin/sh"},
      {"", "", "/bin/sh"},
  };
  for (const Case& c : cases) {
    ScopedEnv comspec("COMSPEC", c.Comspec);
    ScopedEnv shell("SHELL", c.Shell);
    EXPECT_EQ(CommandInterpreter(), c.Expected)
        << c.Comspec.value_or("(unset)") << " " << c.Shell.value_or("(unset)");
  }
}

}  // namespace
