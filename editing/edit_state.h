#pragma once
// The process-wide state of newsletter editing.
#include <cstdint>

namespace tv {
class TEditWindow;
}

namespace brevium {

// 0: nothing pending (also set at the start of every save); 1: the
// working file was written and generation is due; 2: the edit window was
// opened and nothing has been saved yet.
enum : std::uint16_t { esNothingPending = 0, esGenerationDue = 1, esEditing = 2 };
extern std::uint16_t EditState;

// The hidden window whose editor is the clipboard; none without memory.
extern tv::TEditWindow* ClipboardWindow;

// All editing state, the editor's own shared state with it, as at the
// start of the process (for a run of the application after another).
void ResetEditState();

}  // namespace brevium
