#pragma once
// The command-line tools run as a sysop's script runs them: in a fresh
// directory, with no drive mapping and no controlling terminal, the
// arguments given as they are (no shell between, so names may hold any
// byte), standard output and standard error caught apart.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <string>
#include <vector>

#include "config.h"
#include "temp_dir.h"

namespace testutil {

struct ToolRun {
  int Status;
  std::string Out, Err;
};

class ToolDir : public TempDirTest {
 protected:
  ToolDir() : TempDirTest(std::string(brevium::DriveVariablePrefix)) {}
  void SetUp() override {
    TempDirTest::SetUp();
    Dir(".log");
  }

  ToolRun Run(const char* program, const std::vector<std::string>& arguments) const {
    const std::string out = At(".log/out");
    const std::string err = At(".log/err");
    const pid_t pid = fork();
    if (pid == 0) {
      std::vector<char*> argv{const_cast<char*>(program)};
      for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      const int in = open("/dev/null", O_RDONLY);
      const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (in < 0 || o < 0 || e < 0) _exit(98);
      setsid();  // as cron runs it: /dev/tty cannot be opened
      dup2(in, 0);
      dup2(o, 1);
      dup2(e, 2);
      execv(program, argv.data());
      _exit(99);
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Get(".log/out"), Get(".log/err")};
  }

  void SaveSettings(const brevium::TNewsConfig& settings) const {
    Put("BREVIUM.CFG", std::string(reinterpret_cast<const char*>(&settings), sizeof settings));
  }
  // How the tools name a file of this directory: drive C: is the root,
  // the path in capitals with backslashes.
  std::string DosName(const std::string& name) const {
    std::string dos = "C:" + Root + "/" + name;
    for (char& c : dos)
      c = c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return dos;
  }
};

}  // namespace testutil
