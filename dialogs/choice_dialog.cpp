/*
 * Builds and runs the dialog that edits one numbered setting through a list of radio buttons. A
 * 16-bit word carries the choice between Config and the list.
 */
#include "choice_dialog.h"

namespace brevium {

void InsertOptionButtons(tv::TDialog& dialog, const TOptionButtons& where) {
  dialog.Insert(
      std::make_unique<tv::TButton>(where.Discard, "~D~iscard", tv::cmCancel, tv::bfNormal));
  dialog.Insert(std::make_unique<tv::TButton>(where.Help, "~H~elp", tv::cmHelp, tv::bfNormal));
  dialog.Insert(std::make_unique<tv::TButton>(where.Save, "~S~ave", tv::cmOK, tv::bfDefault))
      ->Select();
}

std::unique_ptr<tv::TDialog> MakeChoiceDialog(const TChoiceDialog& shape) {
  auto dialog = std::make_unique<tv::TDialog>(shape.Bounds, shape.Title);
  dialog->Options |= tv::ofCentered;
  // The list goes in before its label because the label needs the pointer to it.
  auto* choices = dialog->Insert(std::make_unique<tv::TRadioButtons>(shape.Choices, shape.Entries));
  dialog->Insert(std::make_unique<tv::TLabel>(shape.LabelBounds, shape.Label, choices));
  InsertOptionButtons(*dialog, shape.Buttons);
  dialog->HelpCtx = shape.HelpCtx;
  return dialog;
}

void ExecuteChoiceDialog(tv::TProgram& program, const TChoiceDialog& shape,
                         std::uint16_t TNewsConfig::*field) {
  // Entries count from 0 and settings from 1: a field of 3 marks entry 2, and picking entry 4
  // stores 5. A field of 0 wraps to 65535 and returns to 0 if left alone.
  std::uint16_t word = static_cast<std::uint16_t>(Config.*field - 1);
  if (program.ExecuteDialog(MakeChoiceDialog(shape), &word) != tv::cmCancel)
    Config.*field = static_cast<std::uint16_t>(word + 1);
}

}  // namespace brevium
