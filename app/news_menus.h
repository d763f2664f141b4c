#pragma once
// The menu bar and status line contents.
#include "menu.h"
#include "status_line.h"

namespace brevium {

tv::TMenu NewsMenu();
std::vector<tv::TStatusDef> NewsStatusDefs();

}  // namespace brevium
