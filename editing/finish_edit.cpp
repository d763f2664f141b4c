#include "finish_edit.h"

#include <optional>
#include <string>

#include "dos_error.h"
#include "edit_state.h"
#include "editing_commands.h"
#include "generator.h"
#include "message_box.h"
#include "program.h"

namespace brevium {

namespace {

// A temporary file of a killed run whose origin was unclear was set aside
// rather than lost: the sysop is to know where it went.
void ReportKeptLeftovers(tv::TProgram& program, const GenerateResult& result) {
  for (const std::string& name : result.LeftoversKept)
    tv::MessageBox(program, "A temporary file left by an earlier run was kept as " + name + ".",
                   tv::mfInformation | tv::mfOKButton);
}

}  // namespace

void FinishNewsletterEdit(tv::TProgram& program) {
  RestoreEditingCommands(program);
  if (EditState == esGenerationDue) {
    if (program.DeskTop) program.DeskTop->HelpCtx = tv::hcNoContext;
    // Cleared first: a failure must not generate again at the next close.
    EditState = esNothingPending;
    GenerateResult result;
    std::optional<dos::DosError> failure;
    try {
      GenerateNewsletter({}, &result);
    } catch (const dos::DosError& error) {
      failure = error;
    }
    RestoreEditingCommands(program);
    if (failure)
      tv::MessageBox(program, dos::FileErrorText(*failure, "The newsletter text was kept."),
                     tv::mfError | tv::mfOKButton);
    ReportKeptLeftovers(program, result);
  }
}

}  // namespace brevium
