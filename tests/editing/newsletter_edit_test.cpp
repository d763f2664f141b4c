// The main job in the headless backend: "Create a newsletter", type, F5,
// the save question, and the newsletter files that follow.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "app_harness.h"
#include "commands.h"
#include "create_newsletter.h"
#include "edit_state.h"
#include "editor.h"
#include "fault.h"
#include "news_commands.h"
#include "news_edit_window.h"
#include "other_user.h"
#include "path.h"
#include "screen_snapshot.h"

namespace {

using namespace brevium;

// Tests are lists of stages given to Run. A stage queues keys and may inspect the state that the
// keys of earlier stages produced; what it queues itself shows up in the next stage. The helpers
// are public because the answer table of SaveQuestionAnswers calls them through a
// NewsletterEditTest reference from inside a derived test class, where protected members could not
// be reached.
class NewsletterEditTest : public testutil::AppTest {
 public:
  // What appears next depends on the files: the line-length warning in an empty directory, the
  // kept-text question when an earlier text is there, or the open window itself if there is one.
  void PushCreate() {
    Backend.PushKey(tv::kbAltN);
    Backend.PushText("c");
  }
  // The second argument is the character that goes with the key: 13 for Enter, 27 for Esc.
  void PushOk() { Backend.PushKey(tv::kbEnter, 13); }
  void PushYes() { Backend.PushText("y"); }
  void PushNo() { Backend.PushText("n"); }
  void PushEsc() { Backend.PushKey(tv::kbEsc, 27); }

  // Create, OK the warning: the window is open afterwards.
  std::function<void()> Create() {
    // Both steps are queued in one stage, so the Enter reaches the warning box. This fits a
    // directory without a kept text; with one, the question comes first and would take the Enter,
    // so those tests queue their own keys.
    return [this] {
      PushCreate();
      PushOk();
    };
  }
  // The DOS form of a path in the scratch directory, as the editor's file name and the error boxes
  // show it.
  std::string FullName(const std::string& name) const {
    return dos::GetCurrentDirectory() + "\\" + name;
  }

  // Null when no newsletter window is open. Stages that use the result unchecked rely on an
  // earlier stage having opened one.
  tv::TFileEditor* Editor() const {
    TNewsEditWindow* window = OpenNewsletterWindow(*App);
    return window ? window->Editor : nullptr;
  }

  // The commands an open newsletter window switches off.
  static const std::vector<std::uint16_t>& SwitchedCommands() {
    static const std::vector<std::uint16_t> commands = {
        tv::cmQuit,       tv::cmMenu,        cmInformation, cmCreateNewsletter,
        cmFromLabelColor, cmNewsletterStyle, cmSetup,       cmSaveConfig,
        cmShell,          cmChangeDirectory};
    return commands;
  }
  // True if all the listed commands agree with `enabled`. The two wrappers below are therefore not
  // opposites: when some commands are on and others off, both return false, so a half-restored
  // state fails either check.
  bool EditingCommandsAre(bool enabled) const {
    for (std::uint16_t c : SwitchedCommands())
      if (App->IsEnabled(c) != enabled) return false;
    return true;
  }
  bool EditingCommandsOff() const { return EditingCommandsAre(false); }
  bool EditingCommandsOn() const { return EditingCommandsAre(true); }

  // The attributes of the edit screen, by the letters its snapshots use.
  // m menu bar and status line, r their key letters, g what is off there,
  // F the window's frame, T its text, D text past the cut, s its scroll
  // bars, i their icons.
  static testutil::TColourLegend Legend() {
    return {{'m', 0x70}, {'r', 0x74}, {'g', 0x78}, {'F', 0x1F},
            {'T', 0x1E}, {'D', 0x17}, {'s', 0x31}, {'i', 0x1A}};
  }

  // The edit window over the whole desktop: rows 1-23.
  static tv::TRect EditWindowArea() { return {0, 1, 80, 24}; }

  // A stage that types `text` into the open window and presses F5.
  std::function<void()> TypeAndClose(std::string text) {
    // The text is captured by value because the stage runs after this call, and its argument, are
    // gone.
    return [this, text] {
      Backend.PushText(text);
      Backend.PushKey(tv::kbF5);
    };
  }
};

// The warning box over the desktop, its text cut after the five spaces:
// the box and its shadow, columns 20-61, rows 8-17.
TEST_F(NewsletterEditTest, WarningBoxWrapsAfterTheFiveSpaces) {
  // The right and bottom edges are exclusive: 62 - 20 = 42 columns and 18 - 8 = 10 rows, the size
  // of both tables below, with two columns and one row of them for the shadow.
  const tv::TRect box{20, 8, 62, 18};
  // clang-format off
  const std::vector<std::string> text = {
      "╔═[■]══════════ Warning ═══════════════╗▒▒",
      "║                                      ║▒▒",
      "║  When entering your newsletter,      ║▒▒",
      "║  DO NOT go beyond 255 characters!    ║▒▒",
      "║                                      ║▒▒",
      "║                                      ║▒▒",
      "║                 OK    ▄              ║▒▒",
      "║               ▀▀▀▀▀▀▀▀▀              ║▒▒",
      "╚══════════════════════════════════════╝▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
  };
  // One letter per cell, in step with the text rows above. In the first row the letter at index 3
  // is the i for the close icon, just where the text has its square. In the button row the k at
  // index 19 falls on the K of OK.
  const std::vector<std::string> colours = {
      "fffiffffffffffffffffffffffffffffffffffffdd",
      "ffffffffffffffffffffffffffffffffffffffffss",
      "fffnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnffss",
      "fffnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnffss",
      "fffnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnffss",
      "fffnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnffss",
      "fffffffffffffffbbbbkbbbbnfffffffffffffffss",
      "fffffffffffffffnnnnnnnnnnfffffffffffffffss",
      "ffffffffffffffffffffffffffffffffffffffffss",
      "ddssssssssssssssssssssssssssssssssssssssss",
  };
  // clang-format on
  // d desktop, n normal, f box frame, i close icon, s shadow, b button, k
  // its hot letter
  const testutil::TColourLegend legend = {{'d', 0x71}, {'n', 0x70}, {'f', 0x7F}, {'i', 0x7A},
                                          {'s', 0x08}, {'b', 0x2F}, {'k', 0x2E}};
  // Filled while the box is up, because the box is closed by the time Run returns and the
  // comparison is made.
  tv::TScreenBuffer shown;
  Run({[&] { PushCreate(); },
       [&] {
         shown = Backend.Screen();
         PushOk();
       },
       [&] { PushEsc(); }});
  EXPECT_TRUE(testutil::RegionIs(shown, box, testutil::TScreenShot{text, colours}, legend));
}

// The edit window with two lines typed, over the whole desktop: title,
// text, scroll bars, the cursor position in the frame; and the status line
// with the editing keys.
TEST_F(NewsletterEditTest, EditWindowWithTextOnTheWholeScreen) {
  // The bottom row alone; the edit window ends on the row above it.
  const tv::TRect statusLine{0, 24, 80, 25};
  // The frame shows the cursor as line and column, counted from 1. "Second line" has 11
  // characters, so after typing it the cursor stands at 2:12.
  const std::vector<std::string> text = {
      "╔═[■]════════════ Brevium! - Newsletter Creation / Edit Window ════════════[↕]═╗",
      "║Hello callers!                                                                ▲",
      "║Second line                                                                   ■",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▼",
      "╚═☼═════ 2:12 ════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘",
  };
  const std::vector<std::string> colours = {
      "fffiffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffifff",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "fwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwc",
      "ffffffffffffffffffccccccccccccccccccccccccccccccccccccccccccccccccccccccccccccii",
  };
  // Exit, Information and Menu belong to commands that an open newsletter window switches off, so
  // they are greyed together with their key letters. Help and Done stay available and keep theirs
  // highlighted.
  const testutil::TScreenShot keys = {
      {" F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      "},
      {"nhhnnnnnnnhhnnnnnngggggggggggggggggggggggggggggggggggggggggnnnnnnnnnnnnnnnnnnnnn"}};
  // w text, f frame, i frame icons, c scroll bar, n normal, h hot letter, g greyed
  const testutil::TColourLegend legend = {{'w', 0x1E}, {'f', 0x1F}, {'i', 0x1A}, {'c', 0x31},
                                          {'n', 0x70}, {'h', 0x74}, {'g', 0x78}};
  Run({Create(),
       [&] {
         // The cursor is left at the end of the second line, which the position in the expected
         // frame depends on.
         Backend.PushText("Hello callers!");
         Backend.PushKey(tv::kbEnter, 13);
         Backend.PushText("Second line");
       },
       [&] {
         EXPECT_TRUE(testutil::RegionIs(Backend.Screen(), EditWindowArea(),
                                        testutil::TScreenShot{text, colours}, legend));
         EXPECT_TRUE(testutil::RegionIs(Backend.Screen(), statusLine, keys, legend));
         PushEsc();
       }});
}

// Looks at the state right after the window opens: the menu commands are off, closing is still
// allowed, and the editor's own help context is set. The file being edited is the working file
// BREVIUM; the newsletter files are made from it later.
TEST_F(NewsletterEditTest, EditWindowCoversTheDesktopWithItsTitle) {
  Run({Create(), [&] {
         ASSERT_NE(Editor(), nullptr);
         EXPECT_NE(Line(1).find("Brevium! - Newsletter Creation / Edit Window"), std::string::npos)
             << Line(1);
         EXPECT_TRUE(EditingCommandsOff());
         EXPECT_TRUE(App->IsEnabled(tv::cmClose));
         EXPECT_EQ(App->GetHelpCtx(), hcNewsletterEditor);
         EXPECT_EQ(EditState, esEditing);
         EXPECT_EQ(Editor()->FileName, FullName("BREVIUM"));
         TNewsEditWindow* window = OpenNewsletterWindow(*App);
         // The full width, and the 25 screen rows without the menu bar and the status line: 25 - 2
         // = 23.
         EXPECT_EQ(window->Size.X, 80);
         EXPECT_EQ(window->Size.Y, 23);
       }});
}

// The whole path without trouble: type, close, answer Yes, and find the text in the newsletter
// with the working files cleared away and the menu commands back.
TEST_F(NewsletterEditTest, TypeSaveAndGenerate) {
  Run({Create(),
       [&] {
         // Left beside the open window; before it, a lone one is a kept text.
         Put("BREVIUM.BAK", "stale");
         Backend.PushText("Hello");
         Backend.PushKey(tv::kbEnter, 13);
         Backend.PushText("Worlds");
         // Takes back the final s, so the newsletter must contain "World" but not "Worlds". This
         // shows that the edited text was saved, not just the keys as they came.
         Backend.PushKey(tv::kbBack, 8);
         Backend.PushKey(tv::kbF5);
       },
       [&] {
         EXPECT_TRUE(
             testutil::ShowsLines(Screen(), {"Would you like to Save this", "Newsletter to Disk?"}))
             << Screen();
         // The answer saves the text and leads on to the newsletter files; the next stage sees the
         // outcome of both.
         PushYes();
         Backend.PushTimeout();
       },
       [&] {
         EXPECT_EQ(OpenNewsletterWindow(*App), nullptr);
         EXPECT_TRUE(EditingCommandsOn());
         EXPECT_TRUE(App->IsEnabled(cmDeleteNewsletter));
         EXPECT_EQ(App->GetHelpCtx(), tv::hcNoContext);
         EXPECT_EQ(EditState, esNothingPending);
       }});
  // Once the newsletter has been generated the working file has done its job. It goes together
  // with the stale backup, so the next create has nothing to offer.
  EXPECT_FALSE(FileExists("BREVIUM"));
  EXPECT_FALSE(FileExists("BREVIUM.BAK"));
  const std::string bbs = Get("NEWSLTR.BBS");
  EXPECT_NE(bbs.find("Hello"), std::string::npos) << bbs;
  EXPECT_NE(bbs.find("World"), std::string::npos) << bbs;
  EXPECT_EQ(bbs.find("Worlds"), std::string::npos) << bbs;
}

TEST_F(NewsletterEditTest, SaveQuestionAnswers) {
  // WorkingFile and Newsletter say what must be on disk after the whole run, not right after the
  // answer. For Esc that difference matters, since the end of the run writes the file.
  struct Case {
    const char* Answer;
    std::function<void(NewsletterEditTest&)> Push;
    bool WindowStays;
    bool WorkingFile;
    bool Newsletter;
  };
  const std::vector<Case> cases = {
      {"Yes", [](auto& t) { t.PushYes(); }, false, false, true},
      {"No", [](auto& t) { t.PushNo(); }, false, false, false},
      // The window stays open with its text, which the end of the run
      // (a termination) then rescues into the working file.
      {"Esc", [](auto& t) { t.PushEsc(); }, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Answer);
    // Drops the application of the previous case, so that its windows and state do not reach this
    // one.
    App.reset();
    // The Yes case leaves a newsletter behind, which would make the No case after it look as if it
    // had generated one.
    std::remove("NEWSLTR.BBS");
    bool windowOpen = false;
    bool commandsOn = false;
    // The start values of helpCtx and commandsOn are ones the checks refuse, so a stage that was
    // not reached shows up as a failure.
    std::uint16_t helpCtx = 99;
    bool stillModified = false;
    Run({Create(), TypeAndClose("Text"),
         [&] {
           c.Push(*this);
           Backend.PushTimeout();
         },
         [&] {
           windowOpen = OpenNewsletterWindow(*App) != nullptr;
           // The commands must be back on for all three answers, even for Esc, where the window
           // stays open. That lets the menus be used beside an unfinished text.
           commandsOn = EditingCommandsOn();
           helpCtx = App->GetHelpCtx();
           // Editor() is null without a window, so windowOpen has to be tested first.
           stillModified = windowOpen && Editor()->Modified;
         }});
    EXPECT_EQ(windowOpen, c.WindowStays);
    EXPECT_TRUE(commandsOn);
    EXPECT_EQ(helpCtx, tv::hcNoContext);
    if (c.WindowStays) {
      EXPECT_TRUE(stillModified);
    }
    EXPECT_EQ(FileExists("BREVIUM"), c.WorkingFile);
    EXPECT_EQ(FileExists("NEWSLTR.BBS"), c.Newsletter);
  }
}

// Cancelling the question must not count as an answer: the text is still unsaved, and the next F5
// has to ask again.
TEST_F(NewsletterEditTest, EscThenF5AsksAgain) {
  int questions = 0;
  // Adds one only if the question is on the screen at that moment. It is called once after each
  // F5, so a total of 2 means that both of them asked.
  auto countQuestion = [&] {
    if (Screen().find("Would you like to Save") != std::string::npos) ++questions;
  };
  Run({Create(), TypeAndClose("x"),
       [&] {
         countQuestion();
         PushEsc();
         Backend.PushKey(tv::kbF5);
       },
       [&] {
         countQuestion();
         // Declining drops the text, so the end of the run finds no changed text to rescue and no
         // working file appears.
         PushNo();
       }});
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(FileExists("BREVIUM"));
}

// An untouched window closes on F5 at once: no question, no working file and no newsletter. The
// test after this one has an equally empty text that was edited, and there a newsletter is made.
TEST_F(NewsletterEditTest, ClosingWithoutTypingAsksNothing) {
  std::string screen;
  Run({Create(),
       [&] {
         Backend.PushKey(tv::kbF5);
         Backend.PushTimeout();
       },
       [&] {
         screen = Screen();
         EXPECT_EQ(OpenNewsletterWindow(*App), nullptr);
         EXPECT_TRUE(EditingCommandsOn());
       }});
  EXPECT_EQ(screen.find("Would you like"), std::string::npos) << screen;
  EXPECT_FALSE(FileExists("BREVIUM"));
  EXPECT_FALSE(FileExists("NEWSLTR.BBS"));
}

// What counts is that the text was changed, not that something is left of it. Two letters typed
// and deleted give an empty text that is still marked as modified, so F5 asks, and Yes makes a
// newsletter.
TEST_F(NewsletterEditTest, TypingThenDeletingEverythingStillSaves) {
  Run({Create(),
       [&] {
         Backend.PushText("ab");
         Backend.PushKey(tv::kbBack, 8);
         Backend.PushKey(tv::kbBack, 8);
         Backend.PushKey(tv::kbF5);
       },
       [&] {
         PushYes();
         Backend.PushTimeout();
       }});
  EXPECT_TRUE(FileExists("NEWSLTR.BBS"));
  EXPECT_FALSE(FileExists("BREVIUM"));
}

// A save that fails must leave the window open, the text whole and still marked as modified, and
// must not go on to the newsletter. Both the creation of the file and the writing to it are made
// to fail.
TEST_F(NewsletterEditTest, CreateAndWriteErrorsKeepTheWindowAndText) {
  struct Case {
    dos::FileOp Op;
    const char* Message;
  };
  for (Case c : {Case{dos::FileOp::Create, "Error creating file"},
                 Case{dos::FileOp::Write, "Error writing file"}}) {
    SCOPED_TRACE(c.Message);
    App.reset();
    std::string box;
    // Optional, so that the fault can start in one stage and be lifted in another: it is set just
    // before the answer that triggers the save, and cleared once the error box has been captured.
    std::optional<dos::ScopedFaults> faults;
    bool open = false, modified = false;
    std::uint16_t state = 99;
    Run({Create(), TypeAndClose("Keep me"),
         [&] {
           // The save goes to the temporary file BREVIUM.$$$ first, so that is where the failure
           // is planted.
           faults.emplace(
               std::vector<dos::Fault>{dos::Fault{c.Op, "BREVIUM.$$$", dos::deAccessDenied}});
           PushYes();
         },
         [&] {
           box = Screen();
           faults.reset();
           PushOk();
           Backend.PushTimeout();
         },
         [&] {
           open = OpenNewsletterWindow(*App) != nullptr;
           modified = open && Editor()->Modified;
           state = EditState;
           // Without a window Editor() is null, so a failed case has to be caught here before the
           // text is read.
           if (open) {
             EXPECT_EQ(Editor()->GetText(), "Keep me");
           }
           // Leave without saving so the next case starts clean.
           Backend.PushKey(tv::kbF5);
           PushNo();
         }});
    EXPECT_TRUE(testutil::ShowsLines(box, {c.Message, FullName("BREVIUM.")})) << box;
    EXPECT_TRUE(open);
    EXPECT_TRUE(modified);
    // The failed save must also take back its pending state; otherwise a generation could still be
    // waiting for a text that was not stored.
    EXPECT_EQ(state, esNothingPending);
    EXPECT_FALSE(FileExists("NEWSLTR.BBS"));
  }
}

// Four characters show the possible outcomes. The accented e and the one-half sign have code page
// bytes, 0x82 and 0xAB; the euro sign is spelled out as EUR; the last one has no form at all, is
// left out, and causes the single beep.
TEST_F(NewsletterEditTest, Utf8InputIsStoredAsCodePage437) {
  std::string text;
  // Serves twice: first it holds the count before the typing, then the difference. Beeps from
  // before this stage are thus left out.
  int beeps = -1;
  Run({Create(),
       [&] {
         const int before = Backend.Beeps;
         Backend.PushText("\xC3\xA9\xE2\x82\xAC\xC2\xBD\xE4\xB8\xAD");  // é € ½ 中
         Backend.PushTimeout();
         beeps = before;
       },
       [&] {
         text = Editor()->GetText();
         beeps = Backend.Beeps - beeps;
         Backend.PushKey(tv::kbF5);
         PushNo();
       }});
  // The expected string is split after \x82 because a hex escape takes in all hex digits that
  // follow, and the E of EUR is one.
  EXPECT_EQ(text,
            "\x82"
            "EUR\xAB");
  EXPECT_EQ(beeps, 1);
}

// Curly quotes, the dash and the ellipsis turn into plain characters. The two last characters have
// no such form and are both left out, yet they cause one beep between them, since a paste beeps
// once however many characters it loses.
TEST_F(NewsletterEditTest, PastedTextTakesPlainFormsAndBeepsOnce) {
  std::string text;
  int beeps = -1;
  Run({Create(),
       [&] {
         // Read before the paste is queued, so that the subtraction in the next stage counts the
         // beeps of the paste alone.
         beeps = Backend.Beeps;
         // “Quoted” – text… and two characters that have no plain form
         Backend.PushPasteUtf8(
             "\xE2\x80\x9CQuoted\xE2\x80\x9D \xE2\x80\x93 "
             "text\xE2\x80\xA6\xE4\xB8\xAD\xE4\xB8\xAD");
         Backend.PushTimeout();
       },
       [&] {
         text = Editor()->GetText();
         beeps = Backend.Beeps - beeps;
         Backend.PushKey(tv::kbF5);
         PushNo();
       }});
  EXPECT_EQ(text, "\"Quoted\" - text...");
  EXPECT_EQ(beeps, 1);
}

TEST_F(NewsletterEditTest, ClipboardCutAndPaste) {
  std::string text;
  Run({Create(),
       [&] {
         Backend.PushText("abc");
         // Shift+Home selects from the cursor back to the start of the line, which is all of
         // "abc". Ctrl+X then empties the line, and the two pastes rebuild it twice over.
         Backend.PushKey(tv::kbHome, 0, tv::kbShift);
         Backend.PushKey(tv::kbCtrlX);
         Backend.PushKey(tv::kbCtrlV);
         Backend.PushKey(tv::kbCtrlV);
         Backend.PushTimeout();
       },
       [&] {
         text = Editor()->GetText();
         ASSERT_NE(ClipboardWindow, nullptr);
         // Pasting leaves the clipboard as it was, so it still holds one "abc" after two pastes.
         // Its window exists to hold that text but stays hidden.
         EXPECT_EQ(ClipboardWindow->Editor->GetText(), "abc");
         EXPECT_FALSE(ClipboardWindow->GetState(tv::sfVisible));
         Backend.PushKey(tv::kbF5);
         PushNo();
       }});
  EXPECT_EQ(text, "abcabc");
}

// A paste of 65520 bytes is still accepted, and the single letter after it is one byte too many.
// The editor must refuse that letter with a message and keep the text as it was, not cut it.
TEST_F(NewsletterEditTest, BufferLimitRefusesTheInsertion) {
  std::string box;
  std::size_t size = 0;
  Run({Create(),
       [&] {
         // Both insertions are queued together, so the message box seen in the next stage comes
         // from the letter.
         Backend.PushPaste(std::string(65520, 'a'));
         Backend.PushText("b");
       },
       [&] {
         box = Screen();
         PushOk();
         Backend.PushTimeout();
       },
       [&] {
         size = Editor()->GetText().size();
         Backend.PushKey(tv::kbF5);
         PushNo();
       }});
  EXPECT_TRUE(testutil::ShowsLines(box, {"Not enough memory for this", "operation."})) << box;
  // Still 65520: the refused letter has changed nothing.
  EXPECT_EQ(size, 65520u);
}

// A working file found on create is offered before the warning box. Yes loads it, No deletes it
// and starts empty. In both cases no working file may be left at the end, since the text was
// either turned into a newsletter or declined.
TEST_F(NewsletterEditTest, KeptTextQuestion) {
  struct Case {
    const char* Answer;
    bool Yes;
  };
  for (Case c : {Case{"Yes", true}, Case{"No", false}}) {
    SCOPED_TRACE(c.Answer);
    App.reset();
    // The Yes case produces a newsletter, and the No case checks that there is none.
    std::remove("NEWSLTR.BBS");
    Put("BREVIUM", "Earlier text\r\n");
    std::string question;
    std::string text;
    bool modified = false;
    Run({[&] { PushCreate(); },
         [&] {
           question = Screen();
           if (c.Yes)
             PushYes();
           else
             PushNo();
         },
         [&] {
           PushOk();  // the line-length warning
           Backend.PushTimeout();
         },
         [&] {
           text = Editor()->GetText();
           // Read before F5 is queued, so the value comes from loading the text and not from an
           // edit.
           modified = Editor()->Modified;
           Backend.PushKey(tv::kbF5);
         },
         [&] {
           // With the kept text the save question comes; an empty one closes.
           if (c.Yes) PushYes();
           Backend.PushTimeout();
         }});
    EXPECT_TRUE(testutil::ShowsLines(
        question, {"A newsletter text from an earlier", "edit was kept. Continue editing it?"}))
        << question;
    EXPECT_NE(question.find("Confirm"), std::string::npos);
    EXPECT_EQ(text, c.Yes ? "Earlier text\r\n" : "");
    // A kept text counts as modified although nothing was typed, because it has not yet become a
    // newsletter. Without that mark F5 would close the window without asking.
    EXPECT_EQ(modified, c.Yes);
    EXPECT_EQ(FileExists("NEWSLTR.BBS"), c.Yes);
    EXPECT_FALSE(FileExists("BREVIUM"));
    EXPECT_FALSE(FileExists("BREVIUM.BAK"));
  }
}

// The files a save can leave when it is cut short, and the text that must be offered for them.
struct LeftoverCase {
  const char* Name;
  const char* Temporary;  // BREVIUM.$$$; nullptr: none
  const char* Backup;     // BREVIUM.BAK
  const char* Offered;
};

// A save killed before its text took the working file's name leaves the
// text in its temporary file (or, from an earlier version, only the
// backup): the next create offers it with the usual question.
TEST_F(NewsletterEditTest, TheTextOfAKilledSaveIsOfferedOnTheNextCreate) {
  // When both files exist, the temporary one wins, because it holds the newer text. The backup is
  // offered when it is all that remains.
  const LeftoverCase cases[] = {
      {"new text and backup", "New text\r\n", "Old text\r\n", "New text\r\n"},
      {"backup alone", nullptr, "Old text\r\n", "Old text\r\n"},
  };
  for (const LeftoverCase& c : cases) {
    SCOPED_TRACE(c.Name);
    App.reset();
    // The first case ends with a newsletter, so all the names are cleared before the files of the
    // next case are laid out.
    for (const char* name : {"BREVIUM", "BREVIUM.$$$", "BREVIUM.BAK", "NEWSLTR.BBS"})
      std::remove(name);
    if (c.Temporary) Put("BREVIUM.$$$", c.Temporary);
    Put("BREVIUM.BAK", c.Backup);
    std::string question;
    std::string text;
    Run({[&] { PushCreate(); },
         [&] {
           question = Screen();
           // Yes answers the question and the Enter goes to the warning that follows it, so one
           // stage can queue both.
           PushYes();
           PushOk();  // the line-length warning
           Backend.PushTimeout();
         },
         [&] {
           // The placeholder turns a missing window into a readable mismatch instead of a call
           // through a null pointer.
           text = Editor() ? Editor()->GetText() : "(no window)";
           Backend.PushKey(tv::kbF5);
         },
         [&] {
           PushYes();
           Backend.PushTimeout();
         }});
    EXPECT_TRUE(testutil::ShowsLines(
        question, {"A newsletter text from an earlier", "edit was kept. Continue editing it?"}))
        << question;
    EXPECT_EQ(text, c.Offered);
    const std::string line(c.Offered, std::strlen(c.Offered) - 2);  // without its CR LF
    EXPECT_NE(Get("NEWSLTR.BBS").find(line), std::string::npos) << line;
    // Once the offered text has become a newsletter, none of the three names may remain, or the
    // next create would offer it again.
    for (const char* name : {"BREVIUM", "BREVIUM.$$$", "BREVIUM.BAK"})
      EXPECT_FALSE(FileExists(name)) << name;
  }
}

// Killed after the new text took the name, a save leaves its backup
// beside the working file. Once the sysop declines the working file, the
// backup must not come back as a kept text on a later create.
TEST_F(NewsletterEditTest, ADeclinedTextTakesTheLeftoversOfItsSaveWithIt) {
  // The working file and both kinds of leftover are present at once. The question is about the
  // working file; declining it has to clear all three.
  Put("BREVIUM", "New text\r\n");
  Put("BREVIUM.BAK", "Old text\r\n");
  Put("BREVIUM.$$$", "Half a text");
  std::string again;
  Run({[&] { PushCreate(); },
       [&] {
         PushNo();
         PushOk();  // the line-length warning
         Backend.PushTimeout();
       },
       [&] {
         Backend.PushKey(tv::kbF5);  // nothing typed: closes without a question
         Backend.PushTimeout();
       },
       [&] { PushCreate(); },
       [&] {
         // Screen of the second create in the same run. A leftover that had survived would bring
         // the kept-text question here instead of the warning.
         again = Screen();
         PushOk();
         Backend.PushTimeout();
       },
       [&] { Backend.PushKey(tv::kbF5); }});
  EXPECT_EQ(again.find("Continue editing"), std::string::npos) << again;
  EXPECT_NE(again.find("DO NOT go beyond"), std::string::npos) << again;
  for (const char* name : {"BREVIUM", "BREVIUM.$$$", "BREVIUM.BAK"})
    EXPECT_FALSE(FileExists(name)) << name;
}

// In an empty directory create goes straight to the line-length warning, without asking about an
// earlier text.
TEST_F(NewsletterEditTest, NoQuestionWithoutAWorkingFile) {
  std::string screen;
  Run({[&] { PushCreate(); },
       [&] {
         screen = Screen();
         PushOk();
       },
       [&] { Backend.PushKey(tv::kbF5); }});
  EXPECT_EQ(screen.find("Continue editing"), std::string::npos);
  EXPECT_NE(screen.find("DO NOT go beyond"), std::string::npos);
}

// If the declined file cannot be deleted, create has to stop: error box, no window, commands and
// help context as before. Going on would mean editing beside an old text that the user believes is
// gone.
TEST_F(NewsletterEditTest, OldWorkingFileThatCannotBeDeleted) {
  Put("BREVIUM", "old\r\n");
  std::string box;
  std::optional<dos::ScopedFaults> faults;
  Run({[&] { PushCreate(); },
       [&] {
         // Set after the question has appeared, so the failure hits the deletion that follows the
         // answer No.
         faults.emplace(std::vector<dos::Fault>{
             dos::Fault{dos::FileOp::Delete, "BREVIUM", dos::deAccessDenied}});
         PushNo();
       },
       [&] {
         box = Screen();
         faults.reset();
         PushOk();
         Backend.PushTimeout();
       },
       [&] {
         EXPECT_EQ(OpenNewsletterWindow(*App), nullptr);
         EXPECT_TRUE(EditingCommandsOn());
         EXPECT_EQ(App->GetHelpCtx(), tv::hcNoContext);
       }});
  EXPECT_TRUE(testutil::ShowsLines(
      box, {"Error deleting file", FullName("BREVIUM."), "File access denied (error 5)."}))
      << box;
  // The failed attempt must leave the old text exactly as it was.
  EXPECT_EQ(Get("BREVIUM"), "old\r\n");
}

// The working file's name is a link owned by another user. Create has to report it and stop,
// without offering the linked text as a kept one and without removing the link, and the file
// behind it stays unchanged.
TEST_F(NewsletterEditTest, AnotherUsersLinkedWorkingFileIsNeitherOfferedNorDeleted) {
  const auto other = testutil::FindOtherUser();
  // The test needs a second user to own the link; where none can be found it is skipped, not
  // failed.
  if (!other) GTEST_SKIP() << testutil::NoOtherUser;
  Put("secret", "not for the callers\r\n");
  ASSERT_TRUE(testutil::PlantLink(At("secret"), At("BREVIUM"), other));
  std::string box;
  Run({[&] { PushCreate(); },
       [&] {
         box = Screen();
         PushOk();
         Backend.PushTimeout();
       },
       [&] {
         EXPECT_EQ(OpenNewsletterWindow(*App), nullptr);
         EXPECT_TRUE(EditingCommandsOn());
       }});
  EXPECT_EQ(box.find("was kept"), std::string::npos) << box;
  EXPECT_TRUE(testutil::ShowsLines(box, {FullName("BREVIUM"), "is a link that belongs to another",
                                         "user; remove the link to go on."}))
      << box;
  EXPECT_EQ(Get("secret"), "not for the callers\r\n");
  struct stat st {};
  // lstat looks at the link itself, so this confirms that the link is still in place and not
  // merely that its target exists.
  EXPECT_EQ(lstat(At("BREVIUM").c_str(), &st), 0);
}

// The save succeeds and the generation after it fails. The text must then stay in the working
// file, and the previous newsletter must be unchanged whether new issues replace it or are
// appended to it.
TEST_F(NewsletterEditTest, FailedGenerationKeepsTheTextAndTheOldNewsletter) {
  for (std::uint8_t append : {std::uint8_t(0), std::uint8_t(1)}) {
    SCOPED_TRACE(int(append));
    App.reset();
    Put("NEWSLTR.BBS", "previous\r\n");
    // The first round ends with the text kept in BREVIUM. If it stayed there, the second create
    // would open with the kept-text question, and the Enter meant for the warning would go to
    // that.
    std::remove("BREVIUM");
    Config.AppendNewsletter = append;
    std::string box;
    std::optional<dos::ScopedFaults> faults;
    Run({Create(), TypeAndClose("New issue"),
         [&] {
           // The save creates BREVIUM; the next file created is the newsletter.
           faults.emplace(std::vector<dos::Fault>{
               dos::Fault{dos::FileOp::Create, "", dos::deAccessDenied, 1}});
           // From here the save goes through and the newsletter's file fails, so the box in the
           // next stage is about the newsletter.
           PushYes();
         },
         [&] {
           box = Screen();
           faults.reset();
           PushOk();
           Backend.PushTimeout();
         },
         [&] {
           EXPECT_TRUE(EditingCommandsOn());
           // The window has closed although no newsletter was made; the text is in the working
           // file, where the next create can offer it.
           EXPECT_EQ(OpenNewsletterWindow(*App), nullptr);
         }});
    EXPECT_NE(box.find("Error creating file"), std::string::npos) << box;
    EXPECT_NE(box.find("(error 5)."), std::string::npos) << box;
    EXPECT_NE(box.find("The newsletter text"), std::string::npos) << box;
    // Stored just as typed, without a line end added.
    EXPECT_EQ(Get("BREVIUM"), "New issue");
    EXPECT_EQ(Get("NEWSLTR.BBS"), "previous\r\n");
  }
}

// When the window cannot be made, the commands must not stay switched off, because there would be
// no window left whose closing could switch them on again.
TEST_F(NewsletterEditTest, LowMemoryForTheWindowRestoresTheCommands) {
  std::string box;
  Run({[&] {
         // Set before create is chosen, so that the shortage is met when the window is about to be
         // made.
         App->SimulatedLowMemory = true;
         PushCreate();
         PushOk();
       },
       [&] {
         box = Screen();
         // Lifted once the message has been captured, so the rest of the run is back to normal.
         App->SimulatedLowMemory = false;
         PushOk();
         Backend.PushTimeout();
       },
       [&] {
         EXPECT_EQ(OpenNewsletterWindow(*App), nullptr);
         EXPECT_TRUE(EditingCommandsOn());
         EXPECT_EQ(App->GetHelpCtx(), tv::hcNoContext);
       }});
  EXPECT_TRUE(testutil::ShowsLines(box, {"Not enough memory for this", "operation."})) << box;
}

// A termination leaves no time for questions: the changed text goes straight into the working
// file. No newsletter is generated from it, since the user has not said that it is finished.
TEST_F(NewsletterEditTest, HangUpWritesTheChangedText) {
  Run({Create(), [&] {
         Backend.PushText("Unsaved");
         Backend.PushTerminate(1);
       }});
  EXPECT_EQ(Get("BREVIUM"), "Unsaved");
  EXPECT_FALSE(FileExists("NEWSLTR.BBS"));
}

// After Esc the window is open but the menu commands are on again, so Alt+X can reach Exit.
// Leaving asks about the text once more; Yes then stores it in the working file and stops there,
// while Yes after F5 goes on to the newsletter.
TEST_F(NewsletterEditTest, ExitAfterEscAsksAndSavesWithoutGenerating) {
  Run({Create(), TypeAndClose("Later"),
       [&] {
         PushEsc();
         Backend.PushTimeout();
         Backend.PushKey(tv::kbAltX);
       },
       [&] {
         EXPECT_NE(Screen().find("Would you like to Save"), std::string::npos) << Screen();
         PushYes();
       }});
  EXPECT_EQ(Get("BREVIUM"), "Later");
  EXPECT_FALSE(FileExists("NEWSLTR.BBS"));
}

// A temporary file from an earlier run lies in the way, and its contents do not show whether it is
// still needed. Generating must not discard it: it moves to a free name, and a box tells the user
// which one.
TEST_F(NewsletterEditTest, ALeftoverKeptUnderANewNameIsReported) {
  Config.AppendNewsletter = 1;
  Put("NEWSLTR.BBS", "@CLS@\r\ncurrent\r\n");
  Put("4759318.$$$", "@CLS@\r\nunclear\r\n");
  std::string box;
  Run({Create(), TypeAndClose("News"), [&] { PushYes(); },
       [&] {
         box = Screen();
         PushOk();
       }});
  EXPECT_TRUE(testutil::ShowsLines(box, {"A temporary file left by an earlier", "run was kept as",
                                         FullName("4759318."), "001."}))
      << box;
  // The contents must come through the renaming unchanged.
  EXPECT_EQ(Get("4759318.001"), "@CLS@\r\nunclear\r\n");
}

// The kept text exists but cannot be read. Create must give up without a window, put the commands
// back on and leave the file alone, so that the text can be offered again later.
TEST_F(NewsletterEditTest, AKeptTextThatCannotBeReadOpensNoWindow) {
  Put("BREVIUM", "Earlier text\r\n");
  std::optional<dos::ScopedFaults> faults;
  // Counts error boxes over two successive stages. Dismissing the first must not bring up another,
  // so exactly one is expected.
  int readErrors = 0;
  const std::vector<std::string> message = {"Error reading file", FullName("BREVIUM.")};
  Run({[&] { PushCreate(); },
       [&] {
         // This fault is not limited to one read: it goes on failing until it is reset, so a
         // second attempt would show as a second error box.
         faults.emplace(std::vector<dos::Fault>{
             dos::Fault{dos::FileOp::Read, "BREVIUM", dos::deDiskReadError, 0, -1}});
         PushYes();
         PushOk();  // the line-length warning
       },
       [&] {
         if (testutil::ShowsLines(Screen(), message)) ++readErrors;
         PushOk();
         Backend.PushTimeout();
       },
       [&] {
         if (testutil::ShowsLines(Screen(), message)) ++readErrors;
         // Lifted inside the run, after the last look for an error box.
         faults.reset();
         EXPECT_EQ(OpenNewsletterWindow(*App), nullptr);
         EXPECT_TRUE(EditingCommandsOn());
       }});
  EXPECT_EQ(readErrors, 1);
  EXPECT_EQ(Get("BREVIUM"), "Earlier text\r\n");
}

}  // namespace

// After Esc the window is still there with its text. Choosing create again has to bring that
// window back to the front, with no warning box and no second window, and to switch the menu
// commands off again as for a newly opened one.
TEST_F(NewsletterEditTest, CreateAgainAfterEscSelectsTheOpenWindow) {
  tv::TScreenBuffer again;
  int windows = 0;
  bool selected = false;
  Run({Create(),
       [&] {
         Backend.PushText("Keep this");
         Backend.PushTimeout();
       },
       [&] {
         // F5 brings up the save question and the Esc behind it cancels that, which leaves the
         // window open with the commands on.
         Backend.PushKey(tv::kbF5);
         PushEsc();
         Backend.PushTimeout();
       },
       [&] {
         EXPECT_TRUE(EditingCommandsOn());
         PushCreate();
         Backend.PushTimeout();
       },
       [&] {
         again = Backend.Screen();
         // The hidden clipboard window is of the same class as the newsletter window, so it has to
         // be left out of the count.
         App->DeskTop->ForEach([&](tv::TView* view) {
           if (dynamic_cast<TNewsEditWindow*>(view) && view != ClipboardWindow) ++windows;
         });
         TNewsEditWindow* window = OpenNewsletterWindow(*App);
         selected = window && window->GetState(tv::sfSelected);
         // The commands were on in the stage before; selecting the window has switched them off
         // again.
         EXPECT_TRUE(EditingCommandsOff());
         EXPECT_EQ(App->GetHelpCtx(), hcNewsletterEditor);
         EXPECT_EQ(Editor()->GetText(), "Keep this");
         Backend.PushKey(tv::kbF5);
         PushNo();
       }});
  // One window, selected, is compared with the full picture below. Its frame shows 1:10, since
  // "Keep this" has nine characters and the cursor was left behind the last.
  EXPECT_EQ(windows, 1);
  EXPECT_TRUE(selected);
  // No warning box, no second window: the one with the text, in front.
  EXPECT_TRUE(testutil::RegionIs(
      again, EditWindowArea(),
      testutil::TScreenShot{
          {"╔═[■]════════════ Brevium! - Newsletter Creation / Edit Window ════════════[↕]═╗",
           "║Keep this                                                                     ▲",
           "║                                                                              ■",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▒",
           "║                                                                              ▼",
           "╚═☼═════ 1:10 ════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘"},
          {"FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFiFFF",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
           "FFFFFFFFFFFFFFFFFFssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssii"}},
      Legend()));
}

// What the newsletter cuts off shows in the window's dimmed colour: past
// column 75, or 68 in the computer-paper style; the text stays whole.
TEST_F(NewsletterEditTest, TextPastTheCutShowsDimmed) {
  // The same text is shown for each style, so the snapshots differ just in which cells are dimmed.
  struct Case {
    std::uint16_t Style;
    testutil::TScreenShot Snapshot;
  };
  // The digits fill 76 columns. With the cut at 75 a single cell is dimmed, the last one; with the
  // cut at 68 it is columns 69 to 76, eight cells. Cells behind the end of a line keep the normal
  // colour, and "short" is not dimmed at all.
  const Case cases[] = {
      {1,
       testutil::TScreenShot{
           {"╔═[■]════════════ Brevium! - Newsletter Creation / Edit Window ════════════[↕]═╗",
            "║1234567890123456789012345678901234567890123456789012345678901234567890123456  ▲",
            "║                                                                        TABS  ■",
            "║short                                                                         ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▼",
            "╚═☼═════ 3:1 ═════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘"},
           {"FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFiFFF",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTDTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTDTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FFFFFFFFFFFFFFFFFFssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssii"}}},
      {7,
       testutil::TScreenShot{
           {"╔═[■]════════════ Brevium! - Newsletter Creation / Edit Window ════════════[↕]═╗",
            "║1234567890123456789012345678901234567890123456789012345678901234567890123456  ▲",
            "║                                                                        TABS  ■",
            "║short                                                                         ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▒",
            "║                                                                              ▼",
            "╚═☼═════ 3:1 ═════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘"},
           {"FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFiFFF",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTDDDDDDDDTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTDDDDDDDDTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
            "FFFFFFFFFFFFFFFFFFssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssii"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Style);
    App.reset();
    Time.Time = dos::DosDateTime{2026, 12, 22, 9, 5, 3, 0};
    // Set before Run, so the window is drawn with this style from the start.
    Config.BbsStyle = c.Style;
    tv::TScreenBuffer screen;
    std::string text;
    const std::string digits =
        "1234567890123456789012345678901234567890123456789012345678901234567890123456";
    Run({Create(),
         [&] {
           Backend.PushText(digits);
           Backend.PushKey(tv::kbEnter, 13);
           // Nine tabs of eight columns reach column 72, so TABS stands in columns 73 to 76. Its S
           // is past the cut at 75; at 68 the blanks of the last tab are dimmed as well, from
           // column 69 on. The cut thus goes by screen columns, not by characters.
           Backend.PushText("\t\t\t\t\t\t\t\t\tTABS");
           Backend.PushKey(tv::kbEnter, 13);
           Backend.PushText("short");
           // Puts the cursor at 3:1, the position the expected frames show.
           Backend.PushKey(tv::kbHome);
           Backend.PushTimeout();
         },
         [&] {
           screen = Backend.Screen();
           text = Editor()->GetText();
           Backend.PushKey(tv::kbF5);
           PushNo();
         }});
    EXPECT_TRUE(testutil::RegionIs(screen, EditWindowArea(), c.Snapshot, Legend()));
    // The dimming is a matter of display: the stored text keeps all 76 digits, and the tabs are
    // still tabs.
    EXPECT_EQ(text, digits + "\r\n\t\t\t\t\t\t\t\t\tTABS\r\nshort");
  }
}

// The cut follows the settings of the moment, as the style dialog leaves
// them while the window is open.
TEST_F(NewsletterEditTest, TheCutFollowsAStyleChosenWhileEditing) {
  std::uint8_t before = 0, after = 0;
  Run({Create(),
       [&] {
         // 70 characters lie between the two cuts: all visible before column 75, but two of them
         // past column 68.
         Backend.PushText(std::string(70, 'x'));
         Backend.PushKey(tv::kbHome);
         Backend.PushTimeout();
       },
       [&] {
         // The 1 skips the window's left frame, and 69 counts from zero, so this is the 70th
         // character. Row 2 is the first text line, below the menu bar and the top of the frame.
         before = Backend.Attr(1 + 69, 2);  // column 69 of the first line
         // As after the style dialog: the settings change, the screen is redrawn.
         Config.BbsStyle = 7;
         // The setting is assigned directly here, so the redraw is what brings the window to look
         // at it again.
         App->Redraw();
         Backend.PushKey(tv::kbEnd);
         Backend.PushTimeout();
       },
       [&] {
         after = Backend.Attr(1 + 69, 2);
         Backend.PushKey(tv::kbF5);
         PushNo();
       }});
  // 0x1E is the normal text colour and 0x17 the dimmed one. The character has not changed in
  // between, so the new colour comes from the style alone.
  EXPECT_EQ(before, 0x1E);
  EXPECT_EQ(after, 0x17);
}
