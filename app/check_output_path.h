#pragma once
// After the setup dialog: offers to create an output directory that
// cannot be entered.
namespace tv {
class TProgram;
}

namespace brevium {

// Nothing for an empty OutputPath (the current directory). Otherwise, when
// the directory cannot be entered, asks whether to create it; Yes creates
// its last component and tells the sysop when that fails. The current
// drive and directory are never changed.
void CheckOutputPath(tv::TProgram& program);

}  // namespace brevium
