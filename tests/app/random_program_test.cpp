// The whole program under random input: keys, pastes, mouse events and
// resizes from a seed (printed; BREVIUM_RANDOM_SEED picks another, "time"
// a new one each run; the test's own stays fixed so CI is repeatable) through
// its menus, dialogs and the editor. It must survive every sequence
// without a sanitizer report, write only inside its drive, and still show
// its menu bar and status line at the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "clock.h"
#include "config.h"
#include "edit_state.h"
#include "headless_backend.h"
#include "news_app.h"
#include "path.h"
#include "temp_dir.h"

namespace {

constexpr int Events = 10000;

struct Tally {
  int Keys = 0, Texts = 0, Pastes = 0, Mice = 0, Resizes = 0, Idle = 0, Runs = 0;
};

// Scripts one random step whenever the program waits for input; after
// Events, the end: the usual size, a look at the screen, a termination.
class RandomBackend : public tv::THeadlessBackend {
 public:
  RandomBackend(unsigned seed) : tv::THeadlessBackend(80, 25), Random(seed) {}

  bool WaitEvent(tv::TEvent& event, int timeoutMs) override {
    if (ScriptEmpty()) {
      if (Made < Events) {
        ++Made;
        PushRandomStep();
      } else if (!Finished) {
        Finished = true;
        PushResize(80, 25);
        PushTimeout();
        PushSnapshot();
        PushTerminate(15);
      }
    }
    return tv::THeadlessBackend::WaitEvent(event, timeoutMs);
  }

  bool Done() const { return Finished; }
  Tally Count;

 private:
  int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(Random); }

  // The keys that move through the program, weighted towards the ones
  // that open and close its parts.
  std::uint16_t NamedKey() {
    static const std::uint16_t keys[] = {
        tv::kbAltN,    tv::kbAltO,      tv::kbAltU,      tv::kbAltI,     tv::kbAltN,
        tv::kbF1,      tv::kbF5,        tv::kbF10,       tv::kbEsc,      tv::kbEsc,
        tv::kbEnter,   tv::kbEnter,     tv::kbTab,       tv::kbShiftTab, tv::kbUp,
        tv::kbDown,    tv::kbLeft,      tv::kbRight,     tv::kbHome,     tv::kbEnd,
        tv::kbPgUp,    tv::kbPgDn,      tv::kbDel,       tv::kbBack,     tv::kbIns,
        tv::kbCtrlY,   tv::kbCtrlLeft,  tv::kbCtrlRight, tv::kbShiftIns, tv::kbShiftDel,
        tv::kbCtrlIns, tv::kbCtrlEnter, tv::kbAltF3,     tv::kbCtrlF5,
    };
    return keys[Pick(0, int(std::size(keys)) - 1)];
  }

  std::string RandomText(int length) {
    // Mostly the letters of the menus and the answers of the boxes.
    static const std::string letters = "cdnsofrbtyuCDNYxq ._\\:";
    std::string text;
    for (int i = 0; i < length; ++i) {
      const int kind = Pick(0, 9);
      if (kind < 6)
        text += letters[std::size_t(Pick(0, int(letters.size()) - 1))];
      else if (kind < 8)
        text += char(Pick(0x20, 0x7E));
      else
        text += char(Pick(0x80, 0xFF));
    }
    return text;
  }

  void PushRandomStep() {
    const int kind = Pick(0, 999) / 10;
    if (Pick(0, 999) < 3) {
      ++Count.Keys;
      PushKey(tv::kbAltX);  // rarely: each run may go deep
    } else if (kind < 45) {
      ++Count.Keys;
      PushKey(NamedKey());
    } else if (kind < 70) {
      ++Count.Texts;
      for (char c : RandomText(Pick(1, 4))) PushKey(std::uint8_t(c));
    } else if (kind < 75) {
      ++Count.Pastes;
      std::string text = RandomText(Pick(1, 300));
      for (std::size_t at = 0; at < text.size(); at += std::size_t(Pick(5, 90)))
        text.insert(at, "\r\n");
      PushPaste(text);
    } else if (kind < 93) {
      ++Count.Mice;
      const tv::TPoint where{Pick(-2, Width + 1), Pick(-2, Height + 1)};
      const std::uint8_t buttons = std::uint8_t(1 << Pick(0, 2));
      switch (Pick(0, 4)) {
        case 0: PushClick(where, buttons); break;
        case 1: PushMouse(tv::evMouseDown, where, buttons); break;
        case 2: PushMouse(tv::evMouseUp, where, 0); break;
        case 3: PushMouse(tv::evMouseMove, where, buttons, tv::meMouseMoved); break;
        default: {
          tv::TEvent e;
          e.What = tv::evMouseWheel;
          e.Mouse.Where = where;
          e.Mouse.Wheel = Pick(0, 1) ? tv::mwUp : tv::mwDown;
          PushEvent(e);
        }
      }
    } else if (kind < 97) {
      ++Count.Resizes;
      if (Pick(0, 3) == 0)
        PushResize(Pick(1, 30), Pick(1, 12));
      else
        PushResize(Pick(40, 160), Pick(10, 60));
    } else {
      ++Count.Idle;
      PushTimeout();
    }
  }

  std::mt19937 Random;
  int Made = 0;
  bool Finished = false;
};

// The program's own drive variables, BREVIUM_DRIVE_X.
class RandomProgram : public testutil::TempDirTest {
 public:
  RandomProgram() : TempDirTest(std::string(brevium::DriveVariablePrefix)) {}
};

std::vector<std::string> NamesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(RandomProgram, SurvivesRandomInputAndWritesOnlyInItsDrive) {
  const char* chosen = std::getenv("BREVIUM_RANDOM_SEED");
  unsigned seed = 20261224;
  if (chosen != nullptr)
    seed = std::string_view(chosen) == "time" ? unsigned(std::time(nullptr))
                                              : unsigned(std::strtoul(chosen, nullptr, 10));
  std::printf("random program seed %u (BREVIUM_RANDOM_SEED=%u replays it)\n", seed, seed);
  SCOPED_TRACE("seed " + std::to_string(seed));

  // Drive C: is a folder of the test's directory and the current one;
  // nothing may appear beside it. The DOS shell runs a program that does
  // nothing.
  Dir("drive");
  const std::string drive = At("drive");
  ASSERT_EQ(chdir(drive.c_str()), 0);
  setenv("BREVIUM_DRIVE_C", drive.c_str(), 1);
  ASSERT_EQ(dos::DriveRoot('C'), drive) << "the drive must hold every path the program can reach";
  setenv("COMSPEC", "/bin/true", 1);
  setenv("SHELL", "/bin/true", 1);
  struct Unset {
    ~Unset() {
      unsetenv("COMSPEC");
      unsetenv("SHELL");
    }
  } unsetLater;

  dos::FixedClock time{dos::DosDateTime{2026, 12, 22, 9, 5, 3, 0}};
  dos::ScopedClock useTime{time};
  RandomBackend backend(seed);
  backend.Clock = &time;
  brevium::Config = brevium::DefaultConfig();
  // Alt-X ends a run; the next one starts where it left off, as a sysop
  // starting the program again would.
  while (!backend.Done()) {
    brevium::ResetEditState();
    brevium::TNewsApp app(backend);
    app.Run();
    ++backend.Count.Runs;
  }
  ASSERT_EQ(backend.Snapshots.size(), 1u);
  const tv::TScreenBuffer& last = backend.Snapshots.back();
  const std::string menuBar = tv::THeadlessBackend::LineOf(last, 0);
  const std::string statusLine = tv::THeadlessBackend::LineOf(last, 24);
  EXPECT_NE(menuBar.find("Newsletter"), std::string::npos) << menuBar;
  EXPECT_NE(menuBar.find("Options"), std::string::npos) << menuBar;
  EXPECT_NE(menuBar.find("Utilities"), std::string::npos) << menuBar;
  EXPECT_NE(statusLine.find("F1 Help"), std::string::npos) << statusLine;
  EXPECT_EQ(NamesIn(Root), std::vector<std::string>{"drive"});

  const Tally& t = backend.Count;
  std::printf(
      "random program: %d steps: %d keys, %d typed runs, %d pastes, %d mouse events, %d resizes, "
      "%d idle; %d runs of the program; files left in the drive:",
      Events, t.Keys, t.Texts, t.Pastes, t.Mice, t.Resizes, t.Idle, t.Runs);
  for (const std::string& name : NamesIn(drive)) std::printf(" %s", name.c_str());
  std::printf("\n");
}

}  // namespace
