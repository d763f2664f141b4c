// Each option dialog as it opens with the default settings: every
// character and every attribute of the dialog and its shadow, written out
// here.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "commands.h"
#include "news_commands.h"
#include "screen_snapshot.h"

namespace {

using namespace brevium;
using testutil::TScreenShot;

// One letter per attribute of the colour palette.
const testutil::TColourLegend Legend = {
    {'d', 0x71},  // desktop
    {'w', 0x70},  // menu bar, status line, labels, button shadows
    {'r', 0x74},  // hot letters of the menu bar and status line
    {'F', 0x7F},  // dialog frame and background
    {'i', 0x7A},  // close icon
    {'y', 0x7E},  // a label's hot letter
    {'c', 0x30},  // radio buttons and check boxes
    {'b', 0x20},  // a button
    {'B', 0x2F},  // the focused button
    {'e', 0x2E},  // a button's hot letter
    {'n', 0x1F},  // an input line
    {'s', 0x08},  // shadow
};

// Opens a dialog in the running program, copies the whole screen and leaves the dialog again. The
// tests then compare one rectangle of that copy with a written snapshot, since the dialog itself
// is closed by the time ScreenOf returns.
class DialogScreenTest : public testutil::AppTest {
 protected:
  // The screen while the dialog of `command` is open.
  tv::TScreenBuffer ScreenOf(std::uint16_t command) {
    // Lives outside the steps because the second one fills it through the reference capture; it is
    // returned after Run has ended.
    tv::TScreenBuffer shown;
    // The first step only queues the command. The dialog is not on the screen until the program
    // has fetched and handled it, so the picture has to wait for a second step.
    Run({[&] { Backend.PushEvent(tv::TEvent::Command(command)); },
         [&] {
           // Taken before Esc is queued and kept as a copy, so that redrawing the desktop after
           // the dialog closes does not change it.
           shown = Backend.Screen();
           // Ends the dialog without storing anything, which leaves Config as it was; 27 is the
           // character code of Esc.
           Backend.PushKey(tv::kbEsc, 27);
         }});
    return shown;
  }
};

// Each dialog with its shadow, and the cells of the screen they cover.
const tv::TRect ColourDialogArea{20, 2, 62, 23};  // columns 20-61, rows 2-22
// clang-format off
const TScreenShot ColourDialog = {
    {
        "╔═[■]══════ From Label Color ══════════╗▒▒",
        "║                                      ║▒▒",
        "║   Colors                             ║▒▒",
        "║   ( ) Blue              Discard  ▄   ║▒▒",
        "║   ( ) Green             ▀▀▀▀▀▀▀▀▀▀   ║▒▒",
        "║   ( ) Cyan                           ║▒▒",
        "║   ( ) Red                Save   ▄    ║▒▒",
        "║   ( ) Magenta           ▀▀▀▀▀▀▀▀▀    ║▒▒",
        "║   ( ) Brown                          ║▒▒",
        "║   (•) Grey               Help   ▄    ║▒▒",
        "║   ( ) Dark Grey         ▀▀▀▀▀▀▀▀▀    ║▒▒",
        "║   ( ) Light Blue                     ║▒▒",
        "║   ( ) Light Green                    ║▒▒",
        "║   ( ) Light Cyan                     ║▒▒",
        "║   ( ) Light Red                      ║▒▒",
        "║   ( ) Light Magenta                  ║▒▒",
        "║   ( ) Yellow                         ║▒▒",
        "║   ( ) White                          ║▒▒",
        "║                                      ║▒▒",
        "╚══════════════════════════════════════╝▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
    },
    {
        "FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFdd",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFwywwwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFbebbbbbbbbwFFFFss",
        "FFFcccccccccccccccccccFFFwwwwwwwwwwwFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFBBeBBBBBBwFFFFFss",
        "FFFcccccccccccccccccccFFFwwwwwwwwwwFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFbbebbbbbbwFFFFFss",
        "FFFcccccccccccccccccccFFFwwwwwwwwwwFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "ddssssssssssssssssssssssssssssssssssssssss",
    }};
// clang-format on

const tv::TRect BbsStyleDialogArea{10, 5, 71, 20};  // columns 10-70, rows 5-19
// clang-format off
const TScreenShot BbsStyleDialog = {
    {
        "╔═[■]═══════════ Non-RIP! Newsletter Style ═══════════════╗▒▒",
        "║                                                         ║▒▒",
        "║   Styles                                                ║▒▒",
        "║   (•) Single-Line                          (Bordered)   ║▒▒",
        "║   ( ) Double-Line                          (Bordered)   ║▒▒",
        "║   ( ) Double Horiz. / Single Vert. (side)  (Bordered)   ║▒▒",
        "║   ( ) Single Horiz. / Double Vert. (side)  (Bordered)   ║▒▒",
        "║   ( ) Single-Line Top & Bottom         (Top & Bottom)   ║▒▒",
        "║   ( ) Double-Line Top & Bottom         (Top & Bottom)   ║▒▒",
        "║   ( ) Computer Paper Look-alike                         ║▒▒",
        "║                                                         ║▒▒",
        "║   Discard  ▄      Save   ▄      Help   ▄                ║▒▒",
        "║   ▀▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀                ║▒▒",
        "╚═════════════════════════════════════════════════════════╝▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
    },
    {
        "FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFdd",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFwwywwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFbebbbbbbbbwFFFFBBeBBBBBBwFFFFbbebbbbbbwFFFFFFFFFFFFFFFFFss",
        "FFFwwwwwwwwwwwFFFFwwwwwwwwwwFFFFwwwwwwwwwwFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "ddsssssssssssssssssssssssssssssssssssssssssssssssssssssssssss",
    }};
// clang-format on

const tv::TRect RipStyleDialogArea{20, 7, 61, 19};  // columns 20-60, rows 7-18
// clang-format off
const TScreenShot RipStyleDialog = {
    {
        "╔═[■]═══ RIP! Newsletter Style ═══════╗▒▒",
        "║                                     ║▒▒",
        "║   Styles                            ║▒▒",
        "║   (•) Standard RIP! Styled Border   ║▒▒",
        "║   ( ) Windows Clone                 ║▒▒",
        "║   ( ) Computer Paper Look-alike     ║▒▒",
        "║                                     ║▒▒",
        "║                                     ║▒▒",
        "║  Discard  ▄    Save   ▄    Help   ▄ ║▒▒",
        "║  ▀▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀ ║▒▒",
        "╚═════════════════════════════════════╝▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
    },
    {
        "FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFdd",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFwwywwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFcccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccFFFss",
        "FFFcccccccccccccccccccccccccccccccccFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFbebbbbbbbbwFFBBeBBBBBBwFFbbebbbbbbwFFss",
        "FFwwwwwwwwwwwFFwwwwwwwwwwFFwwwwwwwwwwFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "ddsssssssssssssssssssssssssssssssssssssss",
    }};
// clang-format on

const tv::TRect SetupDialogArea{16, 2, 66, 23};  // columns 16-65, rows 2-22
// clang-format off
const TScreenShot SetupDialog = {
    {
        "╔═[■]═══════════ Brevium! Setup ═══════════════╗▒▒",
        "║                                              ║▒▒",
        "║   Toggles                                    ║▒▒",
        "║   [ ] Append Newsletter                      ║▒▒",
        "║   [ ] Add @NOSTOP@                           ║▒▒",
        "║   [X] Add @CLS@                              ║▒▒",
        "║   [ ] Enable RIP! Graphics                   ║▒▒",
        "║                                              ║▒▒",
        "║                                              ║▒▒",
        "║                                              ║▒▒",
        "║                                              ║▒▒",
        "║   Output Path     (Blank for CURRENT PATH)   ║▒▒",
        "║                                              ║▒▒",
        "║                                              ║▒▒",
        "║   Newsletter \"From\" Field                    ║▒▒",
        "║   The Sysop                                  ║▒▒",
        "║                                              ║▒▒",
        "║   Discard  ▄      Save   ▄      Help   ▄     ║▒▒",
        "║   ▀▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀     ║▒▒",
        "╚══════════════════════════════════════════════╝▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
    },
    {
        "FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFdd",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFwywwwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFss",
        "FFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFss",
        "FFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFss",
        "FFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFwywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwFFFss",
        "FFFnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFwwwwwwwwwwwwwywwwwwwwwwwwwwwwwwwwwFFFFFFFFFFFss",
        "FFFnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnFFFFFFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "FFFbebbbbbbbbwFFFFBBeBBBBBBwFFFFbbebbbbbbwFFFFFFss",
        "FFFwwwwwwwwwwwFFFFwwwwwwwwwwFFFFwwwwwwwwwwFFFFFFss",
        "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFss",
        "ddssssssssssssssssssssssssssssssssssssssssssssssss",
    }};
// clang-format on

TEST_F(DialogScreenTest, ColourDialogOpensOnGreyWithSaveFocused) {
  // The rectangle is 42 columns by 21 rows: a dialog of 40 by 20 and a shadow two columns wide at
  // the right and one row high below. The shadow is shifted by the same amounts, which is why the
  // top right and bottom left corners show two desktop cells. The default FromLabelColor is 7, and
  // value v stands in snapshot row v + 2, so the mark is on Grey in row 9. The capital B cells
  // around "Save" are the focus.
  EXPECT_TRUE(
      testutil::RegionIs(ScreenOf(cmFromLabelColor), ColourDialogArea, ColourDialog, Legend));
}

// The other four colour dialogs differ from the first only in the title and
// in the entry their default marks.
TEST_F(DialogScreenTest, EachColourDialogHasItsTitleAndDefault) {
  struct Case {
    std::uint16_t Command;
    std::string TitleRow;
    std::size_t MarkedRow;  // the marked entry's row in the snapshot: Blue is row 3
  };
  // The rows follow from the defaults by the same v + 2: SysopNameColor 15 is White in row 17,
  // DateTimeColor 11 is Light Cyan in row 13, BorderColor 1 is Blue in row 3 and NewsletterColor 3
  // is Cyan in row 5. A changed default needs a changed row here.
  const Case cases[] = {
      {cmSysopNameColor, "╔═[■]══════ Sysop Name Color ══════════╗▒▒", 17},
      {cmDateTimeColor, "╔═[■]══════ Date/Time Color ═══════════╗▒▒", 13},
      {cmBorderColor, "╔═[■]════════ Border Color ════════════╗▒▒", 3},
      {cmNewsletterColor, "╔═[■]══════ Newsletter Color ══════════╗▒▒", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.TitleRow);
    // Drops the program of the previous case, so that its views and focus do not carry over into
    // the next dialog.
    App.reset();
    // A copy, because the edits below would otherwise pile up in the shared snapshot: the second
    // case would then start with the first one's title and mark.
    TScreenShot expected = ColourDialog;
    // Replaces the whole row including its two desktop cells, so a title row must be exactly as
    // wide as the one it stands in for. The colour row needs no edit, as title and frame share the
    // letter F.
    expected.Text[0] = c.TitleRow;
    std::string& grey = expected.Text[9];
    // The marked button is five bytes long in UTF-8, since the bullet alone takes three, while the
    // empty one is three bytes. Replacing only three bytes would leave two stray bytes of the
    // bullet in the row and shift what follows.
    grey.replace(grey.find("(•)"), std::string("(•)").size(), "( )");
    std::string& marked = expected.Text[c.MarkedRow];
    // Three bytes are right here because "( )" is plain ASCII. The row must contain an empty
    // button: if find returned npos, replace would throw std::out_of_range. Row 17, for example,
    // turns from "( ) White" into "(•) White".
    marked.replace(marked.find("( )"), 3, "(•)");
    // Only the text was edited. The colours are compared unchanged, because a marked entry has the
    // same attribute as an unmarked one and the focus starts on Save in these dialogs too.
    EXPECT_TRUE(testutil::RegionIs(ScreenOf(c.Command), ColourDialogArea, expected, Legend));
  }
}

// The default BbsStyle is 1, so the mark is in snapshot row 3, the first entry. The area is 61
// columns by 15 rows, a dialog of 59 by 14 with its shadow.
TEST_F(DialogScreenTest, BbsStyleDialogOpensOnTheFirstStyle) {
  // The hot letter of "Styles" is its second one, the t in column 5 of the snapshot, because S is
  // the hot letter of the Save button.
  EXPECT_TRUE(
      testutil::RegionIs(ScreenOf(cmNewsletterStyle), BbsStyleDialogArea, BbsStyleDialog, Legend));
}

TEST_F(DialogScreenTest, RipStyleDialogOpensOnTheFirstStyle) {
  // RIP! graphics are off by default, as the empty box in the setup snapshot shows, so they are
  // switched on before cmRipSetup is sent.
  Config.RipEnabled = 1;
  // The area is 41 columns by 12 rows, a dialog of 39 by 11 with its shadow, and RipStyle 1 puts
  // the mark in row 3. The buttons start in column 2 here, one further left than in the style
  // dialog for plain text.
  EXPECT_TRUE(testutil::RegionIs(ScreenOf(cmRipSetup), RipStyleDialogArea, RipStyleDialog, Legend));
}

// Of the four toggles only AddCls is 1 in a default record, so row 5 has the single X. The name's
// input line in row 15 shows the nine characters of "The Sysop" and no focus, which is on Save.
TEST_F(DialogScreenTest, SetupDialogOpensWithTheDefaults) {
  // The colours matter most for the empty output path: row 12 is blank in the text, and only its n
  // cells prove that an input line is there and how wide it is. The area is 50 columns by 21 rows,
  // a dialog of 48 by 20 with its shadow.
  EXPECT_TRUE(testutil::RegionIs(ScreenOf(cmSetup), SetupDialogArea, SetupDialog, Legend));
}

}  // namespace
