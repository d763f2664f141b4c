#include "edit_session.h"

#include "edit_state.h"
#include "editor.h"
#include "file.h"
#include "file_editor.h"
#include "news_edit_window.h"
#include "news_editor_dialog.h"
#include "open_edit_window.h"
#include "program.h"

namespace brevium {

namespace {
tv::TProgram* Program = nullptr;
}

void InstallEditorCallback(tv::TProgram& program) {
  Program = &program;
  tv::TEditor::EditorDialog = NewsEditorDialog;
}

void ForgetEditorCallback() {
  tv::TEditor::EditorDialog = tv::DefEditorDialog;
  tv::TEditor::Clipboard = nullptr;
  ClipboardWindow = nullptr;
  Program = nullptr;
}

tv::TProgram* EditingProgram() { return Program; }

void CreateClipboard(tv::TProgram& program) {
  ClipboardWindow = OpenEditWindow(program, "", false);
  if (!ClipboardWindow) return;
  tv::TEditor::Clipboard = ClipboardWindow->Editor;
  ClipboardWindow->Editor->CanUndo = false;
}

void SaveEditTextOnHangUp(tv::TProgram& program) {
  TNewsEditWindow* window = OpenNewsletterWindow(program);
  if (!window || !window->Editor || !window->Editor->Modified) return;
  // Nobody is left to answer a question: write the text as it stands.
  const std::string text = window->Editor->GetText();
  const std::string& name = window->Editor->FileName;
  try {
    dos::WriteWholeFile(name, tv::TFileEditor::TemporaryName(name), text);
  } catch (const dos::DosError&) {
    // The process ends either way; there is no one to tell.
  }
}

}  // namespace brevium
