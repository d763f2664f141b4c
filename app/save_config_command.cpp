#include "save_config_command.h"

#include "config.h"
#include "dos_error.h"
#include "message_box.h"

namespace brevium {

void SaveConfigCommand(tv::TProgram& program) {
  try {
    SaveConfig();
  } catch (const dos::DosError& error) {
    // The settings stay in memory; the sysop can try again.
    tv::MessageBox(program, dos::FileErrorText(error), tv::mfError | tv::mfOKButton);
  }
}

}  // namespace brevium
