/*
 * Answers the editor's dialog callback with message boxes run on the program held by the edit
 * session. The dialog code picks the text and the buttons, and the box's result goes back to the
 * editor unchanged.
 */
#include "news_editor_dialog.h"

#include <string>

#include "commands.h"
#include "edit_session.h"
#include "editor.h"
#include "message_box.h"

namespace brevium {

namespace {

std::uint16_t Box(const std::string& text, std::uint16_t flags) {
  tv::TProgram* program = EditingProgram();
  // Without a registered program there is nothing to run a box on, so the question counts as
  // cancelled.
  if (!program) return tv::cmCancel;
  return tv::MessageBox(*program, text, flags);
}

// info must point to a NUL-terminated string; null gives an empty name.
std::string FileNameOf(void* info) { return info ? static_cast<const char*>(info) : ""; }

}  // namespace

std::uint16_t NewsEditorDialog(int dialog, void* info) {
  switch (dialog) {
    case tv::edOutOfMemory:
      return Box("Not enough memory for this operation.", tv::mfError | tv::mfOKButton);
    case tv::edReadError:
      return Box("Error reading file " + FileNameOf(info) + ".", tv::mfError | tv::mfOKButton);
    case tv::edWriteError:
      return Box("Error writing file " + FileNameOf(info) + ".", tv::mfError | tv::mfOKButton);
    case tv::edCreateError:
      return Box("Error creating file " + FileNameOf(info) + ".", tv::mfError | tv::mfOKButton);
    case tv::edSaveModify:
      return Box("Would you like to Save this Newsletter to Disk?",
                 tv::mfInformation | tv::mfYesButton | tv::mfNoButton);
    default:
      // Save as, find and replace open nothing and change nothing.
      return tv::cmCancel;
  }
}

}  // namespace brevium
