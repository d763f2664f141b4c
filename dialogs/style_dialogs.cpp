/*
 * Offers the two newsletter style settings, one dialog each. Each function only describes its
 * layout and names the Config field; the shared choice dialog shows the list and stores the
 * result.
 */
#include "style_dialogs.h"

#include "choice_dialog.h"
#include "config.h"
#include "news_commands.h"

namespace brevium {

namespace {

// Each 47 columns: the name, blanks, and the kind ending in the last one.
const std::vector<std::string> BbsStyleNames = {
    "Single-Line                          (Bordered)",
    "Double-Line                          (Bordered)",
    "Double Horiz. / Single Vert. (side)  (Bordered)",
    "Single Horiz. / Double Vert. (side)  (Bordered)",
    "Single-Line Top & Bottom         (Top & Bottom)",
    "Double-Line Top & Bottom         (Top & Bottom)",
    "Computer Paper Look-alike                      ",
};

// The place in the list is the stored value: "Windows Clone" at index 1 is style 2. Reordering the
// names would change what saved settings mean.
const std::vector<std::string> RipStyleNames = {
    "Standard RIP! Styled Border",
    "Windows Clone",
    "Computer Paper Look-alike",
};

}  // namespace

// The list area runs from row 3 to row 10, one row for each of the seven names.
void ExecuteBbsStyleDialog(tv::TProgram& program) {
  const TChoiceDialog shape{
      tv::TRect(0, 0, 59, 14),
      "Non-RIP! Newsletter Style",
      hcBbsStyleDialog,
      tv::TRect(3, 3, 56, 10),
      BbsStyleNames,
      tv::TRect(3, 2, 11, 3),
      "S~t~yles",
      {tv::TRect(3, 11, 14, 13), tv::TRect(32, 11, 42, 13), tv::TRect(18, 11, 28, 13)}};
  ExecuteChoiceDialog(program, shape, &TNewsConfig::BbsStyle);
}

// Three names need only rows 3 to 6, so another style needs a taller list and the buttons moved
// down.
void ExecuteRipStyleDialog(tv::TProgram& program) {
  const TChoiceDialog shape{
      tv::TRect(0, 0, 39, 11),
      "RIP! Newsletter Style",
      hcRipStyleDialog,
      tv::TRect(3, 3, 36, 6),
      RipStyleNames,
      tv::TRect(3, 2, 11, 3),
      "S~t~yles",
      {tv::TRect(2, 8, 13, 10), tv::TRect(27, 8, 37, 10), tv::TRect(15, 8, 25, 10)}};
  ExecuteChoiceDialog(program, shape, &TNewsConfig::RipStyle);
}

}  // namespace brevium
