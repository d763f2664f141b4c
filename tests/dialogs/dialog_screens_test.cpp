// Each option dialog as it opens with the default settings, on the whole
// screen: every character and every attribute, written out here.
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

class DialogScreenTest : public testutil::AppTest {
 protected:
  // The screen while the dialog of `command` is open.
  tv::TScreenBuffer ScreenOf(std::uint16_t command) {
    tv::TScreenBuffer shown;
    Run({[&] { Backend.PushEvent(tv::TEvent::Command(command)); },
         [&] {
           shown = Backend.Screen();
           Backend.PushKey(tv::kbEsc, 27);
         }});
    return shown;
  }
};

const TScreenShot ColourDialog = {
    {
        "  Newsletter  Options  Utilities                                       09:05:03 ",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]══════ From Label Color ══════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   Colors                             ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Blue              Discard  ▄   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Green             ▀▀▀▀▀▀▀▀▀▀   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Cyan                           ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Red                Save   ▄    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Magenta           ▀▀▀▀▀▀▀▀▀    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Brown                          ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   (•) Grey               Help   ▄    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Dark Grey         ▀▀▀▀▀▀▀▀▀    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Light Blue                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Light Green                    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Light Cyan                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Light Red                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Light Magenta                  ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Yellow                         ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) White                          ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚══════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        " F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      ",
    },
    {
        "wwrwwwwwwwwwwwrwwwwwwwwrwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "ddddddddddddddddddddFFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFdddddddddddddddddddd",
        "ddddddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFwywwwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFbebbbbbbbbwFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFwwwwwwwwwwwFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFBBeBBBBBBwFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFwwwwwwwwwwFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFbbebbbbbbwFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFwwwwwwwwwwFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddddddd",
        "ddddddddddddddddddddddssssssssssssssssssssssssssssssssssssssssdddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "wrrwwwwwwwrrwwwwwwwrrrrrwwwwwwwrrrrrwwwwwwwwwwwwwwrrrwwwwwwwwwwwwwwwwwwwwwwwwwww",
    }};

const TScreenShot BbsStyleDialog = {
    {
        "  Newsletter  Options  Utilities                                       09:05:03 ",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒╔═[■]═══════════ Non-RIP! Newsletter Style ═══════════════╗▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║                                                         ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   Styles                                                ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   (•) Single-Line                          (Bordered)   ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   ( ) Double-Line                          (Bordered)   ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   ( ) Double Horiz. / Single Vert. (side)  (Bordered)   ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   ( ) Single Horiz. / Double Vert. (side)  (Bordered)   ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   ( ) Single-Line Top & Bottom         (Top & Bottom)   ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   ( ) Double-Line Top & Bottom         (Top & Bottom)   ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   ( ) Computer Paper Look-alike                         ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║                                                         ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   Discard  ▄      Save   ▄      Help   ▄                ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒║   ▀▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀                ║▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒╚═════════════════════════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        " F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      ",
    },
    {
        "wwrwwwwwwwwwwwrwwwwwwwwrwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "ddddddddddFFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFddddddddddd",
        "ddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddd",
        "ddddddddddFFFwwywwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddd",
        "ddddddddddFFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFssddddddddd",
        "ddddddddddFFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFssddddddddd",
        "ddddddddddFFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFssddddddddd",
        "ddddddddddFFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFssddddddddd",
        "ddddddddddFFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFssddddddddd",
        "ddddddddddFFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFssddddddddd",
        "ddddddddddFFFcccccccccccccccccccccccccccccccccccccccccccccccccccccFFFssddddddddd",
        "ddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddd",
        "ddddddddddFFFbebbbbbbbbwFFFFBBeBBBBBBwFFFFbbebbbbbbwFFFFFFFFFFFFFFFFFssddddddddd",
        "ddddddddddFFFwwwwwwwwwwwFFFFwwwwwwwwwwFFFFwwwwwwwwwwFFFFFFFFFFFFFFFFFssddddddddd",
        "ddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddd",
        "ddddddddddddsssssssssssssssssssssssssssssssssssssssssssssssssssssssssssddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "wrrwwwwwwwrrwwwwwwwrrrrrwwwwwwwrrrrrwwwwwwwwwwwwwwrrrwwwwwwwwwwwwwwwwwwwwwwwwwww",
    }};

const TScreenShot RipStyleDialog = {
    {
        "  Newsletter  Options  Utilities                                       09:05:03 ",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═══ RIP! Newsletter Style ═══════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   Styles                            ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   (•) Standard RIP! Styled Border   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Windows Clone                 ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ( ) Computer Paper Look-alike     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  Discard  ▄    Save   ▄    Help   ▄ ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║  ▀▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀   ▀▀▀▀▀▀▀▀▀ ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚═════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        " F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      ",
    },
    {
        "wwrwwwwwwwwwwwrwwwwwwwwrwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "ddddddddddddddddddddFFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFddddddddddddddddddddd",
        "ddddddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFFwwywwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccccccccccccccccFFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccccccccccccccccFFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFFcccccccccccccccccccccccccccccccccFFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFbebbbbbbbbwFFBBeBBBBBBwFFbbebbbbbbwFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFwwwwwwwwwwwFFwwwwwwwwwwFFwwwwwwwwwwFFssddddddddddddddddddd",
        "ddddddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssddddddddddddddddddd",
        "ddddddddddddddddddddddsssssssssssssssssssssssssssssssssssssssddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "wrrwwwwwwwrrwwwwwwwrrrrrwwwwwwwrrrrrwwwwwwwwwwwwwwrrrwwwwwwwwwwwwwwwwwwwwwwwwwww",
    }};

const TScreenShot SetupDialog = {
    {
        "  Newsletter  Options  Utilities                                       09:05:03 ",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]═══════════ Brevium! Setup ═══════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   Toggles                                    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   [ ] Append Newsletter                      ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   [ ] Add @NOSTOP@                           ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   [X] Add @CLS@                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   [ ] Enable RIP! Graphics                   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   Output Path     (Blank for CURRENT PATH)   ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   Newsletter \"From\" Field                    ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   The Sysop                                  ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║                                              ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   Discard  ▄      Save   ▄      Help   ▄     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒║   ▀▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀     ▀▀▀▀▀▀▀▀▀     ║▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╚══════════════════════════════════════════════╝▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒",
        " F1 Help  F5 Done  Alt-X Exit  Alt-I Information  F10 Menu                      ",
    },
    {
        "wwrwwwwwwwwwwwrwwwwwwwwrwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "ddddddddddddddddFFFiFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFdddddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFwywwwwwwFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFccccccccccccccccccccccccccFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFwywwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwFFFssdddddddddddddd",
        "ddddddddddddddddFFFnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnFFFssdddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFwwwwwwwwwwwwwywwwwwwwwwwwwwwwwwwwwFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFbebbbbbbbbwFFFFBBeBBBBBBwFFFFbbebbbbbbwFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFwwwwwwwwwwwFFFFwwwwwwwwwwFFFFwwwwwwwwwwFFFFFFssdddddddddddddd",
        "ddddddddddddddddFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFssdddddddddddddd",
        "ddddddddddddddddddssssssssssssssssssssssssssssssssssssssssssssssssdddddddddddddd",
        "dddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddddd",
        "wrrwwwwwwwrrwwwwwwwrrrrrwwwwwwwrrrrrwwwwwwwwwwwwwwrrrwwwwwwwwwwwwwwwwwwwwwwwwwww",
    }};
TEST_F(DialogScreenTest, ColourDialogOpensOnGreyWithSaveFocused) {
  EXPECT_TRUE(testutil::ScreenIs(ScreenOf(cmFromLabelColor), ColourDialog, Legend));
}

// The other four colour dialogs differ from the first only in the title and
// in the entry their default marks.
TEST_F(DialogScreenTest, EachColourDialogHasItsTitleAndDefault) {
  struct Case {
    std::uint16_t Command;
    std::string TitleRow;
    int MarkedRow;  // screen row of the marked entry: Blue is row 5
  };
  const Case cases[] = {
      {cmSysopNameColor,
       "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]══════ Sysop Name Color ══════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", 19},
      {cmDateTimeColor,
       "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]══════ Date/Time Color ═══════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", 15},
      {cmBorderColor,
       "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]════════ Border Color ════════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", 5},
      {cmNewsletterColor,
       "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒╔═[■]══════ Newsletter Color ══════════╗▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.TitleRow);
    App.reset();
    TScreenShot expected = ColourDialog;
    expected.Text[2] = c.TitleRow;
    std::string& grey = expected.Text[11];
    grey.replace(grey.find("(•)"), std::string("(•)").size(), "( )");
    std::string& marked = expected.Text[std::size_t(c.MarkedRow)];
    marked.replace(marked.find("( )"), 3, "(•)");
    EXPECT_TRUE(testutil::ScreenIs(ScreenOf(c.Command), expected, Legend));
  }
}

TEST_F(DialogScreenTest, BbsStyleDialogOpensOnTheFirstStyle) {
  EXPECT_TRUE(testutil::ScreenIs(ScreenOf(cmNewsletterStyle), BbsStyleDialog, Legend));
}

TEST_F(DialogScreenTest, RipStyleDialogOpensOnTheFirstStyle) {
  Config.RipEnabled = 1;
  EXPECT_TRUE(testutil::ScreenIs(ScreenOf(cmRipSetup), RipStyleDialog, Legend));
}

TEST_F(DialogScreenTest, SetupDialogOpensWithTheDefaults) {
  EXPECT_TRUE(testutil::ScreenIs(ScreenOf(cmSetup), SetupDialog, Legend));
}

}  // namespace
