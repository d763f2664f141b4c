#pragma once
// The setup dialog: append mode, the two macro lines, RIP output, the
// output directory and the "From" name.
#include "program.h"

namespace brevium {

// Runs the dialog on Config; "~D~iscard", Esc and the close icon store
// nothing. Whether the output directory exists is not looked at here.
void ExecuteSetupDialog(tv::TProgram& program);

}  // namespace brevium
