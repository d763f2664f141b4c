// The utility commands in the whole application: deleting the newsletter
// files, the information box, the change-directory dialog with its tree and
// history, and the help context it leaves.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>

#include "app_harness.h"
#include "change_directory.h"
#include "fault.h"
#include "news_commands.h"
#include "path.h"
#include "screen_snapshot.h"

namespace {

using testutil::AppTest;
using testutil::RegionIs;
using testutil::TScreenShot;
using namespace brevium;

// One letter per attribute of the colour palette.
const testutil::TColourLegend Legend = {
    {'B', 0x71},  // desktop
    {'w', 0x70},  // menu bar, status line, dialog text, button shadows
    {'x', 0x78},  // greyed item
    {'r', 0x74},  // hot letters of the menu bar and status line
    {'g', 0x20},  // a button, the history arrow
    {'G', 0x2F},  // the focused button, selected input text, the focused list entry
    {'d', 0x2B},  // the default button
    {'y', 0x2E},  // a button's hot letter
    {'W', 0x7F},  // active dialog frame and background, a lit label
    {'a', 0x7A},  // close icon
    {'Y', 0x7E},  // a label's hot letter
    {'i', 0x1F},  // an input line, a history list
    {'j', 0x1A},  // the close icon of a history list
    {'h', 0x72},  // the sides of the history arrow
    {'c', 0x30},  // a list entry
    {'C', 0x3E},  // the list entry of the current directory
    {'t', 0x13},  // a dialog's scroll bar
    {'v', 0x31},  // the scroll bars of a history list
    {'s', 0x08},  // shadow
};

// Drives the whole application through a staged backend. A test hands Run a list of steps: one
// step queues input, and a later one reads the screen that input led to and queues more. A look at
// the screen must therefore stand in a later step than the keys that change it. What is to be
// compared after Run has returned is copied into locals of the test.
class UtilityTest : public AppTest {
 protected:
  // Root is read after the base class has done its own set-up. The final 1 lets setenv replace a
  // value already in the environment.
  void SetUp() override {
    AppTest::SetUp();
    // The scratch directory is drive D:, so that names on the screen are fixed.
    setenv("BREVIUM_DRIVE_D", Root.c_str(), 1);
  }
  // Returns a reference to the backend's current screen, not a snapshot. A test that compares
  // after Run must copy it inside the step, as "question = Shown()" does, or later drawing would
  // be compared instead.
  const tv::TScreenBuffer& Shown() const { return Backend.Screen(); }
  // Queues the command as an event of its own, so a test reaches a box without going through menu
  // keys.
  void Command(std::uint16_t command) { Backend.PushEvent(tv::TEvent::Command(command)); }
  // Supplies the character code that belongs to the key. Direct PushKey calls pass it by hand, as
  // 13 for Enter and 27 for Esc.
  void Key(std::uint16_t key) { Backend.PushKey(key, tv::CharCodeOf(key)); }
  // The delete item as the menu offers it: through Alt+N and its letter.
  void ChooseDelete() {
    // Meant for the bare desktop: while the change-directory dialog is open, the tests use the
    // same Alt+N to reach its directory line.
    Backend.PushKey(tv::kbAltN);
    Backend.PushText("d");
  }
  // The working directory belongs to the process, not to the application object. If getcwd fails
  // the result is empty, which makes a comparison with an expected path fail instead of reading an
  // unset buffer.
  std::string Cwd() const {
    char buffer[PATH_MAX];
    return getcwd(buffer, sizeof buffer) ? buffer : "";
  }
};

// Where the boxes and the dialog lie, each with its shadow: the cells the
// expected screens below the tests cover.
const tv::TRect MessageBoxArea{20, 8, 62, 18};       // columns 20-61, rows 8-17
// Right and bottom edges are exclusive: 10 to 72 gives 62 columns, 60 of box and 2 of shadow, and
// 4 to 21 gives 17 rows, 16 of box and 1 of shadow. The expected arrays must have just this size.
const tv::TRect InformationBoxArea{10, 4, 72, 21};   // columns 10-71, rows 4-20
// Here 48 columns and 18 rows of dialog, plus the shadow. The message box area lies wholly inside,
// 20 to 62 within 16 to 66 and 8 to 18 within 3 to 22, so one region can show an error box over
// the dialog.
const tv::TRect ChangeDirectoryArea{16, 3, 66, 22};  // columns 16-65, rows 3-21

// Expected screens (filled in below the tests).
extern const std::vector<std::string> ConfirmText, ConfirmColours, DeleteErrorText,
    DeleteErrorColours, InformationText, InformationColours, ChdirOpenText, ChdirOpenColours,
    ChdirDownText, ChdirDownColours, ChdirUpText, ChdirUpColours, InvalidText, InvalidColours,
    HistoryText, HistoryColours;

// Takes the path through the menu and checks the question cell by cell; the test after it covers
// the other answers and file combinations by text alone.
TEST_F(UtilityTest, DeleteAsksThenRemovesBothFilesAndGreysTheItem) {
  Put("NEWSLTR.BBS", "bbs");
  Put("NEWSLTR.RIP", "rip");
  tv::TScreenBuffer question;
  // Starts as true, the value the test rejects, so that a last step which never ran cannot pass
  // for a greyed item.
  bool enabledAfter = true;
  Run({[&] { ChooseDelete(); },
       [&] {
         // The copy comes before the answer is queued, because the answer takes the box off the
         // screen.
         question = Shown();
         Backend.PushText("y");
         Backend.PushTimeout();
       },
       [&] { enabledAfter = App->IsEnabled(cmDeleteNewsletter); }});
  EXPECT_TRUE(RegionIs(question, MessageBoxArea, TScreenShot{ConfirmText, ConfirmColours}, Legend));
  EXPECT_FALSE(Exists("NEWSLTR.BBS"));
  EXPECT_FALSE(Exists("NEWSLTR.RIP"));
  EXPECT_FALSE(enabledAfter);
}

// Each row gives the files present, the RIP setting, the answer and which files must remain. Yes
// removes whatever is there, even the RIP file while RIP is off, and the three ways of declining
// leave both files alone. The command is queued directly, so the question is expected even when
// neither file exists.
TEST_F(UtilityTest, DeleteAnswersAndFiles) {
  struct Case {
    const char* Name;
    bool Bbs, Rip;
    std::uint8_t RipEnabled;
    std::function<void(testutil::StagedBackend&)> Answer;
    bool BbsLeft, RipLeft;
  };
  // Hot letters answer the box without Alt. The backend comes in as a parameter, so this lambda
  // needs no capture of the fixture.
  auto yes = [](testutil::StagedBackend& b) { b.PushText("y"); };
  const std::vector<Case> cases = {
      {"both, Yes", true, true, 1, yes, false, false},
      {"only the RIP file, RIP off", false, true, 0, yes, false, false},
      {"only the BBS file", true, false, 0, yes, false, false},
      {"none", false, false, 0, yes, false, false},
      {"No", true, true, 1, [](auto& b) { b.PushText("n"); }, true, true},
      {"Esc", true, true, 1, [](auto& b) { b.PushKey(tv::kbEsc, 27); }, true, true},
      {"close icon", true, true, 1,
       [](auto& b) {
         // The box starts at column 20, row 8, and its close icon is the cell at offset 3 of the
         // top row: 20 + 3 = 23.
         b.PushClick({23, 8});
       },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The previous round's application goes before the files and the setting are replaced, so each
    // round begins with none and meets its own starting state.
    App.reset();
    // The result is ignored on purpose of the table: a file that an earlier round deleted, or
    // never made, is simply absent already.
    std::remove(At("NEWSLTR.BBS").c_str());
    std::remove(At("NEWSLTR.RIP").c_str());
    if (c.Bbs) Put("NEWSLTR.BBS", "bbs");
    if (c.Rip) Put("NEWSLTR.RIP", "rip");
    Config.RipEnabled = c.RipEnabled;
    std::string asked, after;
    Run({[&] { Command(cmDeleteNewsletter); },
         [&] {
           asked = Screen();
           c.Answer(Backend);
           Backend.PushTimeout();
         },
         [&] { after = Screen(); }});
    // The question must come up in each row, including the one without files. Afterwards neither
    // its title nor an error title may be left, so a missing file counts as nothing to delete and
    // not as a failure.
    EXPECT_NE(asked.find("Are you sure you want to Delete"), std::string::npos) << asked;
    EXPECT_EQ(after.find("Confirm"), std::string::npos) << after;
    EXPECT_EQ(after.find("Error"), std::string::npos) << after;
    EXPECT_EQ(Exists("NEWSLTR.BBS"), c.BbsLeft);
    EXPECT_EQ(Exists("NEWSLTR.RIP"), c.RipLeft);
  }
}

// The BBS file is tried first, and its failure ends the command: the RIP file stays although
// nothing protects it. Together with the next test this fixes both the order and the stop at the
// first error.
TEST_F(UtilityTest, AFileThatCannotBeDeletedIsToldAndTheOtherKept) {
  Put("NEWSLTR.BBS", "bbs");
  Put("NEWSLTR.RIP", "rip");
  // Has to come after Put, which writes the file.
  ReadOnly("NEWSLTR.BBS");
  tv::TScreenBuffer box;
  std::string after;
  Run({[&] { ChooseDelete(); }, [&] { Backend.PushText("y"); },
       [&] {
         box = Shown();
         // Enter presses the box's OK button; the last step then checks that the application still
         // draws a screen without it.
         Backend.PushKey(tv::kbEnter, 13);
         Backend.PushTimeout();
       },
       [&] { after = Screen(); }});
  EXPECT_TRUE(
      RegionIs(box, MessageBoxArea, TScreenShot{DeleteErrorText, DeleteErrorColours}, Legend));
  EXPECT_EQ(Get("NEWSLTR.BBS"), "bbs");
  EXPECT_EQ(Get("NEWSLTR.RIP"), "rip");
  // The program goes on, with the box gone.
  EXPECT_EQ(after.find("Error"), std::string::npos) << after;
}

// The counterpart of the test above: with the BBS file deletable, the error on the RIP file comes
// too late to bring the first one back. Deleting is thus no all-or-nothing operation.
TEST_F(UtilityTest, AFailureOnTheRipFileKeepsItAfterTheBbsFileWentAway) {
  Put("NEWSLTR.BBS", "bbs");
  Put("NEWSLTR.RIP", "rip");
  // Makes the deletion of this one file report error 150, a state that file permissions alone
  // would not produce. The object must live until Run has returned, since it holds the fault only
  // for its own scope.
  dos::ScopedFaults faults({dos::Fault{dos::FileOp::Delete, "NEWSLTR.RIP", 150}});
  std::string box;
  Run({[&] { Command(cmDeleteNewsletter); }, [&] { Backend.PushText("y"); },
       [&] {
         box = Screen();
         Backend.PushKey(tv::kbEnter, 13);
       }});
  // The text field is 35 columns wide. The first message line has exactly 35 characters and fits,
  // while "Disk is write-protected (error 150)." has 36, so its last word wraps and is expected as
  // a line of its own.
  EXPECT_TRUE(testutil::ShowsLines(
      box, {"Error deleting file D:\\NEWSLTR.RIP.", "Disk is write-protected (error", "150)."}))
      << box;
  EXPECT_FALSE(Exists("NEWSLTR.BBS"));
  EXPECT_EQ(Get("NEWSLTR.RIP"), "rip");
}

// Opens the box by its shortcut Alt+I, and not by the queued command, so the key binding is
// covered along with the picture.
TEST_F(UtilityTest, InformationBoxShowsTheProductLine) {
  tv::TScreenBuffer shown;
  Run({[&] { Backend.PushKey(tv::kbAltI); },
       [&] {
         shown = Shown();
         Backend.PushKey(tv::kbEnter, 13);
       }});
  EXPECT_TRUE(RegionIs(shown, InformationBoxArea, TScreenShot{InformationText, InformationColours},
                       Legend));
}

TEST_F(UtilityTest, InformationBoxClosesByEnterEscAndItsButton) {
  // The actions are only stored here. Each one queues its input when it is called, which must
  // happen while the box is open.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Enter", [&] { Backend.PushKey(tv::kbEnter, 13); }},
      {"Esc", [&] { Backend.PushKey(tv::kbEsc, 27); }},
      {"OK button",
       [&] {
         // The box starts at column 10, row 4, and the O of its OK button is at offset 27, row 13:
         // 10 + 27 = 37 and 4 + 13 = 17.
         Backend.PushClick({37, 17});
       }},
      {"Alt+K", [&] { Backend.PushKey(tv::kbAltK); }},
  };
  for (const auto& way : ways) {
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    const std::function<void()>& close = way.second;
    SCOPED_TRACE(way.first);
    App.reset();
    std::string open, after;
    Run({[&] { Command(cmInformation); },
         [&] {
           // The open screen is taken first, then the input that closes the box is queued.
           // Checking both screens keeps a box that never opened from passing as one that closed.
           open = Screen();
           close();
           Backend.PushTimeout();
         },
         [&] { after = Screen(); }});
    EXPECT_NE(open.find("Brevium! v3.90 -> v4"), std::string::npos) << open;
    EXPECT_EQ(after.find("Brevium! v3.90"), std::string::npos) << after;
  }
}

// Both commands run in one session under the same shortage, so the test also shows that the
// application still takes commands after the first box failed to appear.
TEST_F(UtilityTest, LowMemory) {
  // The information box is then not shown at all; the directory dialog
  // says why it is not.
  std::string info, chdir;
  // The flag is a member of the application, which has to exist before Run is given its steps.
  Start();
  App->SimulatedLowMemory = true;
  Run({[&] { Command(cmInformation); },
       [&] {
         info = Screen();
         // No key is needed in between: since no information box is open, the next command reaches
         // the application at once.
         Command(cmChangeDirectory);
       },
       [&] {
         // The message stands in place of the dialog, so its text must be there and the dialog's
         // title must not.
         chdir = Screen();
         Backend.PushKey(tv::kbEnter, 13);
       }});
  EXPECT_EQ(info.find("Brevium! v3.90"), std::string::npos) << info;
  EXPECT_EQ(info.find("Not enough memory"), std::string::npos) << info;
  EXPECT_NE(chdir.find("Not enough memory for this"), std::string::npos) << chdir;
  EXPECT_EQ(chdir.find("Change Directory"), std::string::npos) << chdir;
  // The desktop takes over the dialog's help context even when the dialog itself could not be
  // opened.
  EXPECT_EQ(App->DeskTop->HelpCtx, hcChangeDirectory);
}

// A tree on drive D:, the program started in D:\BBS.
class ChangeDirectoryTest : public UtilityTest {
 protected:
  void SetUp() override {
    UtilityTest::SetUp();
    for (const char* d : {"BBS", "BBS/NEWS", "BBS/OUT", "BBS/NEWS/ARCHIVE", "TOOLS"}) Dir(d);
    // The change holds for the whole process, and later comparisons with Cwd() rely on it. A
    // failed ASSERT in SetUp makes the framework skip the test body.
    ASSERT_EQ(chdir(At("BBS").c_str()), 0);
  }
  // The directory line of the open dialog, as shown.
  std::string Field() const {
    // Reads the screen and not the dialog's data, so it proves what the user sees. The dialog
    // starts at column 16, row 3, and the text at offset 4, row 3 of it: column 20, screen row 6.
    // Columns 20 to 44 give 25 characters, so a longer path would come out cut.
    std::string out;
    for (int x = 20; x < 45; ++x) out += char(Backend.Char(x, 6));
    // Cuts the padding blanks. In a blank line nothing is found, npos + 1 wraps to 0, and the
    // result is an empty string.
    return out.substr(0, out.find_last_not_of(' ') + 1);
  }
};

// Walks from D:\BBS down into NEWS and then up to D:\, with a full picture at each stop. The
// dialog moves both times, yet leaving it by Esc must end with the process where it started.
TEST_F(ChangeDirectoryTest, TreeGoesDownAndUpAndEscChangesNothing) {
  tv::TScreenBuffer open, down, up;
  std::uint16_t helpWhileOpen = 0;
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         open = Shown();
         // Must be read while the dialog is open; afterwards it would tell only about the desktop.
         helpWhileOpen = App->GetHelpCtx();
         // Tab goes from the directory line to the tree, where BBS, the current directory, is the
         // starting entry. Down then reaches NEWS, and Enter opens it.
         Key(tv::kbTab);
         Key(tv::kbDown);
         Key(tv::kbEnter);
       },
       [&] {
         down = Shown();
         // Home goes to the first entry, which is the drive's root D:\, so going up needs no entry
         // of its own for the parent.
         Key(tv::kbHome);
         Key(tv::kbEnter);
       },
       [&] {
         up = Shown();
         Key(tv::kbEsc);
       }});
  EXPECT_TRUE(
      RegionIs(open, ChangeDirectoryArea, TScreenShot{ChdirOpenText, ChdirOpenColours}, Legend));
  EXPECT_TRUE(
      RegionIs(down, ChangeDirectoryArea, TScreenShot{ChdirDownText, ChdirDownColours}, Legend));
  EXPECT_TRUE(RegionIs(up, ChangeDirectoryArea, TScreenShot{ChdirUpText, ChdirUpColours}, Legend));
  EXPECT_EQ(helpWhileOpen, hcChangeDirectory);
  EXPECT_EQ(Cwd(), At("BBS"));
}

// Revert is tried after a real move to NEWS, which the first field value proves; without that
// check, a tree that never moved would pass as well.
TEST_F(ChangeDirectoryTest, RevertGoesBackToWhereTheDialogOpened) {
  std::string moved, reverted;
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         Key(tv::kbTab);
         Key(tv::kbDown);
         Key(tv::kbEnter);
       },
       [&] {
         moved = Field();
         Backend.PushKey(tv::kbAltR);
       },
       [&] {
         reverted = Field();
         // The line alone could be reset while the tree still showed NEWS, so the children of BBS
         // are looked for too. These are EXPECTs because an ASSERT would leave the lambda on
         // failure, before Esc is queued.
         EXPECT_NE(Screen().find("├──NEWS"), std::string::npos) << Screen();
         EXPECT_NE(Screen().find("└──OUT"), std::string::npos) << Screen();
         Key(tv::kbEsc);
       }});
  EXPECT_EQ(moved, "D:\\BBS\\NEWS");
  EXPECT_EQ(reverted, "D:\\BBS");
  EXPECT_EQ(Cwd(), At("BBS"));
}

// The picture covers the dialog's whole area, with the error box lying over it, and so also shows
// that the refused name stays in the directory line.
TEST_F(ChangeDirectoryTest, InvalidDirectoryIsToldAndTheDialogStays) {
  tv::TScreenBuffer box;
  std::string afterBox;
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         // The line's text is selected when the dialog opens, so typing replaces D:\BBS instead of
         // adding to it.
         Backend.PushText("D:\\NOWHERE");
         Key(tv::kbEnter);
       },
       [&] {
         box = Shown();
         // This Enter belongs to the error box. The dialog below must still be there in the next
         // step, and only Esc closes it.
         Key(tv::kbEnter);
         Backend.PushTimeout();
       },
       [&] {
         afterBox = Screen();
         Key(tv::kbEsc);
       }});
  EXPECT_TRUE(RegionIs(box, ChangeDirectoryArea, TScreenShot{InvalidText, InvalidColours}, Legend));
  EXPECT_NE(afterBox.find("Change Directory"), std::string::npos) << afterBox;
  EXPECT_EQ(afterBox.find("Invalid directory."), std::string::npos) << afterBox;
  EXPECT_EQ(Cwd(), At("BBS"));
}

// Only where OK went is kept: a refused name, left by OK, by Chdir or by
// Tab, never enters the list.
TEST_F(ChangeDirectoryTest, TheHistoryKeepsOnlyAcceptedDirectories) {
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         Backend.PushText("D:\\NOWHERE");
         Key(tv::kbEnter);
       },
       [&] {
         Key(tv::kbEnter);  // the "Invalid directory." box
         // Chdir is asked to go to the same refused name that is still in the line, which brings
         // up the error box a second time.
         Backend.PushKey(tv::kbAltC);
       },
       [&] {
         Key(tv::kbEnter);  // the box again
         // Alt+N returns to the directory line, and what is typed next replaces its text. That
         // holds for D:\MISSING after D:\NOWHERE, and again for D:\TOOLS after the Tab.
         Backend.PushKey(tv::kbAltN);
         Backend.PushText("D:\\MISSING");
         Key(tv::kbTab);
         Backend.PushKey(tv::kbAltN);
         Backend.PushText("D:\\TOOLS");
         Key(tv::kbEnter);
       }});
  EXPECT_EQ(Cwd(), At("TOOLS"));
  // Compares the whole list, so a refused name anywhere in it, or a second entry for D:\TOOLS,
  // would fail the test.
  EXPECT_EQ(App->History.Entries(ChangeDirectoryHistory), std::vector<std::string>{"D:\\TOOLS"});
}

// Covers both buttons, typed relative names, a drive and the tree. Each way must end in the same
// message, with the working directory unchanged.
TEST_F(ChangeDirectoryTest, EveryWayToAnInvalidDirectoryIsRefused) {
  struct Case {
    const char* Name;
    std::function<void()> Keys;
  };
  const std::vector<Case> cases = {
      {"Chdir on a typed missing path",
       [&] {
         Backend.PushText("MISSING");
         Backend.PushKey(tv::kbAltC);
       }},
      {"a file typed as directory",
       [&] {
         // Relative names are taken from D:\BBS, so the file is put there. It exists, and must be
         // refused for not being a directory.
         Put("BBS/FILE.TXT", "x");
         Backend.PushText("FILE.TXT");
         Key(tv::kbEnter);
       }},
      {"an unmapped drive",
       [&] {
         Backend.PushText("Q:\\");
         Key(tv::kbEnter);
       }},
      {"a directory that may not be entered, from the tree",
       [&] {
         // End goes to the last tree entry. The subdirectories of BBS appear as NEWS, OUT,
         // ZLOCKED, so that is the one which cannot be entered.
         Key(tv::kbTab);
         Key(tv::kbEnd);
         Key(tv::kbEnter);
       }},
  };
  // Made once, before the loop, as a real directory. Only changing to it is made to fail, which is
  // why the tree can list it in each round.
  Dir("BBS/ZLOCKED");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    App.reset();
    // Declared inside the loop and before Run, so the fault is in force for the whole round and is
    // set up afresh for the next.
    dos::ScopedFaults faults({dos::Fault{dos::FileOp::ChangeDir, "ZLOCKED", 5, 0, -1}});
    std::string box, tree;
    Run({[&] { Command(cmChangeDirectory); },
         [&] {
           tree = Screen();
           c.Keys();
         },
         [&] {
           box = Screen();
           // The first key closes the error box and the second the dialog. Both can be queued in
           // one step because no screen between them is needed.
           Key(tv::kbEnter);
           Key(tv::kbEsc);
         }});
    EXPECT_NE(tree.find("└──ZLOCKED"), std::string::npos) << tree;  // shown all the same
    EXPECT_NE(box.find("Invalid directory."), std::string::npos) << box;
    // Also guards the next round: the working directory outlives the application object, and the
    // relative names of the later rows count from D:\BBS.
    EXPECT_EQ(Cwd(), At("BBS"));
  }
}

// Leaves the dialog by OK, and then proves the change by its effect: the settings file is written
// into the new directory and not into the one the program started in.
TEST_F(ChangeDirectoryTest, OkChangesTheDirectoryAndTheSettingsAreSavedThere) {
  std::uint16_t helpAfter = 0;
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         // Lower case and a closing backslash must still lead to the directory TOOLS, whose name
         // on the host is in capitals.
         Backend.PushText("d:\\tools\\");
         Key(tv::kbEnter);
         Backend.PushTimeout();
       },
       [&] {
         EXPECT_EQ(Screen().find("Change Directory"), std::string::npos) << Screen();
         // Read after the dialog has closed and before Alt+O opens a menu, so the value is the one
         // for the bare desktop.
         helpAfter = App->GetHelpCtx();
         Backend.PushKey(tv::kbAltO);
         Backend.PushText("s");
         Backend.PushTimeout();
       }});
  EXPECT_EQ(Cwd(), At("TOOLS"));
  // Only the place and the size are checked here, not the contents.
  EXPECT_EQ(Get("TOOLS/BREVIUM.CFG").size(), 182u);
  EXPECT_FALSE(Exists("BBS/BREVIUM.CFG"));
  // F1 on the bare desktop now shows the command's topic.
  EXPECT_EQ(helpAfter, hcChangeDirectory);
  EXPECT_EQ(App->DeskTop->HelpCtx, hcChangeDirectory);
}

TEST_F(ChangeDirectoryTest, OkTakesRelativeNamesFromTheDirectoryShown) {
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         // Up to D:\ in the tree, then a name below it typed.
         Key(tv::kbTab);
         Key(tv::kbHome);
         Key(tv::kbEnter);
       },
       [&] {
         Backend.PushKey(tv::kbAltN);
         // There is no D:\BBS\TOOLS, so the name is valid only if it is taken from D:\, the
         // directory now shown, and not from D:\BBS, where the dialog was opened.
         Backend.PushText("TOOLS");
         Key(tv::kbEnter);
       }});
  EXPECT_EQ(Cwd(), At("TOOLS"));
}

// The dialog starts at column 16, row 3. The O of OUT is at offset 9, row 9 of it, which gives
// column 25, row 12. The directory shown changes at once, while Esc still leaves the process in
// D:\BBS.
TEST_F(ChangeDirectoryTest, DoubleClickOnATreeEntryChangesToIt) {
  std::string field;
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         // "└──OUT" on the tree's fourth row, screen row 12.
         Backend.PushMouse(tv::evMouseDown, {25, 12});
         Backend.PushMouse(tv::evMouseUp, {25, 12}, 0);
         // A double click arrives as a full click followed by a second press that carries the
         // double-click flag, so the plain press and release must come first.
         Backend.PushMouse(tv::evMouseDown, {25, 12}, tv::mbLeftButton, tv::meDoubleClick);
         Backend.PushMouse(tv::evMouseUp, {25, 12}, 0);
       },
       [&] {
         field = Field();
         Key(tv::kbEsc);
       }});
  EXPECT_EQ(field, "D:\\BBS\\OUT");
  EXPECT_EQ(Cwd(), At("BBS"));
}

// Opens the dialog three times in one run, because the list belongs to the running application.
// The first two openings fill it through OK, and the third one shows it and picks from it.
TEST_F(ChangeDirectoryTest, HistoryListsTheDirectoriesOfTheRunNewestFirst) {
  tv::TScreenBuffer list;
  Run({[&] { Command(cmChangeDirectory); },
       [&] {
         Backend.PushText("D:\\TOOLS");
         Key(tv::kbEnter);
         // Queued behind Enter, so the dialog closes with OK before the next one opens.
         Command(cmChangeDirectory);
       },
       [&] {
         Backend.PushText("D:\\BBS\\OUT");
         Key(tv::kbEnter);
         Command(cmChangeDirectory);
       },
       [&] { Key(tv::kbDown); },
       [&] {
         // Down in the directory line has opened the list with the newest entry, D:\BBS\OUT,
         // focused. One more Down reaches D:\TOOLS.
         list = Shown();
         // The older entry goes into the line, and OK goes there.
         Key(tv::kbDown);
         Key(tv::kbEnter);
       },
       [&] {
         // Choosing an entry only fills the line. It takes the second Enter, on the dialog's OK,
         // to change the directory.
         EXPECT_EQ(Field(), "D:\\TOOLS");
         Key(tv::kbEnter);
       }});
  EXPECT_TRUE(
      RegionIs(list, ChangeDirectoryArea, TScreenShot{HistoryText, HistoryColours}, Legend));
  EXPECT_EQ(Cwd(), At("TOOLS"));
}

// The screens as the sysop sees them; the colour rows in the letters of Legend.
// clang-format off
const std::vector<std::string> ConfirmText = {
    "╔═[■]══════════ Confirm ═══════════════╗▒▒",
    "║                                      ║▒▒",
    "║  Are you sure you want to Delete     ║▒▒",
    "║  the newsletter file(s)?             ║▒▒",
    "║                                      ║▒▒",
    "║                                      ║▒▒",
    "║           Yes   ▄     No    ▄        ║▒▒",
    "║         ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀        ║▒▒",
    "╚══════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

// The shadow lies two columns to the right and one row down, so the last two cells of the top row
// and the first two of the bottom row are still desktop, B. The text rows show the same character
// for both, and only the colours tell them apart. Yes has the focus, G, and No is a plain button,
// g.
const std::vector<std::string> ConfirmColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWWWWWWWGGGyGGGGGwWWgggygggggwWWWWWWWWWss",
    "WWWWWWWWWwwwwwwwwwwWWwwwwwwwwwwWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssss",
};

// The file is named by its path on drive D:, which is the same wherever the scratch directory
// lies. The second line gives the reason in words along with its number, 5.
const std::vector<std::string> DeleteErrorText = {
    "╔═[■]═══════════ Error ════════════════╗▒▒",
    "║                                      ║▒▒",
    "║  Error deleting file D:\\NEWSLTR.BBS. ║▒▒",
    "║  File access denied (error 5).       ║▒▒",
    "║                                      ║▒▒",
    "║                                      ║▒▒",
    "║                 OK    ▄              ║▒▒",
    "║               ▀▀▀▀▀▀▀▀▀              ║▒▒",
    "╚══════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

// The single button has the focus, so Enter closes the box. The y stands on the K, its hot letter.
const std::vector<std::string> DeleteErrorColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWss",
    "WWWWWWWWWWWWWWWGGGGyGGGGwWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWwwwwwwwwwwWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssss",
};

// The product line is centred: 20 characters in the 58 columns between the frame lines leave 19
// blanks on either side.
const std::vector<std::string> InformationText = {
    "╔═[■]══════════════════ Information ═══════════════════════╗▒▒",
    "║                                                          ║▒▒",
    "║                   Brevium! v3.90 -> v4                   ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                                                          ║▒▒",
    "║                          OK    ▄                         ║▒▒",
    "║                        ▀▀▀▀▀▀▀▀▀                         ║▒▒",
    "╚══════════════════════════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

// The w block is the text field, 58 columns by 11 rows, far larger than its one line of text. It
// is seen only here, since its blanks look like the dialog's own in the text rows.
const std::vector<std::string> InformationColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWGGGGyGGGGwWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
};

// The tree lists the path from the root to the current directory and then that directory's
// children. TOOLS, a sibling of BBS, is missing for that reason, and so is ARCHIVE, which lies
// below NEWS. The BBS branch has a stem, "┬", because its children follow.
const std::vector<std::string> ChdirOpenText = {
    "╔═[■]══════════ Change Directory ══════════════╗▒▒",
    "║                                              ║▒▒",
    "║  Directory name                              ║▒▒",
    "║   D:\\BBS                    ▐↓▌              ║▒▒",
    "║                                              ║▒▒",
    "║  Directory tree                              ║▒▒",
    "║   D:\\                         ▲     OK    ▄  ║▒▒",
    "║   └─┬BBS                      ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║     ├──NEWS                   ▒              ║▒▒",
    "║     └──OUT                    ■    Chdir  ▄  ║▒▒",
    "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ▒              ║▒▒",
    "║                               ▒   Revert  ▄  ║▒▒",
    "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ▒              ║▒▒",
    "║                               ▼    Help   ▄  ║▒▒",
    "║                                   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "╚══════════════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

// The focus is on the directory line: its six characters are selected, G, and OK is the default
// button, d. In the tree C marks BBS as the current directory. BBS is entry 1 of 0 to 3, so the
// scroll mark is 1/3 of the way down its eight-cell track: 7 / 3, rounded to 2 cells below the
// top.
const std::vector<std::string> ChdirOpenColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWiGGGGGGiiiiiiiiiiiiiiiiiiiihghWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWwwwwwwwwwwwYwwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWddddyddddwWWWss",
    "WWWCCCCCCCCCCCCCCCCCCCCCCCCCCCCCtWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWggyggggggwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWgygggggggwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWggyggggggwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssssssssssss",
};

// NEWS is now the end of the path, so its sibling OUT has gone and its child ARCHIVE is shown.
// Each level below BBS is set two columns further in. The scroll mark for entry 2 of 0 to 3 is 14
// / 3, rounded to 5 cells below the top of the track.
const std::vector<std::string> ChdirDownText = {
    "╔═[■]══════════ Change Directory ══════════════╗▒▒",
    "║                                              ║▒▒",
    "║  Directory name                              ║▒▒",
    "║   D:\\BBS\\NEWS               ▐↓▌              ║▒▒",
    "║                                              ║▒▒",
    "║  Directory tree                              ║▒▒",
    "║   D:\\                         ▲     OK    ▄  ║▒▒",
    "║   └─┬BBS                      ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║     └─┬NEWS                   ▒              ║▒▒",
    "║       └──ARCHIVE              ▒    Chdir  ▄  ║▒▒",
    "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ▒              ║▒▒",
    "║                               ■   Revert  ▄  ║▒▒",
    "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ▒              ║▒▒",
    "║                               ▼    Help   ▄  ║▒▒",
    "║                                   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "╚══════════════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

// With the focus in the tree, Chdir has become the default button, d, and OK a plain one. That is
// why Enter on an entry moves the dialog there instead of closing it. NEWS is both current and
// focused, and the focus colour G wins over C.
const std::vector<std::string> ChdirDownColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWwwwwwwwwwwwYwwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWiiiiiiiiiiiiiiiiiiiiiiiiiiihghWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWggggyggggwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWGGGGGGGGGGGGGGGGGGGGGGGGGGGGGtWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWddyddddddwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWgygggggggwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWggyggggggwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssssssssssss",
};

const std::vector<std::string> ChdirUpText = {
    "╔═[■]══════════ Change Directory ══════════════╗▒▒",
    "║                                              ║▒▒",
    "║  Directory name                              ║▒▒",
    "║   D:\\                       ▐↓▌              ║▒▒",
    "║                                              ║▒▒",
    "║  Directory tree                              ║▒▒",
    "║   D:\\                         ▲     OK    ▄  ║▒▒",
    "║   ├──BBS                      ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║   └──TOOLS                    ▒              ║▒▒",
    "║                               ▒    Chdir  ▄  ║▒▒",
    "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ■              ║▒▒",
    "║                               ▒   Revert  ▄  ║▒▒",
    "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ▒              ║▒▒",
    "║                               ▼    Help   ▄  ║▒▒",
    "║                                   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "╚══════════════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

const std::vector<std::string> ChdirUpColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWwwwwwwwwwwwYwwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWiiiiiiiiiiiiiiiiiiiiiiiiiiihghWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWYWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWCCCCCCCCCCCCCCCCCCCCCCCCCCCCCtWWggggyggggwWWWss",
    "WWWGGGGGGGGGGGGGGGGGGGGGGGGGGGGGtWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWddyddddddwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWgygggggggwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWggyggggggwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssssssssssss",
};

// The error box starts at offset 4, row 5 of the dialog and hides most of the tree. What shows to
// its right, such as the "▄" and "▀" of the buttons, is the dialog below.
const std::vector<std::string> InvalidText = {
    "╔═[■]══════════ Change Directory ══════════════╗▒▒",
    "║                                              ║▒▒",
    "║  Directory name                              ║▒▒",
    "║   D:\\NOWHERE                ▐↓▌              ║▒▒",
    "║                                              ║▒▒",
    "║  D╔═[■]═══════════ Error ════════════════╗   ║▒▒",
    "║   ║                                      ║▄  ║▒▒",
    "║   ║  Invalid directory.                  ║▀  ║▒▒",
    "║   ║                                      ║   ║▒▒",
    "║   ║                                      ║▄  ║▒▒",
    "║   ║                                      ║▀  ║▒▒",
    "║   ║                 OK    ▄              ║   ║▒▒",
    "║   ║               ▀▀▀▀▀▀▀▀▀              ║▄  ║▒▒",
    "║   ╚══════════════════════════════════════╝▀  ║▒▒",
    "║                               ▒              ║▒▒",
    "║                               ▼    Help   ▄  ║▒▒",
    "║                                   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "╚══════════════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

// A shadow changes the colour of a cell and keeps its character: the button edges to the right of
// the box are s here, yet still readable in the text rows. Along the bottom the shadow starts two
// columns in from the box. In the strip left of the box, C still marks BBS, so the refused name
// has not moved the tree.
const std::vector<std::string> InvalidColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWwwwwwwwwwwwYwwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWiiiiiiiiiiiiiiiiiiiiiiiiiiihghWWWWWWWWWWWWWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWwwWWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWWcWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWssWWss",
    "WWWCWWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWssWWss",
    "WWWcWWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWssWWss",
    "WWWcWWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWssWWss",
    "WWWcWWWwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwWWssWWss",
    "WWWcWWWWWWWWWWWWWWWGGGGyGGGGwWWWWWWWWWWWWWWWssWWss",
    "WWWcWWWWWWWWWWWWWWWwwwwwwwwwwWWWWWWWWWWWWWWWssWWss",
    "WWWcWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWssWWss",
    "WWWcccssssssssssssssssssssssssssssssssssssssssWWss",
    "WWWccccccccccccccccccccccccccccctWWggyggggggwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssssssssssss",
};

// The list lies over the directory line and the upper part of the tree. The process is in
// D:\BBS\OUT by now, so the hidden tree has the entries D:\, BBS and OUT. The last of them is
// current, and the tree's scroll mark is therefore at the very end of its track.
const std::vector<std::string> HistoryText = {
    "╔═[■]══════════ Change Directory ══════════════╗▒▒",
    "║                                              ║▒▒",
    "║ ╔═[■]═════════════════════════╗              ║▒▒",
    "║ ║ D:\\BBS\\OUT                 ▲║              ║▒▒",
    "║ ║ D:\\TOOLS                   ■║              ║▒▒",
    "║ ║                            ▒║              ║▒▒",
    "║ ║                            ▒║     OK    ▄  ║▒▒",
    "║ ║                            ▒║   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║ ║                            ▒║              ║▒▒",
    "║ ║                            ▼║    Chdir  ▄  ║▒▒",
    "║ ╚═◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►═╝   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ▒              ║▒▒",
    "║                               ▒   Revert  ▄  ║▒▒",
    "║                               ▒   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "║                               ■              ║▒▒",
    "║                               ▼    Help   ▄  ║▒▒",
    "║                                   ▀▀▀▀▀▀▀▀▀  ║▒▒",
    "╚══════════════════════════════════════════════╝▒▒",
    "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
};

// G marks the newest entry as focused when the list opens. The list has no shadow: the cells next
// to it keep the dialog's own colours. OK is still the default button, since the list was opened
// from the directory line and not from the tree.
const std::vector<std::string> HistoryColours = {
    "WWWaWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWBB",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "WWiiijiiiiiiiiiiiiiiiiiiiiiiiiiiiWWWWWWWWWWWWWWWss",
    "WWiGGGGGGGGGGGGGGGGGGGGGGGGGGGGviWWWWWWWWWWWWWWWss",
    "WWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiviWWWWWWWWWWWWWWWss",
    "WWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiviWWWWWWWWWWWWWWWss",
    "WWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiviWWddddyddddwWWWss",
    "WWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiviWWwwwwwwwwwwWWWss",
    "WWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiviWWWWWWWWWWWWWWWss",
    "WWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiviWWggyggggggwWWWss",
    "WWiivvvvvvvvvvvvvvvvvvvvvvvvvvviiWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWgygggggggwWWWss",
    "WWWccccccccccccccccccccccccccccctWWwwwwwwwwwwWWWss",
    "WWWccccccccccccccccccccccccccccctWWWWWWWWWWWWWWWss",
    "WWWccccccccccccccccccccccccccccctWWggyggggggwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwWWWss",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWss",
    "BBssssssssssssssssssssssssssssssssssssssssssssssss",
};
// clang-format on

}  // namespace
