#pragma once
// The newsletter style dialogs: the border style of NEWSLTR.BBS and the
// layout of NEWSLTR.RIP.
#include "program.h"

namespace brevium {

// Lets the sysop pick BbsStyle 1 to 7; only that field may change.
void ExecuteBbsStyleDialog(tv::TProgram& program);

// Lets the sysop pick RipStyle 1 to 3; only that field may change.
void ExecuteRipStyleDialog(tv::TProgram& program);

}  // namespace brevium
