#pragma once
// The shape every option dialog shares: a list of radio buttons under a
// label, and the buttons "~D~iscard", "~H~elp" and "~S~ave". The list's
// value is a 16-bit word: the field minus one, stored back plus one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config.h"
#include "dialog.h"
#include "program.h"

namespace brevium {

// Where the three buttons stand in a dialog.
struct TOptionButtons {
  tv::TRect Discard;
  tv::TRect Help;
  tv::TRect Save;
};

// Inserts Discard, Help and Save in that order (Tab follows it) and puts
// the focus on Save, so Enter at once stores what the dialog shows.
void InsertOptionButtons(tv::TDialog& dialog, const TOptionButtons& where);

struct TChoiceDialog {
  tv::TRect Bounds;
  std::string Title;
  std::uint16_t HelpCtx;
  tv::TRect Choices;
  std::vector<std::string> Entries;
  tv::TRect LabelBounds;
  std::string Label;
  TOptionButtons Buttons;
};

// The dialog window of a choice dialog, centred, with its controls.
std::unique_ptr<tv::TDialog> MakeChoiceDialog(const TChoiceDialog& shape);

// Runs the dialog on a field of Config: the entry `field - 1` is marked;
// anything but Discard stores the word read back plus one (16-bit
// arithmetic, so a value outside the list that nobody replaced comes back
// unchanged).
void ExecuteChoiceDialog(tv::TProgram& program, const TChoiceDialog& shape,
                         std::uint16_t TNewsConfig::*field);

}  // namespace brevium
