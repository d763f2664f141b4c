#pragma once
// "~C~hange Directory": the change-directory dialog; the desktop's help
// context becomes that of the command and stays so.
namespace tv {
class TProgram;
}

namespace brevium {

// The history number of the dialog's directory line.
inline constexpr int ChangeDirectoryHistory = 101;

void ChangeDirectory(tv::TProgram& program);

}  // namespace brevium
