#include "create_newsletter.h"

#include <string>

#include "config.h"
#include "dos_error.h"
#include "edit_state.h"
#include "editing_commands.h"
#include "file.h"
#include "message_box.h"
#include "news_commands.h"
#include "news_edit_window.h"
#include "open_edit_window.h"
#include "output_names.h"
#include "program.h"
#include "save_recovery.h"

namespace brevium {

namespace {

// A working file left by a failed generation, a save at exit, a hang-up or
// a save that was killed holds typed text: offer it before deleting it.
// True when it is to be edited again; false when it is gone. Throws when
// it cannot be had or deleted.
bool KeepEarlierText(tv::TProgram& program) {
  RecoverInterruptedSave();
  const std::string name(WorkingFileName);
  if (!FileExists(name)) return false;
  // Someone else's link would offer, and publish, whatever it points to.
  dos::CheckNotForeignLink(name, dos::FileOp::Open);
  if (tv::MessageBox(program, KeptTextQuestion,
                     tv::mfConfirmation | tv::mfYesButton | tv::mfNoButton) == tv::cmYes)
    return true;
  // The leftovers first: while the working file is there, none of them
  // would be taken for the kept text.
  DiscardSaveLeftovers();
  dos::DeleteFile(name);
  return false;
}

}  // namespace

void CreateNewsletter(tv::TProgram& program) {
  if (program.DeskTop) program.DeskTop->HelpCtx = hcNewsletterEditor;
  DisableEditingCommands(program);
  // The newsletter window still open (its save question was left with
  // Esc) holds the only copy of its text: go back to it, as it stands.
  if (TNewsEditWindow* open = OpenNewsletterWindow(program)) {
    open->Select();
    return;
  }
  bool keptText = false;
  try {
    keptText = KeepEarlierText(program);
  } catch (const dos::DosError& error) {
    RestoreEditingCommands(program);
    tv::MessageBox(program, dos::FileErrorText(error), tv::mfError | tv::mfOKButton);
    return;
  }
  EditState = esEditing;
  tv::MessageBox(program, LineLengthWarning, tv::mfWarning | tv::mfOKButton);
  TNewsEditWindow* window = OpenEditWindow(program, WorkingFileName, true);
  if (!window) {
    // No close request can follow, so nothing else would bring the
    // commands back.
    RestoreEditingCommands(program);
    return;
  }
  // A kept text counts as changed, so that "~F5~ Done" offers to save it.
  if (keptText) {
    window->Editor->Modified = true;
    window->Editor->UpdateStatus();
  }
}

}  // namespace brevium
