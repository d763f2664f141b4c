// The application shell in the headless backend: start-up screen, menus,
// status line, command states, the clock and the order of event handling.
#include <gtest/gtest.h>

#include <random>

#include "app_harness.h"
#include "commands.h"
#include "edit_state.h"
#include "fault.h"
#include "news_commands.h"
#include "palette.h"
#include "path.h"
#include "screen_snapshot.h"

namespace {

using testutil::AppTest;
using namespace brevium;

// The column where `text` starts in a screen row, or -1.
int ColumnOf(const std::string& row, const std::string& text) {
  const auto at = row.find(text);
  // The result is a byte offset, which equals a screen column only while the row holds one byte
  // per cell. RipItemAttribute builds its row that way; UTF-8 text with box characters in front of
  // the match would shift the result.
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Adds nothing to AppTest; the derived class gives these tests a suite name of their own.
class NewsAppTest : public AppTest {};

// The whole start screen: menu bar with the clock in its normal colour,
// the desktop pattern, the status line with F5 Done greyed.
TEST_F(NewsAppTest, StartScreenShowsMenuBarClockAndStatusLine) {
  // 25 rows of 80 cells: the menu bar, 23 rows of desktop and the status line. The clock fills
  // columns 71 to 78 with a blank after it. The test sets no time itself, so 09:05:03 has to be
  // the time the fixture starts with.
  const std::vector<std::string> text = {
      "  Newsletter  Options  Utilities                                       09:05:03 ",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
      " F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      ",
  };
  // One letter per cell, in step with the rows above, so a change to a caption must be made in
  // both tables. Options starts at column 14 and so does its h. The greyed run covers columns 9 to
  // 17: "F5 Done" and a blank on either side.
  const std::vector<std::string> colours = {
      "nnhnnnnnnnnnnnhnnnnnnnnhnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
      "nhhnnnnnngggggggggnhhhhhnnnnnnnhhhhhnnnnnnnnnnnnnnhhhnnnnnnnnnnnnnnnnnnnnnnnnnnn",
  };
  // n normal, h hot letter, d desktop, g greyed
  const testutil::TColourLegend legend = {{'n', 0x70}, {'h', 0x74}, {'d', 0x71}, {'g', 0x78}};
  // Run takes a list of stages. A stage pushes input or looks at the program, and the stage after
  // it sees what the event loop made of that input.
  Run({[&] {
    EXPECT_TRUE(testutil::ScreenIs(Backend.Screen(), testutil::TScreenShot{text, colours}, legend));
  }});
}

TEST_F(NewsAppTest, CommandStatesAfterConstruction) {
  // App must exist before it is asked anything. No stage is run here, so the states are those that
  // hold before any scripted event.
  Start();
  EXPECT_FALSE(App->IsEnabled(tv::cmClose));
  EXPECT_FALSE(App->IsEnabled(tv::cmSave));
  EXPECT_FALSE(App->IsEnabled(tv::cmSaveAs));
  EXPECT_FALSE(App->IsEnabled(cmRipSetup));  // RipEnabled 0 by default
  // cmDeleteNewsletter is in neither group because its state follows the files on disk, which
  // later tests cover. The number streamed after the check tells which command failed, since the
  // whole list shares one line.
  for (std::uint16_t c : std::vector<std::uint16_t>{
           tv::cmQuit, tv::cmMenu, std::uint16_t(cmInformation), std::uint16_t(cmCreateNewsletter),
           std::uint16_t(cmFromLabelColor), std::uint16_t(cmNewsletterStyle),
           std::uint16_t(cmSetup), std::uint16_t(cmSaveConfig), std::uint16_t(cmShell),
           std::uint16_t(cmChangeDirectory)})
    EXPECT_TRUE(App->IsEnabled(c)) << c;
}

TEST_F(NewsAppTest, RipSetupFollowsAnyNonZeroRipEnabledAtStart) {
  struct Case {
    std::uint8_t Rip;
    bool Enabled;
  };
  // The value 2 matters: a comparison with 1 would pass the first two cases and fail this one.
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    // Has to be set before the application is built, because the command's state is checked
    // straight after construction, with no event in between.
    Config.RipEnabled = c.Rip;
    // Declared before the application so that it is destroyed after it.
    tv::THeadlessBackend backend;
    TNewsApp app(backend);
    EXPECT_EQ(app.IsEnabled(cmRipSetup), c.Enabled) << int(c.Rip);
  }
}

// Opens Options > Newsletter options and reads the attribute of the
// "Rip Graphics setup" item.
std::uint8_t RipItemAttribute(testutil::StagedBackend& backend) {
  // Pushes no input: the menu holding the item must already be on screen, which the caller's first
  // stage sees to. The row takes one byte from each cell, so the offset found in it is a column.
  for (int y = 0; y < backend.Height; ++y) {
    std::string row;
    for (int x = 0; x < backend.Width; ++x) row += static_cast<char>(backend.Char(x, y));
    const int x = ColumnOf(row, "Rip Graphics setup");
    // The second letter is read, since a hot letter has a colour of its own (0x74 on the start
    // screen) and could not be compared with the normal 0x70.
    if (x >= 0) return backend.Attr(x + 1, y);
  }
  // Records the failure without leaving the test. The 0 returned is neither 0x78 nor 0x70, so the
  // caller's comparison fails as well.
  ADD_FAILURE() << "no Rip Graphics setup item on\n" << backend.ScreenText();
  return 0;
}

TEST_F(NewsAppTest, RipGraphicsSetupIsGreyedWithRipDisabled) {
  struct Case {
    std::uint8_t Rip;
    std::uint8_t Attr;
  };
  for (Case c : {Case{0, 0x78}, Case{1, 0x70}}) {
    SCOPED_TRACE(int(c.Rip));
    // The application of the round before goes first, so that the new setting meets a newly built
    // one.
    App.reset();
    Config.RipEnabled = c.Rip;
    // Stays 0 if the second stage is never reached, and 0 matches neither case.
    std::uint8_t seen = 0;
    Backend.NextStage = 0;
    Run({[&] {
           Backend.PushKey(tv::kbAltO);
           Backend.PushKey(tv::kbEnter, 13);
         },
         [&] {
           // Read before the Esc keys are pushed, as they close the menus and take the item off
           // the screen.
           seen = RipItemAttribute(Backend);
           Backend.PushKey(tv::kbEsc, 27);
           Backend.PushKey(tv::kbEsc, 27);
           Backend.PushKey(tv::kbEsc, 27);
         }});
    EXPECT_EQ(seen, c.Attr);
  }
}

TEST_F(NewsAppTest, MenusOpenByAltLetterF10AndMouse) {
  struct Case {
    const char* How;
    std::function<void(testutil::StagedBackend&)> Open;
    const char* Shows;
  };
  const std::vector<Case> cases = {
      {"Alt+N", [](auto& b) { b.PushKey(tv::kbAltN); }, "Create a newsletter"},
      {"Alt+O", [](auto& b) { b.PushKey(tv::kbAltO); }, "Newsletter options"},
      {"Alt+U", [](auto& b) { b.PushKey(tv::kbAltU); }, "DOS Shell"},
      // F10 lights the bar; Down drops the highlighted menu.
      {"F10 Down",
       [](auto& b) {
         b.PushKey(tv::kbF10);
         b.PushKey(tv::kbDown);
       },
       "Create a newsletter"},
      {"F10 Right Right Down",
       [](auto& b) {
         // F10 starts at Newsletter, so two steps to the right pass Options and reach Utilities.
         b.PushKey(tv::kbF10);
         b.PushKey(tv::kbRight);
         b.PushKey(tv::kbRight);
         b.PushKey(tv::kbDown);
       },
       "Change Directory"},
      {"mouse on Utilities",
       [](auto& b) {
         // Positions count from 0. Utilities covers columns 23 to 31 of row 0, so column 25 lies
         // inside the word.
         b.PushClick({25, 0});
       },
       "Change Directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.How);
    App.reset();
    std::string screen;
    Run({[&] { c.Open(Backend); },
         [&] {
           // The screen is copied while the menu is open and checked after Run, when the menu has
           // been closed again.
           screen = Screen();
           Backend.PushKey(tv::kbEsc, 27);
           Backend.PushKey(tv::kbEsc, 27);
         }});
    EXPECT_NE(screen.find(c.Shows), std::string::npos) << screen;
  }
}

TEST_F(NewsAppTest, DeleteItemFollowsFilesBetweenEvents) {
  std::vector<bool> seen;
  // Notes the state, then pushes a timeout so that the loop has an event to take before the next
  // stage.
  auto look = [&] {
    seen.push_back(App->IsEnabled(cmDeleteNewsletter));
    Backend.PushTimeout();
  };
  Run({[&] { Backend.PushTimeout(); }, look,
       [&] {
         Put("NEWSLTR.BBS", "x");
         Backend.PushTimeout();
       },
       look,
       [&] {
         // Both changes fall within one stage, so no event comes while neither file exists. With
         // NEWSLTR.BBS gone, the third answer can be true only through the lower-case newsltr.rip.
         std::remove("NEWSLTR.BBS");
         Put("newsltr.rip", "x");
         Backend.PushTimeout();
       },
       look,
       [&] {
         std::remove("newsltr.rip");
         Backend.PushTimeout();
       },
       look});
  // In order: no file, NEWSLTR.BBS, newsltr.rip alone, and no file again.
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false}));
}

TEST_F(NewsAppTest, DeleteItemLooksInTheOutputPath) {
  // The directory is made in lower case while the setting below says OUT, so the lookup has to
  // ignore case.
  ASSERT_EQ(mkdir(At("out").c_str(), 0755), 0);
  Put("out/NEWSLTR.BBS", "x");
  std::vector<bool> seen;
  Run({[&] { Backend.PushTimeout(); },
       [&] {
         // Still false: the file lies in the subdirectory and the output path does not point there
         // yet.
         seen.push_back(App->IsEnabled(cmDeleteNewsletter));
         // Changed while the program runs; the next stage expects both the command state and
         // OutputPrefix, with its closing backslash, to have followed.
         Config.OutputPath.Set("OUT");
         Backend.PushTimeout();
       },
       [&] {
         seen.push_back(App->IsEnabled(cmDeleteNewsletter));
         EXPECT_EQ(App->OutputPrefix, "OUT\\");
         // A path that does not exist has to count as holding no newsletter, so the item goes off
         // again.
         Config.OutputPath.Set("MISSING");
         Backend.PushTimeout();
       },
       [&] { seen.push_back(App->IsEnabled(cmDeleteNewsletter)); }});
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(NewsAppTest, CompletionStepRunsBeforeTheEventIsHandled) {
  // A save has just succeeded and the edit window has said that it was
  // closed: the program generates before it takes the next key, and the
  // delete command follows the files it wrote.
  Put("BREVIUM", "Hello\r\n");
  Start();
  EditState = esGenerationDue;
  bool generatedBeforeKey = false;
  Run({[&] {
         // The command is handed to the program itself, while the key waits in the backend's
         // script.
         App->PutEvent(tv::TEvent::Command(cmNewsletterEditEnded));
         // A key nobody takes: it only shows that nothing came first.
         Backend.PushKey('x');
       },
       [&] {
         // Both parts are needed: the output has been written and the source text BREVIUM is gone,
         // so the generation has run to its end.
         generatedBeforeKey = FileExists("NEWSLTR.BBS") && !FileExists("BREVIUM");
         EXPECT_TRUE(App->IsEnabled(cmDeleteNewsletter));
         EXPECT_EQ(EditState, esNothingPending);
       }});
  EXPECT_TRUE(generatedBeforeKey);
}

TEST_F(NewsAppTest, ClockRollsOverMidnightAndTicksWithAMenuOpen) {
  // Two seconds before midnight, so the two timeouts below, worth a second each, carry the clock
  // to 23:59:59 and then 00:00:00.
  Time.Set({2026, 12, 22, 23, 59, 58, 0});
  std::vector<std::string> shown;
  Run({[&] { Backend.PushKey(tv::kbAltN); },
       [&] {
         // The clock's eight columns. The menu bar is plain ASCII, so byte offsets and columns
         // agree here.
         shown.push_back(Line(0).substr(71, 8));
         Backend.PushTimeout();
       },
       [&] {
         shown.push_back(Line(0).substr(71, 8));
         Backend.PushTimeout();
       },
       [&] {
         shown.push_back(Line(0).substr(71, 8));
         // Shows that the menu stayed open through both ticks; otherwise the times would say
         // nothing about a clock running behind a menu.
         EXPECT_NE(Screen().find("Create a newsletter"), std::string::npos);
         Backend.PushKey(tv::kbEsc, 27);
       }});
  EXPECT_EQ(shown, (std::vector<std::string>{"23:59:58", "23:59:59", "00:00:00"}));
}

TEST_F(NewsAppTest, PaletteEntries64To71) {
  struct Case {
    tv::TColorMode Mode;
    std::string Tail;
  };
  for (const Case& c : {Case{tv::TColorMode::Color, "\x37\x3F\x3A\x13\x13\x30\x3E\x1E"},
                        Case{tv::TColorMode::BlackWhite, "\x07\x0F\x07\x70\x70\x07\x0F\x70"},
                        Case{tv::TColorMode::Monochrome, "\x07\x0F\x07\x70\x70\x07\x0F\x70"}}) {
    tv::THeadlessBackend backend(80, 25, c.Mode);
    TNewsApp app(backend);
    const tv::TPalette& p = app.GetPalette();
    // Fatal on purpose: substr(63) throws if the palette is shorter than 63 bytes.
    ASSERT_EQ(p.Size(), 71);
    // Palette entries count from 1 and bytes from 0, so entry 64 is byte 63. The 63 standard
    // entries and these 8 make 71.
    EXPECT_EQ(p.Bytes().substr(63), c.Tail);
    EXPECT_EQ(p.Bytes().substr(0, 63), tv::StandardAppPalette(app.AppPalette).Bytes());
  }
}

TEST_F(NewsAppTest, SaveConfigurationWritesTheSettingsFile) {
  Run({[&] {
    Backend.PushKey(tv::kbAltO);
    // Picks the item by its hot letter in the open Options menu.
    Backend.PushText("s");
    Backend.PushTimeout();
  }});
  const std::string file = Get("BREVIUM.CFG");
  // Fatal, since substr(148) would throw on a file shorter than that.
  ASSERT_EQ(file.size(), 182u);
  // A length byte of 9 and then the nine characters, ten bytes in all. The hex escape ends at the
  // T because T is no hex digit; text starting with a digit or A to F would be drawn into it.
  EXPECT_EQ(file.substr(148, 10), std::string("\x09The Sysop"));
}

TEST_F(NewsAppTest, SaveConfigurationFailureShowsAnErrorAndGoesOn) {
  // Earlier contents, there to show at the end that a failed save leaves the existing file as it
  // was.
  Put("BREVIUM.CFG", "old");
  // Stays in force until the test returns, so it covers the whole run.
  dos::ScopedFaults faults({dos::Fault{dos::FileOp::Write, "", dos::deDiskWriteError}});
  std::string box;
  Run({[&] {
         Backend.PushKey(tv::kbAltO);
         Backend.PushText("s");
       },
       [&] {
         box = Screen();
         // Enter dismisses the error box; the last stage then finds the message gone and the
         // program still taking events.
         Backend.PushKey(tv::kbEnter, 13);
         Backend.PushTimeout();
       },
       [&] { EXPECT_EQ(Screen().find("Error writing"), std::string::npos); }});
  // The box breaks the message inside the file name, after "BREVIUM.", so the text is matched in
  // pieces, line by line.
  EXPECT_TRUE(
      testutil::ShowsLines(box, {"Error writing file", dos::GetCurrentDirectory() + "\\BREVIUM.",
                                 "CFG. Disk write error (error 101)."}))
      << box;
  EXPECT_EQ(Get("BREVIUM.CFG"), "old");
}

TEST_F(NewsAppTest, OnlyTheLeftButtonActsOutsideTheStatusLine) {
  std::string afterRight, afterLeft;
  Run({[&] {
         // Column 4 lies on Newsletter. Both clicks use the same spot, so the button is the one
         // difference between them.
         Backend.PushClick({4, 0}, tv::mbRightButton);
       },
       [&] {
         afterRight = Screen();
         Backend.PushClick({4, 0}, tv::mbLeftButton);
       },
       [&] {
         afterLeft = Screen();
         Backend.PushKey(tv::kbEsc, 27);
       }});
  EXPECT_EQ(afterRight.find("Create a newsletter"), std::string::npos) << afterRight;
  EXPECT_NE(afterLeft.find("Create a newsletter"), std::string::npos) << afterLeft;
}

TEST_F(NewsAppTest, AnyButtonOnTheStatusLineIssuesItsCommand) {
  bool stillRunning = false;
  // "Alt-X Exit" lies at columns 19 to 28 of the bottom line: a right-button
  // press there ends the program before the next stage is needed.
  Run({[&] { Backend.PushClick({22, 24}, tv::mbRightButton); }, [&] { stillRunning = true; }});
  EXPECT_FALSE(stillRunning);
  EXPECT_FALSE(Backend.Ended);
}

TEST_F(NewsAppTest, DamagedSettingsFilesStillGiveAWorkingProgram) {
  // The fixed seed gives the same files on every run, so a failing round can be repeated by its
  // number.
  std::mt19937 random(1222);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    App.reset();
    // Lengths run from 0 to 259 bytes, which takes in the empty file, files cut short and files
    // longer than the 182 bytes the program saves.
    std::string bytes(std::size_t(random() % 260), '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    Put("BREVIUM.CFG", bytes);
    // Reads the damaged file into the settings before Run, with the old application already gone,
    // so that the new one starts from them.
    LoadConfig();
    std::string menuBar;
    Run({[&] {
           Backend.PushKey(tv::kbAltO);
           Backend.PushKey(tv::kbEnter, 13);
         },
         [&] {
           menuBar = Line(0);
           Backend.PushKey(tv::kbEsc, 27);
           Backend.PushKey(tv::kbEsc, 27);
         }});
    // rfind with position 0 tests for a prefix, which leaves the clock at the end of the row out
    // of the comparison.
    EXPECT_EQ(menuBar.rfind("  Newsletter  Options  Utilities", 0), 0u) << menuBar;
  }
}

}  // namespace
