/*
 * Switches the program's commands off for an edit and on again afterwards. Disabling takes three
 * groups whole, while restoring lists its commands itself, because two of the disabled ones do not
 * come back unconditionally.
 */
#include "editing_commands.h"

#include "config.h"
#include "news_commands.h"
#include "program.h"

namespace brevium {

tv::TCommandSet EditingCommandsA() {
  return {tv::cmQuit, tv::cmMenu, cmInformation, cmCreateNewsletter, cmDeleteNewsletter};
}

tv::TCommandSet EditingCommandsB() {
  return {cmFromLabelColor,  cmSysopNameColor,  cmDateTimeColor, cmBorderColor,
          cmNewsletterColor, cmNewsletterStyle, cmRipSetup};
}

tv::TCommandSet EditingCommandsC() { return {cmSetup, cmSaveConfig, cmShell, cmChangeDirectory}; }

void DisableEditingCommands(tv::TProgram& program) {
  program.DisableCommands(EditingCommandsA());
  program.DisableCommands(EditingCommandsB());
  program.DisableCommands(EditingCommandsC());
}

void RestoreEditingCommands(tv::TProgram& program) {
  if (program.DeskTop) program.DeskTop->HelpCtx = tv::hcNoContext;
  // With RIP off nothing is done to cmRipSetup here, so it stays disabled after an edit.
  if (IsOn(Config.RipEnabled)) program.EnableCommands({cmRipSetup});
  // Group A without cmDeleteNewsletter, which stays off until other code enables it.
  program.EnableCommands({tv::cmQuit, tv::cmMenu, cmInformation, cmCreateNewsletter});
  program.EnableCommands({cmFromLabelColor, cmSysopNameColor, cmDateTimeColor, cmBorderColor,
                          cmNewsletterColor, cmNewsletterStyle});
  program.EnableCommands({cmSetup, cmSaveConfig, cmShell, cmChangeDirectory});
}

}  // namespace brevium
