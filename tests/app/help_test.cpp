// Online help in the headless backend: F1 in each place opens the help
// window on that place's topic; references are followed; the error box
// for a missing file; HelpBusy; the mouse filter around it.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "fault.h"
#include "help_compiler.h"
#include "help_snapshots.h"
#include "news_commands.h"
#include "open_help.h"
#include "screen_snapshot.h"

namespace {

using namespace brevium;

// The number after '=' is what a place in the program asks for; the name serves references inside
// the file. {editor:Editor} shows "editor" and leads to the topic Editor, which may be defined
// further down. Lines starting with a blank keep it and stand as headings, while the long
// paragraph is wrapped to the window. The snapshots spell out these texts, so the two change
// together.
const char* const TestTopics =
    ".topic NewsletterMenu=1\n"
    " Newsletter menu\n"
    "\n"
    "Creates a newsletter in the {editor:Editor}; also see {options:OptionsMenu}.\n"
    ".topic OptionsMenu=2\n"
    " Options menu\n"
    ".topic Editor=4\n"
    " Newsletter editor\n"
    "\n"
    "Type the text, then F5. Back to the {menu:NewsletterMenu}.\n"
    ".topic ColorDialog=5\n"
    " Colour dialog\n"
    ".topic ChangeDirectory=9\n"
    " Change directory\n";

// One letter per attribute the help window and the views around it use.
const testutil::TColourLegend Legend = {
    {'F', 0x3F},  // help frame, active
    {'I', 0x3A},  // its icons
    {'S', 0x13},  // its scroll bars
    {'t', 0x30},  // help text
    {'r', 0x3E},  // a cross reference
    {'R', 0x1E},  // the selected cross reference; also the editor's text
    {'.', 0x71},  // desktop
    {'m', 0x70},  // menu bar, menu box, status line, dialog
    {'k', 0x74},  // their hot keys
    {'g', 0x78},  // greyed
    {'G', 0x20},  // selected menu item; a button
    {'K', 0x24},  // its hot key
    {'D', 0x2B},  // the default button
    {'O', 0x2F},  // the focused button
    {'h', 0x2E},  // a button's hot key
    {'M', 0x7F},  // dialog frame, active
    {'i', 0x7A},  // its icons
    {'B', 0x1F},  // edit window frame, active
    {'b', 0x1A},  // its icons
    {'s', 0x31},  // its scroll bars
    {'_', 0x08},  // shadow
};

// Runs the program on scripted steps: a step pushes keys or clicks, and the following step sees
// the screen they led to. Values are therefore captured inside the steps and mostly checked after
// Run, when the help window is gone again.
class HelpTest : public testutil::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // HelpBusy is a global that outlives the program object, so a test that failed with help open
    // would otherwise pass its state on to the next one.
    HelpBusy = false;
  }
  void PutHelpFile(const std::string& name = "BREVIUM.HLP") {
    // Compiled afresh from TestTopics, so the tests need no prepared file. A failed assertion
    // leaves just this helper; the test goes on and fails later for want of the file. A directory
    // within the name has to exist already.
    const hlpc::TCompileResult r = hlpc::CompileHelp(TestTopics);
    ASSERT_TRUE(r.Errors.empty());
    Put(name, r.Bytes);
  }
  // The program as built, with no installed copy to fall back on.
  TNewsApp& StartWithoutInstalledCopy() {
    // Cleared after Start, which sets up the program, and before Run, so a copy installed on the
    // machine cannot answer in place of the one under test.
    Start().InstalledHelp.clear();
    return *App;
  }
  void F1() { Backend.PushKey(tv::kbF1); }
  void Esc() { Backend.PushKey(tv::kbEsc, 27); }
  // Alt-N opens the newsletter menu, "c" picks the command that creates one, and Enter accepts the
  // line-length warning that comes before the editor.
  void OpenEditor() {
    Backend.PushKey(tv::kbAltN);
    Backend.PushText("c");
    Backend.PushKey(tv::kbEnter, 13);
  }
  // The error box's text, as the box wraps it.
  bool ShowsHelpFileError() const {
    return testutil::ShowsLines(
        Screen(), {"Brevium! was not able to open its", "help file: \"BREVIUM.HLP\""});
  }
  // Goes by the window's title, so it holds for whichever topic is open.
  bool HelpShown() const { return Screen().find("Brevium! Online Help") != std::string::npos; }

  // The whole screen now, characters and attributes.
  using Shot = tv::TScreenBuffer;
  // Returns a copy, which later drawing cannot change; that lets a picture taken in one step be
  // compared after Run.
  Shot Take() const { return Backend.Screen(); }
  // Compares the cells of the snapshot's area.
  static void ExpectShot(const Shot& shot, const testutil::Snapshot& expected) {
    // Cells outside the area are not compared, so the menu bar or status line can change without
    // breaking a snapshot. Legend turns the letters into attribute values.
    EXPECT_TRUE(testutil::RegionIs(shot, expected.Area, testutil::ShotOf(expected), Legend));
  }
};

TEST_F(HelpTest, F1OnTheBareDesktopShowsTheNoTopicText) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  Shot shown, after;
  bool busy = false;
  Run({[&] { F1(); },
       [&] {
         shown = Take();
         // Has to be read while the window is open, as the flag is down again after Esc.
         busy = HelpBusy;
         Esc();
       },
       [&] { after = Take(); }});
  ExpectShot(shown, testutil::HelpOnTheBareDesktop);
  EXPECT_TRUE(busy);
  EXPECT_FALSE(HelpBusy);
  // Row 3 is the top row of HelpWindowArea, where the title stood.
  EXPECT_EQ(testutil::RowText(after, 3).find("Online Help"), std::string::npos);
}

TEST_F(HelpTest, F1WithTheNewsletterPullDownOpenShowsItsTopic) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  Shot shown;
  Run({[&] {
         Backend.PushKey(tv::kbAltN);
         F1();
       },
       [&] {
         shown = Take();
         // The first Esc closes the help window, the second the menu beneath it.
         Esc();
         Esc();
       }});
  ExpectShot(shown, testutil::HelpOverTheNewsletterMenu);
}

TEST_F(HelpTest, F1InTheEditWindowThenTabAndEnterFollowAReference) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  Shot editor, followed;
  std::string typedAfter;
  Run({[&] {
         OpenEditor();
         Backend.PushText("Hi");
         F1();
       },
       [&] {
         editor = Take();
         Backend.PushKey(tv::kbTab);  // wraps round to the one reference
         Backend.PushKey(tv::kbEnter, 13);
       },
       [&] {
         followed = Take();
         // One Esc closes help even after a reference was followed; it does not step back to the
         // earlier topic, or the "!" would not reach the editor.
         Esc();
         Backend.PushText("!");  // the editor carries on
       },
       [&] {
         typedAfter = Line(2);
         // F5 ends the edit, and since text was typed a question follows, which "n" answers.
         Backend.PushKey(tv::kbF5);
         Backend.PushText("n");
       }});
  ExpectShot(editor, testutil::HelpOverTheEditor);
  ExpectShot(followed, testutil::HelpFollowedFromTheEditor);
  // rfind from position 0 asks whether the line starts with the text. The blank after "Hi!" shows
  // that none of the keys used in the help window ended up in the editor.
  EXPECT_EQ(typedAfter.rfind("║Hi! ", 0), 0u) << typedAfter;
}

TEST_F(HelpTest, F1AndTheHelpButtonInTheColourDialog) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  Shot shown;
  bool fromButton = false, dialogAfter = false;
  Run({[&] {
         Backend.PushKey(tv::kbAltO);
         Backend.PushText("nnb");  // Newsletter options, Normal setup, Border Color
       },
       [&] {
         Backend.PushKey(tv::kbAltC);  // the list has the focus: still the dialog's context
         F1();
       },
       [&] {
         shown = Take();
         Esc();
         Backend.PushKey(tv::kbTab);  // Discard
         Backend.PushKey(tv::kbTab);  // Help
         // Reaching Help by two Tabs depends on the order of the dialog's controls, with the list
         // focused first.
         Backend.PushKey(tv::kbEnter, 13);
       },
       [&] {
         fromButton = Screen().find("Colour dialog") != std::string::npos && HelpShown();
         Esc();
       },
       [&] {
         // Closing help must leave the dialog open, so both conditions are needed.
         dialogAfter = !HelpShown() && Screen().find("Border Color") != std::string::npos;
         Esc();
       }});
  ExpectShot(shown, testutil::HelpOverTheColourDialog);
  EXPECT_TRUE(fromButton);
  EXPECT_TRUE(dialogAfter);
  EXPECT_FALSE(HelpBusy);
}

TEST_F(HelpTest, TheEditorTopicFromTheWarningOnAndNoTopicAfterTheEdit) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  bool onWarning = false, afterEdit = false;
  Run({[&] {
         Backend.PushKey(tv::kbAltN);
         Backend.PushText("c");
         F1();  // on the line-length warning
       },
       [&] {
         onWarning = HelpShown() && Screen().find("Newsletter editor") != std::string::npos;
         Esc();
         Backend.PushKey(tv::kbEnter, 13);  // OK on the warning
         Backend.PushKey(tv::kbF5);         // nothing typed: closes at once
       },
       [&] { F1(); },
       [&] {
         afterEdit =
             Screen().find(" There is no help available for this item!") != std::string::npos;
         Esc();
       }});
  EXPECT_TRUE(onWarning);
  EXPECT_TRUE(afterEdit);
}

TEST_F(HelpTest, ChangeDirectoryShowsItsTopicInTheDialogAndAfterwards) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  bool fromF1 = false, fromButton = false;
  Shot after;
  auto showsTopic = [&] {
    return HelpShown() && Screen().find("Change directory") != std::string::npos;
  };
  Run({[&] {
         Backend.PushKey(tv::kbAltU);
         Backend.PushText("c");  // Change Directory
       },
       [&] { F1(); },
       [&] {
         fromF1 = showsTopic();
         Esc();
         Backend.PushKey(tv::kbAltH);  // the dialog's Help button
       },
       [&] {
         fromButton = showsTopic();
         Esc();
         Esc();  // the dialog, changing nothing
       },
       [&] { F1(); },  // the bare desktop keeps the context
       [&] {
         after = Take();
         Esc();
       }});
  EXPECT_TRUE(fromF1);
  EXPECT_TRUE(fromButton);
  // The topic still shows with no dialog open, where a fresh program would give the no-topic text.
  ExpectShot(after, testutil::HelpAfterChangeDirectory);
}

TEST_F(HelpTest, MissingHelpFileShowsTheErrorBox) {
  StartWithoutInstalledCopy();
  Shot box;
  bool busyInBox = false, helpAfterwards = false;
  Run({[&] { F1(); },
       [&] {
         box = Take();
         busyInBox = HelpBusy;
         Backend.PushKey(tv::kbEnter, 13);
       },
       [&] {
         EXPECT_FALSE(HelpBusy);
         EXPECT_EQ(Screen().find("Error"), std::string::npos);
         // The file is created while the program runs, so the second F1 succeeds only if the file
         // is looked for anew at each request and the earlier failure is not remembered.
         PutHelpFile();
         F1();
       },
       [&] {
         helpAfterwards = HelpShown();
         Esc();
       }});
  ExpectShot(box, testutil::HelpFileErrorBox);
  EXPECT_TRUE(busyInBox);
  EXPECT_TRUE(helpAfterwards);
  EXPECT_FALSE(HelpBusy);
}

TEST_F(HelpTest, UnreadableHelpFileShowsTheErrorBox) {
  Dir("brevium.hlp");  // a directory of that name
  StartWithoutInstalledCopy();
  bool box = false;
  Run({[&] { F1(); },
       [&] {
         box = ShowsHelpFileError();
         Backend.PushKey(tv::kbEnter, 13);
       }});
  EXPECT_TRUE(box);
  EXPECT_FALSE(HelpBusy);
}

// Open and read failures are each tried without and with an installed copy. With one, help opens
// from it and no box appears; without one, the box must show.
TEST_F(HelpTest, AReadErrorFallsBackToTheInstalledCopyElseTheErrorBox) {
  struct Case {
    dos::FileOp Op;
    bool Installed;
    bool ErrorBox;
  };
  for (const Case c :
       {Case{dos::FileOp::Open, false, true}, Case{dos::FileOp::Read, false, true},
        Case{dos::FileOp::Open, true, false}, Case{dos::FileOp::Read, true, false}}) {
    SCOPED_TRACE(int(c.Op) * 10 + c.Installed);
    // The program of the previous round goes before the next Start.
    App.reset();
    PutHelpFile();
    // The directory lasts through the rounds, so the third makes it and the fourth finds it there.
    if (c.Installed && !Exists("installed")) {
      Dir("installed");
      PutHelpFile("installed/BREVIUM.HLP");
    }
    // Without an installed copy the list still has an entry, but it names a path that does not
    // exist.
    Start().InstalledHelp = {c.Installed ? At("installed/BREVIUM.HLP") : At("none/BREVIUM.HLP")};
    // Lasts to the end of the round. The expected results need it to strike the current
    // directory's copy and spare the installed one, though both have the same file name.
    dos::ScopedFaults faults({{c.Op, "BREVIUM.HLP", 5, 0, -1}});
    bool box = false, help = false;
    Run({[&] { F1(); },
         [&] {
           box = ShowsHelpFileError();
           help = HelpShown();
           // Serves both outcomes: Enter closes the error box, while the no-topic window has no
           // reference for it to follow and is closed by Esc.
           Backend.PushKey(tv::kbEnter, 13);
           Esc();
         }});
    EXPECT_EQ(box, c.ErrorBox);
    EXPECT_EQ(help, !c.ErrorBox);
    EXPECT_FALSE(HelpBusy);
  }
}

TEST_F(HelpTest, AResizeKeepsTheHelpWindowOnTheScreenAndWrapsAgain) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  std::vector<std::string> seen;
  // Records "shown" or else the whole screen, so that a failed comparison prints what was really
  // there.
  auto look = [&] {
    const std::string screen = Screen();
    seen.push_back(screen.find("Online Help") != std::string::npos &&
                           screen.find("Creates a newsletter in the editor;") != std::string::npos
                       ? "shown"
                       : screen);
  };
  Run({[&] {
         Backend.PushKey(tv::kbAltN);
         F1();
       },
       [&] {
         look();
         Backend.PushResize(100, 30);
         Backend.PushTimeout();
       },
       [&] {
         look();
         // Smaller than the 50 by 18 window in both directions, so the window has to shrink.
         Backend.PushResize(40, 14);
         Backend.PushTimeout();
       },
       [&] {
         // 20 columns of text now: the paragraph is wrapped anew.
         const std::string screen = Screen();
         // At 20 columns the rows are "Creates a newsletter" (20) and "in the editor; also" (19).
         // The unbroken piece of 35 characters can no longer fit on one row, so finding it would
         // mean the old wrapping was still in use.
         seen.push_back(screen.find("in the editor; also") != std::string::npos &&
                                screen.find("Creates a newsletter in the editor;") ==
                                    std::string::npos
                            ? "rewrapped"
                            : screen);
         Esc();
         Esc();
       }});
  EXPECT_EQ(seen, (std::vector<std::string>{"shown", "shown", "rewrapped"}));
  EXPECT_FALSE(HelpBusy);
}

TEST_F(HelpTest, APipeOfThatNameIsNotWaitedOn) {
  // A plain open of a pipe for reading waits for a writer, and none ever comes here: a program
  // that waited would hang in this test instead of failing it.
  ASSERT_EQ(mkfifo(At("BREVIUM.HLP").c_str(), 0644), 0);
  StartWithoutInstalledCopy();
  bool box = false;
  Run({[&] { F1(); },
       [&] {
         box = ShowsHelpFileError();
         Backend.PushKey(tv::kbEnter, 13);
       }});
  EXPECT_TRUE(box);
}

TEST_F(HelpTest, F1InsideTheHelpWindowDoesNothing) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  std::string before, after;
  Run({[&] { F1(); },
       [&] {
         before = Screen();
         F1();
       },
       [&] {
         after = Screen();
         Esc();
       },
       [&] { EXPECT_FALSE(HelpShown()) << "a second help window was open"; }});
  EXPECT_EQ(after, before);
  EXPECT_FALSE(HelpBusy);
}

TEST_F(HelpTest, RightClickOnTheStatusLineOpensHelpElsewhereNothing) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  // Starts as true, the failing value, so the test cannot pass if the last step never runs.
  bool helpFromRightClick = false, menuFromRightClick = true;
  Run({[&] {
         // Row 24 is the status line and row 0, used below, the menu bar. The same button must
         // work on the first and leave the menu shut on the second.
         Backend.PushClick({3, 24}, tv::mbRightButton);
       },  // "F1 Help"
       [&] {
         helpFromRightClick = HelpShown();
         Esc();
       },
       [&] {
         Backend.PushClick({4, 0}, tv::mbRightButton);
       },  // "Newsletter"
       [&] { menuFromRightClick = Screen().find("Create a newsletter") != std::string::npos; }});
  EXPECT_TRUE(helpFromRightClick);
  EXPECT_FALSE(menuFromRightClick);
}

TEST_F(HelpTest, TheInstalledCopyServesWhereTheCurrentDirectoryHasNone) {
  Dir("installed");
  PutHelpFile("installed/BREVIUM.HLP");
  // The first entry does not exist, so the search has to go on to the second.
  Start().InstalledHelp = {At("missing/BREVIUM.HLP"), At("installed/BREVIUM.HLP")};
  bool shown = false;
  Run({[&] {
         Backend.PushKey(tv::kbAltN);
         F1();
       },
       [&] {
         shown = Screen().find("Creates a newsletter") != std::string::npos;
         Esc();
         Esc();
       }});
  EXPECT_TRUE(shown);
}

TEST_F(HelpTest, TheCurrentDirectoryCopyComesFirst) {
  Dir("installed");
  PutHelpFile("installed/BREVIUM.HLP");
  // Topic 1 again, under another name: the menu asks by number, so either file could answer and
  // the text tells which one did.
  Put("BREVIUM.HLP", hlpc::CompileHelp(".topic Here=1\nThe copy in this directory.\n").Bytes);
  Start().InstalledHelp = {At("installed/BREVIUM.HLP")};
  bool local = false;
  Run({[&] {
         Backend.PushKey(tv::kbAltN);
         F1();
       },
       [&] {
         local = Screen().find("The copy in this directory.") != std::string::npos;
         Esc();
         Esc();
       }});
  EXPECT_TRUE(local);
}

// A file that opens but holds no help counts as one without topics, so the error box stays away.
// The menu is opened first because a proper file would have a topic for it.
TEST_F(HelpTest, AFileThatIsNotAHelpFileShowsTheNoTopicText) {
  Put("BREVIUM.HLP", "Just some text, no help file at all.\r\n");
  StartWithoutInstalledCopy();
  bool noTopic = false;
  Run({[&] {
         Backend.PushKey(tv::kbAltN);
         F1();
       },
       [&] {
         noTopic = Screen().find(" There is no help available for this item!") != std::string::npos;
         Esc();
         Esc();
       }});
  EXPECT_TRUE(noTopic);
}

TEST_F(HelpTest, LowMemoryShowsTheMessageAndClearsHelpBusy) {
  PutHelpFile();
  StartWithoutInstalledCopy();
  // window starts at the failing value, like message.
  bool message = false, window = true;
  Run({[&] {
         App->SimulatedLowMemory = true;
         F1();
       },
       [&] {
         message = testutil::ShowsLines(Screen(), {"Not enough memory for this", "operation."});
         window = HelpShown();
         // Lifted before the box is closed, so the shortage affects just the one request.
         App->SimulatedLowMemory = false;
         Backend.PushKey(tv::kbEnter, 13);
       }});
  EXPECT_TRUE(message);
  EXPECT_FALSE(window);
  // The request ended without a window to close, so the flag has to be cleared on this path too.
  EXPECT_FALSE(HelpBusy);
}

}  // namespace
