/*
 * Notes the command's help context on the desktop, when there is one, then runs the directory
 * dialog without any transfer data.
 */
#include "change_directory.h"

#include <memory>

#include "chdir_dialog.h"
#include "news_commands.h"
#include "program.h"

namespace brevium {

void ChangeDirectory(tv::TProgram& program) {
  if (program.DeskTop) program.DeskTop->HelpCtx = hcChangeDirectory;
  program.ExecuteDialog(
      std::make_unique<tv::TChDirDialog>(tv::cdHelpButton, ChangeDirectoryHistory), nullptr);
}

}  // namespace brevium
