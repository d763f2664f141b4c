#pragma once
// A fixture that runs each test in a fresh temporary directory with no
// drive mapping in the environment, and puts everything back afterwards.
// Drives are mapped by TEST_DRIVE_X variables, or by the variables of the
// prefix a derived fixture gives.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "path.h"

extern char** environ;

namespace testutil {

class TempDirTest : public ::testing::Test {
 protected:
  explicit TempDirTest(std::string drivePrefix = "TEST_DRIVE_")
      : DrivePrefix(std::move(drivePrefix)) {}

  void SetUp() override {
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    OldCwd = cwd;
    for (char** e = environ; *e != nullptr; ++e) {
      std::string entry = *e;
      if (entry.rfind(DrivePrefix, 0) == 0) {
        const auto eq = entry.find('=');
        SavedEnv[entry.substr(0, eq)] = entry.substr(eq + 1);
      }
    }
    for (const auto& [name, value] : SavedEnv) unsetenv(name.c_str());
    char pattern[] = "/tmp/brevium-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char real[PATH_MAX];
    ASSERT_NE(realpath(pattern, real), nullptr);
    Root = real;
    ASSERT_EQ(chdir(Root.c_str()), 0);
    dos::SetDriveVariablePrefix(DrivePrefix);
  }

  void TearDown() override {
    ASSERT_EQ(chdir(OldCwd.c_str()), 0);
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
    for (char letter = 'A'; letter <= 'Z'; ++letter) unsetenv((DrivePrefix + letter).c_str());
    dos::SetDriveVariablePrefix("");
    for (const auto& [name, value] : SavedEnv) setenv(name.c_str(), value.c_str(), 1);
  }

  const std::string DrivePrefix;

  std::string At(const std::string& rel) const { return Root + "/" + rel; }

  void Put(const std::string& rel, std::string_view bytes) const {
    std::ofstream out(At(rel), std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << rel;
  }

  std::string Get(const std::string& rel) const {
    std::ifstream in(At(rel), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  bool Exists(const std::string& rel) const {
    struct stat st {};
    return lstat(At(rel).c_str(), &st) == 0;
  }

  void Dir(const std::string& rel) const { ASSERT_EQ(mkdir(At(rel).c_str(), 0777), 0) << rel; }

  void ReadOnly(const std::string& rel) const { ASSERT_EQ(chmod(At(rel).c_str(), 0444), 0) << rel; }

  std::string Root;

 private:
  std::string OldCwd;
  std::map<std::string, std::string> SavedEnv;
};

}  // namespace testutil
