/*
 * Defines the shared editing state; a reset clears the window pointer without destroying the
 * window.
 */
#include "edit_state.h"

#include "editor.h"

namespace brevium {

std::uint16_t EditState = esNothingPending;
tv::TEditWindow* ClipboardWindow = nullptr;

void ResetEditState() {
  EditState = esNothingPending;
  ClipboardWindow = nullptr;
  tv::TEditor::ResetSharedState();
}

}  // namespace brevium
