#pragma once
// Each test in a fresh directory that is also the current one, with no
// drive mapping, the fixed clock and Config set back afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "clock.h"
#include "config.h"
#include "path.h"
#include "test_support.h"

namespace brevium::testing {

class ScratchDir : public ::testing::Test {
 protected:
  void SetUp() override {
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    OldCwd = cwd;
    OldConfig = Config;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const std::string name = std::string(DriveVariablePrefix) + letter;
      if (const char* value = std::getenv(name.c_str())) SavedDrives.push_back({name, value});
      unsetenv(name.c_str());
    }
    char pattern[] = "/tmp/brevium-gen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char real[PATH_MAX];
    ASSERT_NE(realpath(pattern, real), nullptr);
    Root = real;
    ASSERT_EQ(chdir(Root.c_str()), 0);
    Config = DefaultConfig();
    dos::SetDriveVariablePrefix(DriveVariablePrefix);
  }

  void TearDown() override {
    Config = OldConfig;
    ASSERT_EQ(chdir(OldCwd.c_str()), 0);
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      unsetenv((std::string(DriveVariablePrefix) + letter).c_str());
    for (const auto& [name, value] : SavedDrives) setenv(name.c_str(), value.c_str(), 1);
  }

  std::string At(const std::string& rel) const { return Root + "/" + rel; }
  void Put(const std::string& rel, std::string_view bytes) const { WriteBytes(At(rel), bytes); }
  std::string Get(const std::string& rel) const { return ReadBytes(At(rel)); }
  bool Exists(const std::string& rel) const {
    struct stat st {};
    return lstat(At(rel).c_str(), &st) == 0;
  }
  void Dir(const std::string& rel) const { ASSERT_EQ(mkdir(At(rel).c_str(), 0777), 0) << rel; }

  // Names in a directory, sorted.
  std::vector<std::string> Listing(const std::string& rel = ".") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(At(rel)))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  dos::FixedClock Clock{TestTime()};
  dos::ScopedClock Scoped{Clock};
  std::string Root;

 private:
  std::string OldCwd;
  TNewsConfig OldConfig{};
  std::vector<std::pair<std::string, std::string>> SavedDrives;
};

}  // namespace brevium::testing
