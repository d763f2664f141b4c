#include "edit_state.h"

namespace brevium {

std::uint16_t EditState = esNothingPending;
bool EditWindowClosed = false;
tv::TEditWindow* ClipboardWindow = nullptr;

}  // namespace brevium
