#pragma once
// The commands switched off while the newsletter edit window is open.
#include "commands.h"

namespace tv {
class TProgram;
}

namespace brevium {

// Group A: leaving and starting over; B: the newsletter options; C: the
// rest of the program.
tv::TCommandSet EditingCommandsA();
tv::TCommandSet EditingCommandsB();
tv::TCommandSet EditingCommandsC();

void DisableEditingCommands(tv::TProgram& program);
// Back to normal after an edit: desktop context 0, the commands on again
// (the RIP setup only when RIP is enabled; the delete command follows the
// newsletter files, as the application keeps it).
void RestoreEditingCommands(tv::TProgram& program);

}  // namespace brevium
