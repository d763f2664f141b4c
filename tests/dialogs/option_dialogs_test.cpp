// The option dialogs from the menu commands: what each way of leaving them
// stores, the focus order, damaged settings, the Help button and the clock.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "app_harness.h"
#include "color_dialog.h"
#include "commands.h"
#include "news_commands.h"

namespace {

using namespace brevium;
using testutil::StagedBackend;

using Script = std::function<void(StagedBackend&)>;

// Queues the keys in order without a character code. A ' ' in the list is therefore passed as a
// key code, and the scripts use it to mark or toggle an entry.
void Keys(StagedBackend& b, std::initializer_list<std::uint16_t> keys) {
  for (std::uint16_t k : keys) b.PushKey(k);
}

// One option dialog: its command, where its close icon is on the screen, a
// change a user makes in it, and the settings that change should leave.
struct Kind {
  const char* Name;
  std::uint16_t Command;
  // In screen coordinates: the dialog's left edge plus 3, on its top row. The setup dialog starts
  // at (16,2), so its icon is at (19,2); a dialog that moves needs a new point.
  tv::TPoint CloseIcon;
  Script Change;
  // Must describe exactly what Change does when it starts from the default settings, because the
  // two results are compared byte by byte.
  std::function<void(TNewsConfig&)> Changed;
};

const Kind Kinds[] = {
    {"BorderColor",
     cmBorderColor,
     {23, 2},
     [](StagedBackend& b) {
       // Alt+C moves the focus from Save to the list. Twelve steps down from the default 1 give
       // 13, and moving alone marks the entry.
       b.PushKey(tv::kbAltC);
       for (int i = 0; i < 12; ++i) b.PushKey(tv::kbDown);  // Blue to Light Magenta
     },
     [](TNewsConfig& c) { c.BorderColor = 13; }},
    {"BbsStyle",
     cmNewsletterStyle,
     {13, 5},
     [](StagedBackend& b) {
       b.PushKey(tv::kbAltT);
       for (int i = 0; i < 6; ++i) b.PushKey(tv::kbDown);  // to the computer paper
     },
     [](TNewsConfig& c) { c.BbsStyle = 7; }},
    {"RipStyle",
     cmRipSetup,
     {23, 7},
     [](StagedBackend& b) {
       // The focus goes to the list, and two steps down take the default style 1 to 3.
       Keys(b, {tv::kbAltT, tv::kbDown, tv::kbDown});
     },
     [](TNewsConfig& c) { c.RipStyle = 3; }},
    {"Setup",
     cmSetup,
     {19, 2},
     [](StagedBackend& b) {
       Keys(b, {tv::kbAltT, ' ', tv::kbDown, tv::kbDown, ' '});  // append on, @CLS@ off
       b.PushKey(tv::kbAltO);
       // The typed path comes back in capitals and without its trailing backslash, which is why
       // OUT is expected below.
       b.PushText("out\\");
       b.PushKey(tv::kbAltF);
       // No key clears the field first: the typed text replaces "The Sysop" as a whole.
       b.PushText("Ed Mc");
     },
     [](TNewsConfig& c) {
       c.AppendNewsletter = 1;
       c.AddCls = 0;
       c.OutputPath.Set("OUT");
       c.FromName.Set("Ed Mc");
     }},
};

struct Ending {
  const char* Name;
  Script End;
  // True when leaving this way must copy the dialog's values into Config; otherwise the record has
  // to stay as it was.
  bool Stores;
};

// Ways out that are the same keys in the four dialogs. Enter counts as Save although the focus is
// on a list or an input line by then, because Save is the default button. The close icon is
// missing here because its place differs per dialog.
const Ending Endings[] = {
    {"AltS", [](StagedBackend& b) { b.PushKey(tv::kbAltS); }, true},
    {"Enter", [](StagedBackend& b) { b.PushKey(tv::kbEnter); }, true},
    {"AltD", [](StagedBackend& b) { b.PushKey(tv::kbAltD); }, false},
    {"Esc", [](StagedBackend& b) { b.PushKey(tv::kbEsc); }, false},
};

class OptionDialogTest : public testutil::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Config.RipEnabled = 1;
    // The directory that the setup scripts type as their output path.
    Dir("out");
  }
  // Opens the dialog, runs the script in it, and returns the settings after.
  TNewsConfig RunDialog(std::uint16_t command, const Script& script) {
    // Everything is queued in one step: the command comes first and opens the dialog, and the
    // events behind it are then read by that dialog. The script has to end with something that
    // closes it.
    Run({[&] {
      Backend.PushEvent(tv::TEvent::Command(command));
      script(Backend);
    }});
    return Config;
  }
  // Compares the whole record, with the bytes behind short strings. After "Ed Mc" the old "ysop"
  // is still in the name field, so an expected record must be made with Set on the same starting
  // record.
  static bool Same(const TNewsConfig& a, const TNewsConfig& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  }
};

TEST_F(OptionDialogTest, SaveStoresTheChangeAndTheOtherWaysOutStoreNothing) {
  const TNewsConfig before = [] {
    TNewsConfig c = DefaultConfig();
    c.RipEnabled = 1;
    return c;
  }();
  for (const Kind& kind : Kinds) {
    for (const Ending& ending : Endings) {
      SCOPED_TRACE(std::string(kind.Name) + " " + ending.Name);
      App.reset();
      // The runs share the global Config, so without this a change stored by AltS would be the
      // starting point of the next run.
      Config = before;
      const TNewsConfig after = RunDialog(kind.Command, [&](StagedBackend& b) {
        kind.Change(b);
        ending.End(b);
      });
      TNewsConfig expected = before;
      if (ending.Stores) kind.Changed(expected);
      EXPECT_TRUE(Same(after, expected));
    }
    // The click needs the position from Kind, so this way out is run after the others; it must
    // drop the change just as Esc does.
    SCOPED_TRACE(std::string(kind.Name) + " close icon");
    App.reset();
    Config = before;
    const TNewsConfig after = RunDialog(kind.Command, [&](StagedBackend& b) {
      kind.Change(b);
      b.PushClick(kind.CloseIcon);
    });
    EXPECT_TRUE(Same(after, before));
  }
}

// The file holds text that is no settings record, so any write by a dialog would show. Saving in a
// dialog reaches Config only.
TEST_F(OptionDialogTest, SavedChoicesStayInMemoryUntilTheSettingsAreSaved) {
  Put("BREVIUM.CFG", "old settings");
  for (const Kind& kind : Kinds) {
    SCOPED_TRACE(kind.Name);
    App.reset();
    RunDialog(kind.Command, [&](StagedBackend& b) {
      kind.Change(b);
      b.PushKey(tv::kbAltS);
    });
    EXPECT_EQ(Get("BREVIUM.CFG"), "old settings");
  }
  // Config is not reset between the dialogs, so the first one's colour must have outlived the
  // three saves after it.
  EXPECT_EQ(Config.BorderColor, 13);
  EXPECT_EQ(Config.BbsStyle, 7);
}

TEST_F(OptionDialogTest, EnterAtOnceStoresWhatWasThere) {
  for (const Kind& kind : Kinds) {
    SCOPED_TRACE(kind.Name);
    App.reset();
    Config = DefaultConfig();
    Config.RipEnabled = 1;
    // Two values that differ from the defaults, so that a dialog that stored defaults instead of
    // what it was given would be caught.
    Config.SysopNameColor = 12;
    Config.OutputPath.Set("OUT");
    const TNewsConfig before = Config;
    EXPECT_TRUE(
        Same(RunDialog(kind.Command, [](StagedBackend& b) { b.PushKey(tv::kbEnter); }), before));
  }
}

TEST_F(OptionDialogTest, EachColourCommandChangesOnlyItsField) {
  const std::pair<std::uint16_t, std::uint16_t TNewsConfig::*> commands[] = {
      {cmFromLabelColor, &TNewsConfig::FromLabelColor},
      {cmSysopNameColor, &TNewsConfig::SysopNameColor},
      {cmDateTimeColor, &TNewsConfig::DateTimeColor},
      {cmBorderColor, &TNewsConfig::BorderColor},
      {cmNewsletterColor, &TNewsConfig::NewsletterColor},
  };
  for (const auto& [command, field] : commands) {
    SCOPED_TRACE(command);
    App.reset();
    Config = DefaultConfig();
    TNewsConfig expected = Config;
    // 4 is Red and is the default of none of the five fields (7, 15, 11, 1, 3), so a command that
    // stores nothing cannot pass.
    expected.*field = 4;
    EXPECT_TRUE(Same(RunDialog(command,
                               [](StagedBackend& b) {
                                 // The dialog starts at (20,2) and Red is in its row 6, hence
                                 // screen row 8.
                                 b.PushClick({27, 8});  // "Red"
                                 b.PushKey(tv::kbAltS);
                               }),
                     expected));
  }
}

// Tab follows the order the controls were inserted in, starting after Save.
TEST_F(OptionDialogTest, TabOrderFollowsInsertion) {
  struct Case {
    const char* Name;
    std::uint16_t Command;
    // Hides the function Keys only inside this struct; the lambdas below are outside it and still
    // call the function.
    Script Keys;
    std::function<void(TNewsConfig&)> Stored;  // nullptr: nothing stored
  };
  const Case cases[] = {
      {"ColourTabIsTheList", cmBorderColor,
       [](StagedBackend& b) {
         Keys(b, {tv::kbTab, tv::kbDown, tv::kbEnter});
       },
       [](TNewsConfig& c) { c.BorderColor = 2; }},
      {"ColourTabTabIsDiscard", cmBorderColor,
       [](StagedBackend& b) {
         // The second Tab leaves the list for Discard. Enter then presses the focused button
         // instead of the default Save, so the step down to 2 is lost.
         Keys(b, {tv::kbTab, tv::kbDown, tv::kbTab, tv::kbEnter});
       },
       nullptr},
      {"ColourShiftTabIsHelpThenDiscard", cmBorderColor,
       [](StagedBackend& b) {
         // Backwards from Save comes Help and then Discard, so Enter first asks for help and only
         // the second one ends the dialog.
         b.PushKey(tv::kbShiftTab, 0, tv::kbShift);
         b.PushKey(tv::kbEnter);  // Help: the dialog stays
         b.PushKey(tv::kbShiftTab, 0, tv::kbShift);
         b.PushKey(tv::kbEnter);
       },
       nullptr},
      {"ColourPlainLetterOfTheLabel", cmBorderColor,
       [](StagedBackend& b) {
         // While a button has the focus, a plain c acts like Alt+C. Two steps down from 1 then
         // store 3.
         b.PushText("c");
         Keys(b, {tv::kbDown, tv::kbDown, tv::kbEnter});
       },
       [](TNewsConfig& c) { c.BorderColor = 3; }},
      {"BbsStyleTab", cmNewsletterStyle,
       [](StagedBackend& b) {
         Keys(b, {tv::kbTab, tv::kbDown, tv::kbEnter});
       },
       [](TNewsConfig& c) { c.BbsStyle = 2; }},
      {"SetupTabIsTheToggles", cmSetup,
       [](StagedBackend& b) {
         Keys(b, {tv::kbTab, ' ', tv::kbEnter});
       },
       [](TNewsConfig& c) { c.AppendNewsletter = 1; }},
      {"SetupTabTabIsThePath", cmSetup,
       [](StagedBackend& b) {
         Keys(b, {tv::kbTab, tv::kbTab});
         b.PushText("out");
         b.PushKey(tv::kbEnter);
       },
       [](TNewsConfig& c) { c.OutputPath.Set("OUT"); }},
      {"SetupThirdTabIsTheName", cmSetup,
       [](StagedBackend& b) {
         Keys(b, {tv::kbTab, tv::kbTab, tv::kbTab});
         b.PushText("Al");
         b.PushKey(tv::kbEnter);
       },
       [](TNewsConfig& c) { c.FromName.Set("Al"); }},
      {"SetupFourthTabIsDiscard", cmSetup,
       [](StagedBackend& b) {
         // The space turns a toggle on along the way, so there is a change for Discard to drop.
         Keys(b, {tv::kbTab, ' ', tv::kbTab, tv::kbTab, tv::kbTab, tv::kbEnter});
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    App.reset();
    Config = DefaultConfig();
    TNewsConfig expected = Config;
    if (c.Stored) c.Stored(expected);
    EXPECT_TRUE(Same(RunDialog(c.Command, c.Keys), expected));
  }
}

TEST_F(OptionDialogTest, ClicksMarkAndToggle) {
  // Colour dialog at screen (20,2): "Red" on row 8, the face of "Save" at
  // (45,8) to (53,8).
  Config = DefaultConfig();
  RunDialog(cmBorderColor, [](StagedBackend& b) {
    b.PushClick({27, 8});
    b.PushClick({47, 8});
  });
  EXPECT_EQ(Config.BorderColor, 4);
  // Setup dialog at screen (16,2): "Append Newsletter" on row 5, Save at (36,19).
  App.reset();
  RunDialog(cmSetup, [](StagedBackend& b) {
    b.PushClick({25, 5});
    // Row 7 is "Add @CLS@", which is on by default, so this click turns it off while the one
    // before turns "Append Newsletter" on.
    b.PushClick({25, 7});
    b.PushClick({36, 19});
  });
  EXPECT_EQ(Config.AppendNewsletter, 1);
  EXPECT_EQ(Config.AddCls, 0);
}

// Values a damaged settings file may hold: the dialog opens with nothing
// marked and Save stores the value back unchanged; a toggle byte that is not
// 1 shows off and is stored as 0.
TEST_F(OptionDialogTest, DamagedValuesComeBackUnlessReplaced) {
  struct Case {
    const char* Name;
    std::uint16_t Command;
    std::function<void(TNewsConfig&)> Damage;
    std::function<void(TNewsConfig&)> Stored;
  };
  const Case cases[] = {
      {"Colour0", cmBorderColor, [](TNewsConfig& c) { c.BorderColor = 0; }, nullptr},
      {"Colour16", cmBorderColor, [](TNewsConfig& c) { c.BorderColor = 16; }, nullptr},
      {"BbsStyle9", cmNewsletterStyle, [](TNewsConfig& c) { c.BbsStyle = 9; }, nullptr},
      {"RipStyle0", cmRipSetup, [](TNewsConfig& c) { c.RipStyle = 0; }, nullptr},
      {"Toggle2", cmSetup, [](TNewsConfig& c) { c.AddNoStop = 2; },
       [](TNewsConfig& c) { c.AddNoStop = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    App.reset();
    Config = DefaultConfig();
    Config.RipEnabled = 1;
    c.Damage(Config);
    // Taken after the damage, so a case with no Stored function expects the bad value itself to
    // come back.
    TNewsConfig expected = Config;
    if (c.Stored) c.Stored(expected);
    std::string screen;
    Run({[&] { Backend.PushEvent(tv::TEvent::Command(c.Command)); },
         [&] {
           // The picture has to be taken before Alt+S closes the dialog. The check for a bullet
           // says nothing about the setup dialog, which has check boxes, hence the separate search
           // for its empty box.
           screen = Screen();
           Backend.PushKey(tv::kbAltS);
         }});
    EXPECT_TRUE(Same(Config, expected));
    EXPECT_EQ(screen.find("(•)"), std::string::npos) << screen;
    if (c.Command == cmSetup) {
      EXPECT_NE(screen.find("[ ] Add @NOSTOP@"), std::string::npos) << screen;
    }
  }
  // Picking an entry replaces the damaged value.
  App.reset();
  Config.BorderColor = 0;
  // With nothing marked, Alt+C goes to the first entry and the space marks it, so 0 becomes 1.
  RunDialog(cmBorderColor, [](StagedBackend& b) { Keys(b, {tv::kbAltC, ' ', tv::kbAltS}); });
  EXPECT_EQ(Config.BorderColor, 1);
}

// F1 and the Help buttons ask for the dialog's own context: no control of
// a dialog has one.
TEST_F(OptionDialogTest, EachDialogCarriesItsHelpContext) {
  const std::pair<std::uint16_t, std::uint16_t> cases[] = {{cmFromLabelColor, hcColorDialog},
                                                           {cmNewsletterColor, hcColorDialog},
                                                           {cmNewsletterStyle, hcBbsStyleDialog},
                                                           {cmRipSetup, hcRipStyleDialog},
                                                           {cmSetup, hcSetupDialog}};
  for (const auto& c : cases) {
    const std::uint16_t command = c.first;
    const std::uint16_t context = c.second;
    SCOPED_TRACE(command);
    App.reset();
    std::vector<std::uint16_t> seen;
    Run({[&] { Backend.PushEvent(tv::TEvent::Command(command)); },
         [&] {
           // Asked once with the focus on Save and again after Tab; the same answer twice shows
           // that the focused control does not put a context of its own in front of the dialog's.
           seen.push_back(App->GetHelpCtx());
           Backend.PushKey(tv::kbTab);
         },
         [&] {
           seen.push_back(App->GetHelpCtx());
           Backend.PushKey(tv::kbEsc);
         }});
    EXPECT_EQ(seen, (std::vector<std::uint16_t>{context, context}));
  }
}

TEST_F(OptionDialogTest, ClockTicksWhileADialogIsOpen) {
  std::vector<std::string> shown;
  Run({[&] { Backend.PushEvent(tv::TEvent::Command(cmSetup)); },
       [&] {
         // The clock takes eight columns from column 71 of the top row. substr counts bytes, so
         // this holds only while the row has single-byte characters before it.
         shown.push_back(Line(0).substr(71, 8));
         // An empty wait gives the program its idle time while the dialog is open, and the next
         // step expects the clock to be one second on.
         Backend.PushTimeout();
       },
       [&] {
         shown.push_back(Line(0).substr(71, 8));
         EXPECT_NE(Screen().find("Brevium! Setup"), std::string::npos);
         Backend.PushKey(tv::kbEsc);
       }});
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "09:05:03");
  EXPECT_EQ(shown[1], "09:05:04");
}

// The Help buttons and the framework: a program that records the commands
// its event fetch hands out.
class TRecordingApp : public tv::TApplication {
 public:
  using tv::TApplication::TApplication;
  // Sees what the open dialog reads as well, because views fetch their events through the program.
  // The base call has to come first, as it fills in the event.
  void GetEvent(tv::TEvent& event) override {
    tv::TApplication::GetEvent(event);
    if (event.What == tv::evCommand) Commands.push_back(event.Message.Command);
  }
  std::vector<std::uint16_t> Commands;
};

// Help is pressed first, and the keys after it still move the mark from 1 to 2, which only works
// if the dialog is still open. Esc then leaves 1 in Config and Alt+S stores 2.
TEST(OptionDialogHelp, HelpButtonIssuesHelpAndTheDialogStays) {
  struct Case {
    std::uint16_t End;
    std::uint16_t Stored;
  };
  for (const Case c : {Case{tv::kbEsc, 1}, Case{tv::kbAltS, 2}}) {
    SCOPED_TRACE(c.End);
    Config = DefaultConfig();
    tv::THeadlessBackend backend;
    TRecordingApp app(backend);
    app.InitViews();
    backend.PushKey(tv::kbAltH);
    backend.PushKey(tv::kbAltC);
    backend.PushKey(tv::kbDown);
    backend.PushKey(c.End);
    ExecuteColorDialog(app, cwBorder);
    // Exactly two commands are expected, in this order: the one of the Help button and the one
    // that ends the dialog. Esc arrives as cmCancel and the Save button as cmOK.
    EXPECT_EQ(app.Commands, (std::vector<std::uint16_t>{
                                tv::cmHelp, c.End == tv::kbEsc ? tv::cmCancel : tv::cmOK}));
    EXPECT_EQ(Config.BorderColor, c.Stored);
    // Keys left over would mean that the dialog closed before it had read the whole script.
    EXPECT_TRUE(backend.ScriptEmpty());
  }
}

}  // namespace
