#pragma once
// A headless application with a small menu and status line, for the
// tests of the framework core.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "clock.h"
#include "cp437.h"
#include "headless_backend.h"
#include "program.h"

namespace tv::coretest {

enum : std::uint16_t {
  cmAlpha = 100,
  cmBeta = 101,
  cmGamma = 102,
  cmDeep = 103,
  cmShortcut = 104,
  cmStatusOnly = 120,
  hcFirstMenu = 1,
  hcSecondMenu = 2,
  hcDeepItem = 7,
};

class TTestApp : public TApplication {
 public:
  explicit TTestApp(TBackend& backend) : TApplication(backend) { InitViews(); }

  std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds) override {
    TRect r = bounds;
    r.B.Y = r.A.Y + 1;
    return std::make_unique<TMenuBar>(
        r, TMenu{{
               TSubMenu("~F~irst", hcFirstMenu,
                        {TMenuItem("~A~lpha", cmAlpha), NewLine(),
                         TMenuItem("~B~eta", cmBeta, kbNoKey, hcNoContext, "F3"),
                         TSubMenu("~M~ore", hcNoContext,
                                  {TMenuItem("~D~eep", cmDeep, kbNoKey, hcDeepItem)})}),
               TSubMenu("~S~econd", hcSecondMenu,
                        {TMenuItem("~G~amma", cmGamma), TMenuItem("S~h~ortcut", cmShortcut, kbF3)}),
           }});
  }

  std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds) override {
    TRect r = bounds;
    r.A.Y = r.B.Y - 1;
    return std::make_unique<TStatusLine>(
        r, std::vector<TStatusDef>{{0,
                                    0xFFFF,
                                    {{"~F1~ Help", kbF1, cmHelp},
                                     {"~Alt-X~ Exit", kbAltX, cmQuit},
                                     {"~F10~ Menu", kbF10, cmMenu},
                                     {"~F9~ Other", kbF9, cmStatusOnly}}}});
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    Seen.push_back(event.What);
    if (event.What == evCommand) {
      Commands.push_back(event.Message.Command);
      ClearEvent(event);
    }
  }
  void Idle() override {
    ++Idles;
    if (const TView* top = TopView()) IdleHelpCtx.push_back(top->GetHelpCtx());
    TApplication::Idle();
  }
  void OutOfMemory() override { ++OutOfMemoryCalls; }
  bool LowMemory() const override { return SimulatedLowMemory; }
  void OnTerminate(long signal) override { TerminatedBy = signal; }

  std::vector<std::uint16_t> Seen;      // what of every event after handling
  std::vector<std::uint16_t> Commands;  // commands that reached the application
  int Idles = 0;
  std::vector<std::uint16_t> IdleHelpCtx;  // the help context at every idle pass
  int OutOfMemoryCalls = 0;
  bool SimulatedLowMemory = false;  // memory runs short while set
  long TerminatedBy = 0;
};

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : Clock({2024, 5, 17, 23, 59, 58, 0}), UseClock(Clock) { Backend.Clock = &Clock; }

  void Show() { App.FlushScreen(); }
  // Main-loop passes until the script is used up.
  void Drain() {
    while (!Backend.ScriptEmpty()) App.RunPass();
  }
  // Runs the main loop over the scripted events, then an Alt-X.
  void RunScript() {
    Backend.PushKey(kbAltX);
    App.Run();
  }
  // Cells x .. x+len-1 of a row as UTF-8.
  std::string Text(int x, int y, int len) const { return CellText(Backend.Screen(), x, y, len); }
  static std::string CellText(const TScreenBuffer& s, int x, int y, int len) {
    std::string out;
    for (int i = x; i < x + len && i < s.Width; ++i)
      dos::AppendUtf8(out, dos::Cp437ToUnicode(s.At(i, y).Ch));
    return out;
  }

  dos::FixedClock Clock;
  dos::ScopedClock UseClock;
  THeadlessBackend Backend{80, 25};
  TTestApp App{Backend};
};

}  // namespace tv::coretest
