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
#include "text_wrap.h"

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

// True when the screen shows `text` (CP437) as a message box wraps it,
// line under line.
inline bool ShowsBoxText(const std::string& screen, const std::string& text, int width = 35) {
  std::size_t from = 0;
  for (const tv::TWrappedLine& line : tv::WrapText(text, width)) {
    const std::string shown = dos::Cp437ToUtf8(line.Text);
    const auto at = screen.find(shown, from);
    if (at == std::string::npos) return false;
    from = at + shown.size();
  }
  return true;
}

class AppTest : public TempDirTest {
 protected:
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
    App = std::make_unique<brevium::TNewsApp>(Backend);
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
  std::unique_ptr<brevium::TNewsApp> App;
};

}  // namespace testutil
