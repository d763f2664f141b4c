#pragma once
// The generation tests' fixture: each test in a fresh directory of its own
// under the program's drive variables (testutil::TempDirTest), with the
// fixed clock, and Config set back afterwards.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "clock.h"
#include "config.h"
#include "path.h"
#include "temp_dir.h"
#include "test_support.h"

namespace brevium::testing {

class ScratchDir : public testutil::TempDirTest {
 protected:
  ScratchDir() : TempDirTest(std::string(DriveVariablePrefix)) {}

  void SetUp() override {
    TempDirTest::SetUp();
    OldConfig = Config;
    Config = DefaultConfig();
  }

  void TearDown() override {
    Config = OldConfig;
    TempDirTest::TearDown();
  }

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

 private:
  TNewsConfig OldConfig{};
};

}  // namespace brevium::testing
