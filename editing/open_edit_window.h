#pragma once
// An edit window over the whole desktop.
#include <string_view>

namespace tv {
class TProgram;
}

namespace brevium {

class TNewsEditWindow;

// The window on `fileName` (cut to 79 characters), inserted into the
// desktop and, when visible, selected. None when memory is low or the
// editor could not have its text (it has then said why).
TNewsEditWindow* OpenEditWindow(tv::TProgram& program, std::string_view fileName, bool visible);

}  // namespace brevium
