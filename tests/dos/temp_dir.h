#pragma once
// A scratch directory for a test, and a fixture that runs each test in a
// fresh one with no drive mapping in the environment, and puts everything
// back afterwards.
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
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "path.h"

extern char** environ;

namespace testutil {

// A fresh directory under /tmp (its real path, links resolved), the
// current directory while it lives; removed with all it holds afterwards,
// and the old current directory is back. Path() is empty when it could
// not be made (the failure is reported).
class ScratchDirectory {
 public:
  explicit ScratchDirectory(std::string_view name = "brevium-test") {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) {
      ADD_FAILURE() << "no current directory";
      return;
    }
    OldCwd = cwd;
    std::string pattern = "/tmp/" + std::string(name) + "-XXXXXX";
    char real[PATH_MAX];
    if (mkdtemp(pattern.data()) == nullptr || realpath(pattern.c_str(), real) == nullptr ||
        chdir(real) != 0) {
      ADD_FAILURE() << "cannot make and enter " << pattern;
      return;
    }
    Made = real;
  }
  ~ScratchDirectory() {
    if (chdir(OldCwd.c_str()) != 0) ADD_FAILURE() << "cannot return to " << OldCwd;
    std::error_code ec;
    if (!Made.empty()) std::filesystem::remove_all(Made, ec);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::string& Path() const { return Made; }

 private:
  std::string OldCwd;
  std::string Made;
};

class TempDirTest : public ::testing::Test {
 protected:
  explicit TempDirTest(std::string drivePrefix = "TEST_DRIVE_")
      : DrivePrefix(std::move(drivePrefix)) {}

  void SetUp() override {
    for (char** e = environ; *e != nullptr; ++e) {
      std::string entry = *e;
      if (entry.rfind(DrivePrefix, 0) == 0) {
        const auto eq = entry.find('=');
        SavedEnv[entry.substr(0, eq)] = entry.substr(eq + 1);
      }
    }
    for (const auto& [name, value] : SavedEnv) unsetenv(name.c_str());
    Scratch.emplace();
    ASSERT_FALSE(Scratch->Path().empty());
    Root = Scratch->Path();
    dos::SetDriveVariablePrefix(DrivePrefix);
  }

  void TearDown() override {
    Scratch.reset();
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
  std::optional<ScratchDirectory> Scratch;
  std::map<std::string, std::string> SavedEnv;
};

}  // namespace testutil
