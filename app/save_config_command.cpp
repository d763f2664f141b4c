#include "save_config_command.h"

#include "config.h"
#include "file_error_text.h"
#include "message_box.h"

namespace brevium {

void SaveConfigCommand(tv::TProgram& program) {
  try {
    SaveConfig();
  } catch (const dos::DosError& error) {
    // The settings stay in memory; the sysop can try again.
    tv::MessageBox(program, FileErrorText(error), tv::mfError | tv::mfOKButton);
  }
}

}  // namespace brevium
