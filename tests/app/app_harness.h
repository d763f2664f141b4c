#pragma once
// Runs the real application over the headless backend. The test hands in
// stages: each runs when the program has used up the events scripted so
// far and waits for input (menus and boxes still open), and may look at
// the screen and script more events. After the last stage the program is
// told to end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock.h"
#include "config.h"
#include "cp437.h"
#include "edit_state.h"
#include "headless_backend.h"
#include "news_app.h"
#include "temp_dir.h"

namespace testutil {

class StagedBackend : public tv::THeadlessBackend {
 public:
  using tv::THeadlessBackend::THeadlessBackend;

  std::vector<std::function<void()>> Stages;
  std::size_t NextStage = 0;

  bool WaitEvent(tv::TEvent& event, int timeoutMs) override {
    while (ScriptEmpty() && NextStage < Stages.size()) Stages[NextStage++]();
    if (ScriptEmpty() && NextStage == Stages.size() && !Ended) {
      Ended = true;
      PushTerminate(15);
    }
    return tv::THeadlessBackend::WaitEvent(event, timeoutMs);
  }

  bool Ended = false;
};

// True when the screen shows these lines (UTF-8) one under the other from
// the same column, each ending there (a blank or the row's end follows),
// as a message box shows its text.
inline bool ShowsLines(const std::string& screen, const std::vector<std::string>& lines) {
  std::vector<std::u32string> rows(1);
  for (std::size_t pos = 0; pos < screen.size();) {
    if (screen[pos] == '\n') {
      rows.emplace_back();
      ++pos;
    } else {
      rows.back() += dos::DecodeUtf8(screen, pos).value_or(U'?');
    }
  }
  auto wide = [](const std::string& utf8) {
    std::u32string out;
    for (std::size_t pos = 0; pos < utf8.size();) out += dos::DecodeUtf8(utf8, pos).value_or(U'?');
    return out;
  };
  auto endsAt = [](const std::u32string& row, std::size_t at, const std::u32string& text) {
    return row.compare(at, text.size(), text) == 0 &&
           (at + text.size() == row.size() || row[at + text.size()] == U' ');
  };
  if (lines.empty()) return true;
  const std::u32string first = wide(lines[0]);
  for (std::size_t r = 0; r + lines.size() <= rows.size(); ++r) {
    for (std::size_t at = rows[r].find(first); at != std::u32string::npos;
         at = rows[r].find(first, at + 1)) {
      bool all = endsAt(rows[r], at, first);
      for (std::size_t i = 1; all && i < lines.size(); ++i)
        all = endsAt(rows[r + i], at, wide(lines[i]));
      if (all) return true;
    }
  }
  return false;
}

// The program, with memory that runs short when a test says so.
class TTestNewsApp : public brevium::TNewsApp {
 public:
  using TNewsApp::TNewsApp;
  bool LowMemory() const override { return SimulatedLowMemory; }
  bool SimulatedLowMemory = false;
};

class AppTest : public TempDirTest {
 protected:
  // The program's own drive variables, BREVIUM_DRIVE_X.
  AppTest() : TempDirTest(std::string(brevium::DriveVariablePrefix)) {}

  void SetUp() override {
    TempDirTest::SetUp();
    brevium::Config = brevium::DefaultConfig();
    // Process-wide editing state starts afresh, as in a new process.
    brevium::ResetEditState();
    Backend.Clock = &Time;
  }

  void TearDown() override {
    App.reset();
    TempDirTest::TearDown();
  }

  // Builds the application (after the test has set Config and files).
  brevium::TNewsApp& Start() {
    App = std::make_unique<TTestNewsApp>(Backend);
    return *App;
  }

  // Runs the main loop through the stages, then ends it.
  void Run(std::vector<std::function<void()>> stages) {
    if (!App) Start();
    Backend.Stages = std::move(stages);
    Backend.NextStage = 0;
    Backend.Ended = false;
    App->Run();
  }

  std::string Line(int y) const { return Backend.Line(y); }
  std::string Screen() const { return Backend.ScreenText(); }

  dos::FixedClock Time{dos::DosDateTime{2026, 12, 22, 9, 5, 3, 0}};
  dos::ScopedClock UseTime{Time};
  StagedBackend Backend{80, 25};
  std::unique_ptr<TTestNewsApp> App;
};

}  // namespace testutil
