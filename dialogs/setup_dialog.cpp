/*
 * Builds the setup dialog and runs it on a copy of the settings. Config is written only after the
 * dialog ends with something other than cancel, so a discarded edit leaves it untouched.
 */
#include "setup_dialog.h"

#include "choice_dialog.h"
#include "news_commands.h"
#include "setup_data.h"

namespace brevium {

namespace {

std::unique_ptr<tv::TDialog> MakeSetupDialog() {
  auto dialog = std::make_unique<tv::TDialog>(tv::TRect(0, 0, 48, 20), "Brevium! Setup");
  dialog->Options |= tv::ofCentered;
  // The check boxes, the path line and the name line go in in the order of the fields of
  // TSetupData; moving one would pair it with the wrong part of the record.
  auto* toggles = dialog->Insert(std::make_unique<tv::TCheckBoxes>(
      tv::TRect(3, 3, 29, 7), std::vector<std::string>{"Append Newsletter", "Add @NOSTOP@",
                                                       "Add @CLS@", "Enable RIP! Graphics"}));
  dialog->Insert(std::make_unique<tv::TLabel>(tv::TRect(3, 2, 11, 3), "~T~oggles", toggles));
  // The limit of 64 equals the capacity of OutputPath, as 32 below does for FromName.
  auto* path = dialog->Insert(std::make_unique<tv::TInputLine>(tv::TRect(3, 12, 45, 13), 64));
  dialog->Insert(std::make_unique<tv::TLabel>(tv::TRect(3, 11, 45, 12),
                                              "~O~utput Path     (Blank for CURRENT PATH)", path));
  auto* from = dialog->Insert(std::make_unique<tv::TInputLine>(tv::TRect(3, 15, 37, 16), 32));
  dialog->Insert(
      std::make_unique<tv::TLabel>(tv::TRect(3, 14, 37, 15), "Newsletter \"~F~rom\" Field", from));
  InsertOptionButtons(
      *dialog, {tv::TRect(3, 17, 14, 19), tv::TRect(32, 17, 42, 19), tv::TRect(18, 17, 28, 19)});
  dialog->HelpCtx = hcSetupDialog;
  return dialog;
}

}  // namespace

void ExecuteSetupDialog(tv::TProgram& program) {
  TSetupData data = SetupDataFromConfig();
  if (program.ExecuteDialog(MakeSetupDialog(), &data) != tv::cmCancel) StoreSetupData(data);
}

}  // namespace brevium
