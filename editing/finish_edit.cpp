#include "finish_edit.h"

#include "edit_state.h"
#include "editing_commands.h"
#include "file_error_text.h"
#include "generator.h"
#include "message_box.h"
#include "program.h"

namespace brevium {

void FinishNewsletterEdit(tv::TProgram& program) {
  if (EditWindowClosed) {
    RestoreEditingCommands(program);
    EditWindowClosed = false;
  }
  if (EditState == esGenerationDue) {
    if (program.DeskTop) program.DeskTop->HelpCtx = tv::hcNoContext;
    // Cleared first: a failure must not generate again on every event.
    EditState = esNothingPending;
    try {
      GenerateNewsletter();
    } catch (const dos::DosError& error) {
      RestoreEditingCommands(program);
      tv::MessageBox(program, FileErrorText(error, "The newsletter text was kept."),
                     tv::mfError | tv::mfOKButton);
      return;
    }
    RestoreEditingCommands(program);
  }
}

}  // namespace brevium
