#include "palette.h"

namespace tv {

namespace {

// Colour: grey menus, status line and dialogs, blue desktop and windows,
// cyan windows for help. The last entry of each window group colours the
// text an editor shows past its margin: dimmed, or underlined in mono.
constexpr char Color[] =
    "\x71\x70\x78\x74\x20\x28\x24"          // 1 desktop, 2..7 menus
    "\x17\x1F\x1A\x31\x31\x1E\x71\x17"      // 8..15 blue window
    "\x37\x3F\x3A\x13\x13\x3E\x21\x38"      // 16..23 cyan window
    "\x70\x7F\x7A\x13\x13\x70\x7F\x78"      // 24..31 grey window
    "\x70\x7F\x7A\x13\x13\x70\x70\x7F\x7E"  // 32..40 dialog frame, text, labels
    "\x20\x2B\x2F\x78\x2E\x70"              // 41..46 buttons
    "\x30\x3F\x3E"                          // 47..49 clusters
    "\x1F\x2F\x1A\x20\x72\x31\x31"          // 50..56 input lines, history
    "\x30\x2F\x3E\x31\x13\x38\x00";         // 57..63 lists, info pane, cluster disabled

constexpr char BlackWhite[] =
    "\x70\x70\x78\x7F\x07\x07\x0F"
    "\x07\x0F\x07\x70\x70\x07\x70\x0F"
    "\x07\x0F\x07\x70\x70\x07\x70\x0F"
    "\x70\x7F\x7F\x70\x07\x70\x07\x7F"
    "\x70\x7F\x7F\x70\x07\x70\x70\x7F\x7F"
    "\x07\x0F\x0F\x78\x0F\x78"
    "\x07\x0F\x0F"
    "\x70\x0F\x70\x07\x70\x70\x70"
    "\x07\x70\x0F\x07\x07\x08\x00";

constexpr char Monochrome[] =
    "\x70\x07\x07\x0F\x70\x70\x70"
    "\x07\x0F\x07\x70\x70\x07\x70\x01"
    "\x07\x0F\x07\x70\x70\x07\x70\x01"
    "\x70\x70\x70\x07\x07\x70\x07\x01"
    "\x70\x70\x70\x07\x07\x70\x70\x70\x0F"
    "\x07\x07\x0F\x70\x0F\x70"
    "\x07\x0F\x0F"
    "\x70\x0F\x70\x07\x70\x70\x70"
    "\x07\x70\x0F\x07\x07\x01\x00";

static_assert(sizeof(Color) - 1 == 63);
static_assert(sizeof(BlackWhite) - 1 == 63);
static_assert(sizeof(Monochrome) - 1 == 63);

}  // namespace

const TPalette& StandardAppPalette(int appPalette) {
  static const TPalette color(Color, sizeof(Color) - 1);
  static const TPalette blackWhite(BlackWhite, sizeof(BlackWhite) - 1);
  static const TPalette monochrome(Monochrome, sizeof(Monochrome) - 1);
  switch (appPalette) {
    case apBlackWhite: return blackWhite;
    case apMonochrome: return monochrome;
    default: return color;
  }
}

}  // namespace tv
