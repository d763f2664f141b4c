#include "edit_state.h"

#include "editor.h"

namespace brevium {

std::uint16_t EditState = esNothingPending;
bool EditWindowClosed = false;
tv::TEditWindow* ClipboardWindow = nullptr;

void ResetEditState() {
  EditState = esNothingPending;
  EditWindowClosed = false;
  ClipboardWindow = nullptr;
  tv::TEditor::ResetSharedState();
}

}  // namespace brevium
