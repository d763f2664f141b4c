#include "check_output_path.h"

#include <string>

#include "config.h"
#include "message_box.h"
#include "path.h"

namespace brevium {

void CheckOutputPath(tv::TProgram& program) {
  const std::string path(Config.OutputPath.Text());
  if (path.empty() || dos::CanEnterDirectory(path)) return;
  const std::uint16_t answer =
      tv::MessageBox(program, "The path you entered doesn't exist!    Would you like to create it?",
                     tv::mfInformation | tv::mfYesButton | tv::mfNoButton);
  if (answer != tv::cmYes) return;
  try {
    dos::MakeDirectory(path);
  } catch (const dos::DosError& error) {
    // Told now, the sysop need not wait for the next newsletter to fail.
    tv::MessageBox(program, dos::FileErrorText(error), tv::mfError | tv::mfOKButton);
  }
}

}  // namespace brevium
