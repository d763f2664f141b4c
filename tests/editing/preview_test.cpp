// The preview of the newsletter while it is edited: F9 over the desktop,
// Ctrl+F9 beside the editor, both as callers will see the newsletter.
#include <gtest/gtest.h>

#include <filesystem>

#include "app_harness.h"
#include "editor.h"
#include "news_edit_window.h"
#include "preview_window.h"
#include "screen_snapshot.h"

namespace {

using namespace brevium;

// Scripted keys, clicks and timeouts go into Backend, the application works them off, and the
// tests compare what then stands on the screen. Run takes a list of steps: one step queues input,
// and the step after it sees the result, so a screen must be read in a later step than the keys
// that change it. Settings go into Config before Run starts. Tests that loop over cases call SetUp
// and TearDown themselves, so that a case begins with a fresh application and not with the text,
// style or scroll position of the one before.
class PreviewTest : public testutil::AppTest {
 public:
  // These keys have to come first in a run: the text the tests push next is meant for the editor
  // that opens here, and without it Editor() has no window to look in.
  void PushCreate() {
    Backend.PushKey(tv::kbAltN);
    Backend.PushText("c");
    Backend.PushKey(tv::kbEnter, 13);
  }
  void PushEsc() { Backend.PushKey(tv::kbEsc, 27); }
  // The event is built by hand because the wheel needs a place as well as a direction. The place
  // has to lie over the preview: {40, 10} does when the preview fills the desktop, {40, 16} when
  // it has the lower part, rows 12-23.
  void PushWheel(tv::TPoint where, std::int8_t wheel) {
    tv::TEvent e;
    e.What = tv::evMouseWheel;
    e.Mouse.Where = where;
    e.Mouse.Wheel = wheel;
    Backend.PushEvent(e);
  }
  // Creates a newsletter, types `text`, presses `key`, and keeps the
  // screen that follows.
  tv::TScreenBuffer ScreenAfter(const std::string& text, std::uint16_t key) {
    tv::TScreenBuffer shown;
    // The copy is made in a second step, when the text and the key have been worked off but the
    // run has not yet ended. A "\r" in the text acts as Enter, and the key comes last, so it meets
    // the finished text.
    Run({[&] {
           PushCreate();
           Backend.PushText(text);
           Backend.PushKey(key);
         },
         [&] { shown = Backend.Screen(); }});
    return shown;
  }
  tv::TFileEditor* Editor() const {
    // The window is looked up anew at each call, so no pointer is kept from one step to the next.
    // The result is null when no newsletter window is open; callers that use it directly must run
    // in a step after PushCreate and before the window closes.
    TNewsEditWindow* window = OpenNewsletterWindow(*App);
    return window ? window->Editor : nullptr;
  }
  // The names in the current directory.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // Takes bare names from Root alone, not from directories below it. The iterator promises no
    // order, so a test that expects more than one name would have to sort them first; comparing
    // with an empty list needs no sorting.
    for (const auto& entry : std::filesystem::directory_iterator(Root))
      names.push_back(entry.path().filename().string());
    return names;
  }
  // "Line 1" to "Line n", each ended by Enter.
  static std::string NumberedLines(int n) {
    std::string text;
    // The last Enter leaves the cursor on an empty line after line n. That line gets no row in the
    // preview: 40 lines give 46 rows, which are the 40 and the six of header, frame, footer and
    // pause.
    for (int i = 1; i <= n; ++i) text += "Line " + std::to_string(i) + "\r";
    return text;
  }

  // The cells between the menu bar and the status line, rows 1-23, where
  // the preview and the editor lie.
  static tv::TRect Desktop() { return {0, 1, 80, 24}; }

  // m menu bar and status line, r their key letters, g what is off
  // there, F a frame, i its icons, f a passive frame, T the editor's
  // text, s its scroll bars; the newsletter's own colours: w light grey,
  // W white, c light cyan, b blue, a cyan, y yellow, q black on cyan
  // (black on light grey shows as m).
  static testutil::TColourLegend Legend() {
    // The values are DOS text attributes, background in the high four bits and writing in the low
    // four: 0x1E is yellow on blue. No letter and no attribute occurs twice, so a letter in an
    // expected screen stands for exactly one colour. Keep it so when adding a pair.
    return {{'m', 0x70}, {'r', 0x74}, {'g', 0x78}, {'F', 0x1F}, {'i', 0x1A},
            {'f', 0x17}, {'T', 0x1E}, {'s', 0x31}, {'w', 0x07}, {'W', 0x0F},
            {'c', 0x0B}, {'b', 0x01}, {'a', 0x03}, {'y', 0x0E}, {'q', 0x30}};
  }
};

// The default settings: style 1, the @CLS@ line, the default colours. A
// colour code and a pause in the text act as they will for callers (the
// frame takes their letters for columns, as the writer counts them).
TEST_F(PreviewTest, F9ShowsStyle1AsCallersSeeIt) {
  // The right border shows how code letters are counted. It normally stands in column 78; "@0E@"
  // and "@03@" take 8 letters, which puts it in column 70, and "@PAUSE@" takes 7, which puts it in
  // column 71. The pause also splits its line over three rows: the start, the pause bar and the
  // rest. With the blank @CLS@ row that makes the 12 rows of the bottom line.
  const std::vector<std::string> text = {
      "╔═[■]════════════ NEWSLTR.BBS, style 1: Single-Line (Bordered) ════════════════╗",
      "                                                                                ",
      " From: The Sysop                                           12/22/26 - 09:05:03  ",
      "┌─────────────────────────────────────────────────────────────────────────────┐ ",
      "│ Welcome to the board!                                                       │ ",
      "│ New files this week                                                 │         ",
      "│                                                                               ",
      "─────────────────────── pause: the caller presses a key ────────────────────────",
      "                                                                       │        ",
      "│ Last line                                                                   │ ",
      "└─────────────────────────────────────────────────────────────────────────────┘ ",
      "                        Created by BREVIUM! v3.90 -> v4                         ",
      "─────────────────────── pause: the caller presses a key ────────────────────────",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "╚═ 1-12 of 12 ═════════════════════════════════════════════════════ Esc: back ═╝",
  };
  // Yellow covers just the nine letters of "New files", from @0E@ to @03@. After the pause the
  // line goes on in column 2, where it stopped, so the first two cells of that row were not
  // written and keep the light grey of an empty row. The same grey fills what lies right of the
  // border.
  const std::vector<std::string> colours = {
      "FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWcccccccccccccccccccww",
      "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbw",
      "bbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabw",
      "bbyyyyyyyyyaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabwwwwwwwww",
      "bbwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "aaaaaaaaaaaaaaaaaaaaaaacccccccccccccccccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaaa",
      "wwaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabwwwwwwww",
      "bbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabw",
      "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbw",
      "bbbbbbbbbbbbbbbbbbbbbbbbWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwwwwwwwwwwwwwwww",
      "aaaaaaaaaaaaaaaaaaaaaaacccccccccccccccccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaaa",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
  };
  // The codes are typed like other letters and stay plain text in the editor; they take effect in
  // the preview. The last line has no Enter after it and still gets its row.
  const tv::TScreenBuffer shown = ScreenAfter(
      "Welcome to the board!\r@0E@New files@03@ this week\r@PAUSE@\rLast line", tv::kbF9);
  EXPECT_TRUE(testutil::RegionIs(shown, Desktop(), testutil::TScreenShot{text, colours}, Legend()));
}

// Computer paper: the stripes in their fixed colours, the lines at 68.
TEST_F(PreviewTest, F9ShowsStyle7AsCallersSeeIt) {
  // The text lies in columns 6 to 73, which are the 68 columns between the two strips of holes.
  // The nine rows are the blank @CLS@ row, "From:", a rule, three lines, a rule, the footer and
  // the pause.
  const std::vector<std::string> text = {
      "╔═[■]══════════ NEWSLTR.BBS, style 7: Computer Paper Look-alike ═══════════════╗",
      "                                                                                ",
      "| o | From: The Sysop                                 12/22/26 - 09:05:03 | o | ",
      "| o | - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - | o | ",
      "| o | Welcome to the board!                                               | o | ",
      "| o | Second line                                                         | o | ",
      "| o | Third line                                                          | o | ",
      "| o | - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - | o | ",
      "                        Created by BREVIUM! v3.90 -> v4                         ",
      "─────────────────────── pause: the caller presses a key ────────────────────────",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "                                                                                ",
      "╚═ 1-9 of 9 ═══════════════════════════════════════════════════════ Esc: back ═╝",
  };
  // The stripes change with the row, whatever it holds: header grey, rule cyan, then the lines
  // grey, cyan, grey, and the lower rule cyan. They end at column 78, so the last column stays
  // light grey on black, as do the footer's sides and the empty rows.
  const std::vector<std::string> colours = {
      "FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmw",
      "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqw",
      "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmw",
      "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqw",
      "mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmw",
      "qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqw",
      "wwwwwwwwwwwwwwwwwwwwwwwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwwwwwwwwwwwwwwww",
      "aaaaaaaaaaaaaaaaaaaaaaacccccccccccccccccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaaa",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
  };
  // Has to be set before ScreenAfter, which starts and ends the whole run; a change after it would
  // come too late for the screen compared here.
  Config.BbsStyle = 7;
  const tv::TScreenBuffer shown =
      ScreenAfter("Welcome to the board!\rSecond line\rThird line", tv::kbF9);
  EXPECT_TRUE(testutil::RegionIs(shown, Desktop(), testutil::TScreenShot{text, colours}, Legend()));
}

// Ctrl+F9: the editor keeps the keys above, the preview shows below.
TEST_F(PreviewTest, CtrlF9SplitsTheEditorAboveThePreview) {
  // The 23 desktop rows are shared as 11 for the editor and 12 for the preview. Two of the 12 go
  // to the frame, which leaves 10 rows for the newsletter, drawn over the full width without side
  // lines. The cursor stands at 2:12, just behind the 11 letters of "Second line".
  const std::vector<std::string> text = {
      "╔═[■]════════════ Brevium! - Newsletter Creation / Edit Window ════════════[↑]═╗",
      "║Welcome to the board!                                                         ▲",
      "║Second line                                                                   ■",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▒",
      "║                                                                              ▼",
      "╚═☼═════ 2:12 ════◄■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►─┘",
      "┌──────────────── NEWSLTR.BBS, style 1: Single-Line (Bordered) ────────────────┐",
      "                                                                                ",
      " From: The Sysop                                           12/22/26 - 09:05:03  ",
      "┌─────────────────────────────────────────────────────────────────────────────┐ ",
      "│ Welcome to the board!                                                       │ ",
      "│ Second line                                                                 │ ",
      "└─────────────────────────────────────────────────────────────────────────────┘ ",
      "                        Created by BREVIUM! v3.90 -> v4                         ",
      "─────────────────────── pause: the caller presses a key ────────────────────────",
      "                                                                                ",
      "                                                                                ",
      "└─ 1-8 of 8 ───────────────────────────────────────────── Ctrl+F9: one window ─┘",
  };
  // The frame colours tell who has the keys: the editor's is in the active F, the preview's in the
  // passive f. A change that moved the focus to the preview would show here even with the text
  // unchanged.
  const std::vector<std::string> colours = {
      "FFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFiFFF",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTs",
      "FFFFFFFFFFFFFFFFFFssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssii",
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWcccccccccccccccccccww",
      "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbw",
      "bbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabw",
      "bbaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabw",
      "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbw",
      "bbbbbbbbbbbbbbbbbbbbbbbbWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWwwwwwwwwwwwwwwwwwwwwwwwww",
      "aaaaaaaaaaaaaaaaaaaaaaacccccccccccccccccccccccccccccccccaaaaaaaaaaaaaaaaaaaaaaaa",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
      "ffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffffff",
  };
  const tv::TScreenBuffer shown = ScreenAfter("Welcome to the board!\rSecond line", tv::kbCtrlF9);
  EXPECT_TRUE(testutil::RegionIs(shown, Desktop(), testutil::TScreenShot{text, colours}, Legend()));
}

// One case is one run of its own: the keys follow F9 in their order, then two rows of the screen
// are checked. Status and TopRow are compared as beginnings, so they need just enough text to tell
// the positions apart; the "═" that closes Status keeps 46 from matching a longer number.
struct ScrollCase {
  const char* What;
  std::vector<std::uint16_t> Keys;  // kbNoKey: a notch of the wheel down
  std::string Status;               // the bottom line's start
  std::string TopRow;               // the first row in view, its start
};

// 40 lines make 46 rows (the @CLS@ line, "From:", the frame, the footer
// and the pause), 21 in view.
TEST_F(PreviewTest, KeysAndTheWheelScrollThePreview) {
  const ScrollCase cases[] = {
      {"nothing yet", {}, "╚═ 1-21 of 46 ═", "      "},
      {"down", {tv::kbDown}, "╚═ 2-22 of 46 ═", " From: The Sysop"},
      {"down, down, up", {tv::kbDown, tv::kbDown, tv::kbUp}, "╚═ 2-22 of 46 ═", " From:"},
      {"up at the top", {tv::kbUp}, "╚═ 1-21 of 46 ═", "      "},
      {"a page down", {tv::kbPgDn}, "╚═ 21-41 of 46 ═", "│ Line 18 "},
      {"two pages down stop at the end",
       {tv::kbPgDn, tv::kbPgDn},
       "╚═ 26-46 of 46 ═",
       "│ Line 23 "},
      {"end", {tv::kbEnd}, "╚═ 26-46 of 46 ═", "│ Line 23 "},
      {"ctrl+end", {tv::kbCtrlEnd}, "╚═ 26-46 of 46 ═", "│ Line 23 "},
      {"end, then a page up", {tv::kbEnd, tv::kbPgUp}, "╚═ 6-26 of 46 ═", "│ Line 3 "},
      {"end, then home", {tv::kbEnd, tv::kbHome}, "╚═ 1-21 of 46 ═", "      "},
      {"end, then ctrl+home", {tv::kbEnd, tv::kbCtrlHome}, "╚═ 1-21 of 46 ═", "      "},
      {"the wheel down", {tv::kbNoKey}, "╚═ 4-24 of 46 ═", "│ Line 1 "},
  };
  for (const ScrollCase& c : cases) {
    // Googletest has already called SetUp before the test body and calls TearDown once more after
    // it. Both therefore have to bear being called again by this loop, here and in the other tests
    // that go through cases.
    SetUp();
    std::string status, top;
    Run({[&] {
           PushCreate();
           Backend.PushPaste(NumberedLines(40));
           Backend.PushKey(tv::kbF9);
           for (std::uint16_t key : c.Keys) {
             // kbNoKey is free to stand for the wheel because no case needs to push it as a key.
             // That keeps Keys a plain list in which wheel and keys could also be mixed in order.
             if (key == tv::kbNoKey)
               PushWheel({40, 10}, tv::mwDown);
             else
               Backend.PushKey(key);
           }
         },
         [&] {
           // Row 23 is the preview's bottom frame with its count, row 1 its title, so row 2 is the
           // first row of the newsletter in view. Both are read before Esc is queued, since Esc
           // closes the preview.
           status = Line(23);
           top = Line(2);
           PushEsc();
         }});
    EXPECT_TRUE(status.starts_with(c.Status)) << c.What << ": " << status;
    EXPECT_TRUE(top.starts_with(c.TopRow)) << c.What << ": " << top;
    TearDown();
  }
}

// Esc or F9 closes the preview: the editor is as it was, its text and
// cursor too, and nothing has been written.
TEST_F(PreviewTest, EscOrF9ClosesThePreviewAndTheEditorGoesOn) {
  for (std::uint16_t key : {tv::kbEsc, tv::kbF9}) {
    SetUp();
    tv::TScreenBuffer before, after;
    std::string text;
    bool modified = false;
    std::vector<std::string> files;
    // Left puts the cursor before the "d" of "Second". The "!" typed after the preview has closed
    // then shows whether the cursor was kept: "Secon!d" if it was, "Second!" if it had gone to the
    // end of the line.
    Run({[&] {
           PushCreate();
           Backend.PushText("First\rSecond");
           Backend.PushKey(tv::kbLeft);
         },
         [&] {
           before = Backend.Screen();
           Backend.PushKey(tv::kbF9);
           // The second argument is the character that goes with the key: 27 for Esc, as in
           // PushEsc, and 0 for F9, which has none.
           Backend.PushKey(key, key == tv::kbEsc ? 27 : 0);
         },
         [&] {
           // Kept before the "!" is queued; otherwise the new letter would make the two screens
           // differ although the preview had closed as it should.
           after = Backend.Screen();
           Backend.PushText("!");
         },
         [&] {
           text = Editor()->GetText();
           modified = Editor()->Modified;
           files = Files();  // before the end of the run saves the text
         }});
    // Takes no area, unlike RegionIs: the comparison is with the screen as it was before F9.
    // ShotOf puts that screen into the same letters as the hand-written ones, using the same
    // legend.
    EXPECT_TRUE(testutil::ScreenIs(after, testutil::ShotOf(before, Legend()), Legend())) << key;
    EXPECT_EQ(text, "First\r\nSecon!d") << key;
    // Together with the empty list of files this shows that the preview is made from the text in
    // the editor: the change is still marked as not saved, and opening the preview did not write
    // it out first.
    EXPECT_TRUE(modified);
    EXPECT_EQ(files, std::vector<std::string>{}) << key;
    TearDown();
  }
}

// The title names the style the writer uses: the one set in memory, and
// style 1 for a number the settings file should not hold.
TEST_F(PreviewTest, TheTitleNamesTheBbsStyle) {
  // Style 9 is the case outside 1 to 7 and must give the title of style 1, so the title agrees
  // with the frame that is drawn. A new style needs its row here.
  const std::pair<std::uint16_t, std::string> cases[] = {
      {1, "NEWSLTR.BBS, style 1: Single-Line (Bordered)"},
      {2, "NEWSLTR.BBS, style 2: Double-Line (Bordered)"},
      {3, "NEWSLTR.BBS, style 3: Double Horiz. / Single Vert. (side)"},
      {4, "NEWSLTR.BBS, style 4: Single Horiz. / Double Vert. (side)"},
      {5, "NEWSLTR.BBS, style 5: Single-Line Top & Bottom"},
      {6, "NEWSLTR.BBS, style 6: Double-Line Top & Bottom"},
      {7, "NEWSLTR.BBS, style 7: Computer Paper Look-alike"},
      {9, "NEWSLTR.BBS, style 1: Single-Line (Bordered)"},
  };
  for (const auto& [style, title] : cases) {
    SetUp();
    // Set after SetUp, so that nothing SetUp puts into Config can replace the style of the case.
    Config.BbsStyle = style;
    const tv::TScreenBuffer shown = ScreenAfter("x", tv::kbF9);
    // The blanks on both sides are part of what is looked for. They make the whole title match, so
    // a longer title that merely contains the expected one fails.
    EXPECT_NE(testutil::RowText(shown, 1).find(" " + title + " "), std::string::npos)
        << style << ": " << testutil::RowText(shown, 1);
    TearDown();
  }
}

// The preview follows each change once the text has rested for 150 ms,
// in the idle pass the loop wakes for.
TEST_F(PreviewTest, TheSplitFollowsTheTextOnceTypingRests) {
  std::string typing, rested;
  Run({[&] {
         PushCreate();
         Backend.PushText("First");
         Backend.PushKey(tv::kbCtrlF9);
       },
       [&] { Backend.PushText("X"); },
       [&] {
         // The "X" has been typed but no timeout has passed, so the preview must still show the
         // old text. PushTimeout then stands for the rest in typing, and the next step sees the
         // new text without the test having to wait.
         typing = Screen();
         Backend.PushTimeout();
       },
       [&] { rested = Screen(); }});
  // The whole screen is searched, editor included, but the editor's row reads "║FirstX", with a
  // double line and no blank, and so cannot match. Finding "│ First " first makes sure that a
  // preview is there at all; without it the missing "│ FirstX" would prove nothing.
  EXPECT_NE(typing.find("│ First "), std::string::npos) << typing;
  EXPECT_EQ(typing.find("│ FirstX"), std::string::npos) << typing;
  EXPECT_NE(rested.find("│ FirstX "), std::string::npos) << rested;
  // The loop asked to be woken after just the time the text has to rest. A longer wait would leave
  // the preview behind, and a shorter one would wake the loop for nothing.
  EXPECT_EQ(Backend.LastTimeoutMs, 150);
}

// Lines typed above the rows in view move them down in the newsletter;
// the preview moves with them and keeps showing the same lines.
TEST_F(PreviewTest, TheSplitKeepsShowingTheSameLinesOfTheText) {
  std::string before, after, status;
  Run({[&] {
         PushCreate();
         Backend.PushPaste(NumberedLines(40));
         Backend.PushKey(tv::kbCtrlF9);
         for (int notch = 0; notch < 3; ++notch) PushWheel({40, 16}, tv::mwDown);
       },
       [&] {
         // Row 12 holds the preview's title in the split, so row 13 is its first row of the
         // newsletter.
         before = Line(13);
         // Ctrl+Home takes the editor to the start of the text, so both new lines come above the
         // rows in view. The timeout is needed as well: the preview does not follow until typing
         // has rested.
         Backend.PushKey(tv::kbCtrlHome);
         Backend.PushText("New\rNewer\r");
         Backend.PushTimeout();
       },
       [&] {
         after = Line(13);
         status = Line(23);
       }});
  EXPECT_TRUE(before.starts_with("│ Line 7    ")) << before;
  EXPECT_TRUE(after.starts_with("│ Line 7    ")) << after;
  EXPECT_TRUE(status.starts_with("└─ 12-21 of 48 ─")) << status;
}

// Ctrl+F9 again gives the editor its whole window back.
TEST_F(PreviewTest, CtrlF9AgainEndsTheSplit) {
  tv::TScreenBuffer before, after;
  Run({[&] {
         PushCreate();
         Backend.PushText("Some text");
       },
       [&] {
         // Taken while the editor has the desktop to itself. Both Ctrl+F9 keys go in together, as
         // just the end matters here; the split between them has its own test.
         before = Backend.Screen();
         Backend.PushKey(tv::kbCtrlF9);
         Backend.PushKey(tv::kbCtrlF9);
       },
       [&] { after = Backend.Screen(); }});
  EXPECT_TRUE(testutil::ScreenIs(after, testutil::ShotOf(before, Legend()), Legend()));
}

// F9 in the split shows the whole preview; Esc goes back to the split.
TEST_F(PreviewTest, F9InTheSplitShowsTheWholePreview) {
  std::string whole, back;
  Run({[&] {
         PushCreate();
         Backend.PushText("Some text");
         Backend.PushKey(tv::kbCtrlF9);
         Backend.PushKey(tv::kbF9);
       },
       [&] {
         // Row 1 is the top of the desktop, where the whole preview has its title and where the
         // editor's title lies in the split. Esc is queued after this is read, so that it closes
         // the preview and not the text of the test.
         whole = Line(1);
         PushEsc();
       },
       [&] { back = Line(12); }});
  // The editor's frame begins with the same "╔═[■]", so the search for the title is what tells the
  // preview from the editor. Back in the split the single line shows the passive frame: the keys
  // are with the editor again.
  EXPECT_TRUE(whole.starts_with("╔═[■]")) << whole;
  EXPECT_NE(whole.find(" NEWSLTR.BBS, style 1: "), std::string::npos) << whole;
  EXPECT_TRUE(back.starts_with("┌────")) << back;
  EXPECT_NE(back.find(" NEWSLTR.BBS, style 1: "), std::string::npos) << back;
}

// Leaving the edit window takes the preview with it.
TEST_F(PreviewTest, TheSplitGoesWithTheEditWindow) {
  // Starts as true, so the test fails if the step that looks for the window is never reached.
  bool previewLeft = true;
  std::string row;
  Run({[&] {
         PushCreate();
         Backend.PushText("Some text");
         Backend.PushKey(tv::kbCtrlF9);
         Backend.PushKey(tv::kbF5);
         Backend.PushText("n");
       },
       [&] {
         // FirstThat gives the first view on the desktop for which the function is true, or null
         // when there is none. The cast finds the window by its type, so it would be found even if
         // it lay hidden behind another.
         previewLeft = App->DeskTop->FirstThat([](tv::TView* v) {
           return dynamic_cast<TPreviewWindow*>(v) != nullptr;
         }) != nullptr;
         row = Line(16);
       }});
  EXPECT_FALSE(previewLeft);
  std::string desktop;
  // Built in a loop because "▒" takes several bytes in UTF-8 and std::string(80, c) repeats a
  // single char. Row 16 lay inside the preview, so bare desktop there shows that its cells were
  // drawn over too.
  for (int x = 0; x < 80; ++x) desktop += "▒";
  EXPECT_EQ(row, desktop);
}

// Tab goes on to the RIP newsletter's text when RIP output is on, and
// back again; without RIP there is nothing else to show.
TEST_F(PreviewTest, TabShowsTheRipTextWhenRipIsOn) {
  for (const bool rip : {true, false}) {
    SetUp();
    Config.RipEnabled = rip ? 1 : 0;
    // The style is set in both cases, so that RipEnabled alone decides whether Tab has somewhere
    // to go. With it the titles run BBS, RIP, BBS; without it the BBS title must stay through both
    // Tabs.
    Config.RipStyle = 2;
    std::vector<std::string> titles;
    std::string firstRow;
    Run({[&] {
           PushCreate();
           Backend.PushText("Hello");
           Backend.PushKey(tv::kbF9);
         },
         [&] {
           // A title is read before the next Tab is queued. With both Tabs in one step the RIP
           // text would be gone again before anything could look at it.
           titles.push_back(Line(1));
           Backend.PushKey(tv::kbTab);
         },
         [&] {
           titles.push_back(Line(1));
           firstRow = Line(2);
           Backend.PushKey(tv::kbTab);
         },
         [&] { titles.push_back(Line(1)); }});
    const std::string bbs = " NEWSLTR.BBS, style 1: Single-Line (Bordered) ";
    const std::string ripText = " NEWSLTR.RIP text, RIP style 2: Windows Clone ";
    const std::string second = rip ? ripText : bbs;
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_NE(titles[0].find(bbs), std::string::npos) << titles[0];
    EXPECT_NE(titles[1].find(second), std::string::npos) << titles[1];
    EXPECT_NE(titles[2].find(bbs), std::string::npos) << titles[2];
    if (rip) {
      // The title alone could change while the old rows stayed. The BBS preview begins with the
      // blank @CLS@ row, so the title bar of RIP style 2 in row 2 proves that the rows were
      // changed as well.
      EXPECT_TRUE(firstRow.starts_with("     Created by Brevium! v3.00 ")) << firstRow;
    }
    TearDown();
  }
}

// A click in the preview leaves the keys with the editor; after a resize
// the two share the new desktop, and the editor takes all of it back.
TEST_F(PreviewTest, TheSplitKeepsTheKeysWithTheEditorThroughClicksAndResizes) {
  std::string text;
  tv::TRect editor, desk;
  Run({[&] {
         PushCreate();
         Backend.PushText("Some text");
         Backend.PushKey(tv::kbCtrlF9);
         // Row 16 is in the preview's part of the split. If the click moved the focus, the "!"
         // would not reach the text, and the check for "Some text!?" would fail.
         Backend.PushClick({40, 16});
         Backend.PushText("!");
         Backend.PushResize(100, 40);
       },
       [&] {
         Backend.PushKey(tv::kbCtrlF9);
         Backend.PushText("?");
       },
       [&] {
         text = Editor()->GetText();
         // The window's bounds are counted from the desktop's corner, as the desktop's own extent
         // is, so the two are equal exactly when the editor fills the desktop.
         editor = OpenNewsletterWindow(*App)->GetBounds();
         desk = App->DeskTop->GetExtent();
       }});
  EXPECT_EQ(text, "Some text!?");
  EXPECT_EQ(editor, desk);
  // Of the 40 rows the menu bar and the status line take one each, which leaves 38; the width is
  // all for the desktop.
  EXPECT_EQ(desk, tv::TRect(0, 0, 100, 38));
}

// On a terminal that draws sixels, Tab goes on from the RIP text to the
// RIP screen itself, over the preview's cells; it goes away with Tab or
// Esc.
TEST_F(PreviewTest, TabShowsTheRipPictureWhereTheTerminalDrawsSixels) {
  // Has to be set before the run. With it Tab has three stops: the BBS newsletter, the RIP text,
  // the RIP picture. Without it the picture is left out, and the second Tab leads back to the BBS
  // newsletter, as in the test of Tab above.
  Backend.SixelTerminal = true;
  Config.RipEnabled = 1;
  Config.RipStyle = 2;
  std::string title, row, afterTab, afterEsc;
  tv::TPoint cell;
  std::string picture;
  Run({[&] {
         PushCreate();
         Backend.PushText("Hello");
         Backend.PushKey(tv::kbF9);
         Backend.PushKey(tv::kbTab);
         Backend.PushKey(tv::kbTab);
       },
       [&] {
         title = Line(1);
         // The cells below the picture must be blank, or letters of the RIP text would show around
         // or through it.
         row = Line(5);
         picture = Backend.Sixel;
         cell = Backend.SixelCell;
         Backend.PushKey(tv::kbTab);
       },
       [&] {
         // The third Tab has gone back to the BBS newsletter, so the picture must have been taken
         // away. Two more Tabs lead to it again, so that Esc is pressed with the picture showing,
         // the other way to leave it.
         afterTab = Backend.Sixel;
         Backend.PushKey(tv::kbTab);
         Backend.PushKey(tv::kbTab);
         PushEsc();
       },
       [&] { afterEsc = Backend.Sixel; }});
  EXPECT_NE(title.find(" NEWSLTR.RIP picture, RIP style 2: Windows Clone "), std::string::npos)
      << title;
  EXPECT_EQ(row, std::string(80, ' '));
  // A sixel picture is a terminal control string: it opens with ESC P and closes with ESC \.
  // Without the closing pair a terminal would take what is drawn next for more of the picture.
  EXPECT_TRUE(picture.starts_with("\x1bP")) << picture.substr(0, 20);
  EXPECT_TRUE(picture.ends_with("\x1b\\"));
  // The opening and closing pairs are just four bytes, so the size shows that there is a picture
  // between them and not an empty string.
  EXPECT_GT(picture.size(), 1000u);
  // Column 0, row 2: the picture begins in the first row below the title, so the frame with the
  // title stays in view.
  EXPECT_EQ(cell, (tv::TPoint{0, 2}));
  EXPECT_EQ(afterTab, "");
  EXPECT_EQ(afterEsc, "");
}

}  // namespace
