#include "news_edit_window.h"

#include "bbs_writer.h"
#include "edit_state.h"
#include "file.h"
#include "news_commands.h"
#include "preview_split.h"
#include "preview_window.h"
#include "program.h"

namespace brevium {

bool TNewsFileEditor::SaveFile() {
  EditState = esNothingPending;
  if (!tv::TFileEditor::SaveFile()) return false;
  // Saving a kept text over its file made a backup of it; the new file
  // holds all of it, and no backup is to stay behind.
  try {
    dos::DeleteFile(BackupName(FileName));
  } catch (const dos::DosError&) {
  }
  EditState = esGenerationDue;
  return true;
}

TNewsEditWindow::TNewsEditWindow(const tv::TRect& bounds, std::string_view fileName)
    : tv::TEditWindow(bounds, fileName, 0,
                      [](const tv::TRect& r, tv::TScrollBar* h, tv::TScrollBar* v,
                         tv::TIndicator* i, std::string_view name) {
                        return std::make_unique<TNewsFileEditor>(r, h, v, i, name);
                      }) {
  // What the newsletter cuts off shows, by the settings of the moment.
  if (Editor) Editor->MarginColumn = [] { return static_cast<int>(NewsletterLineWidth()); };
}

TNewsEditWindow::~TNewsEditWindow() = default;

// The keys are taken before the window's own handling, which may close
// and destroy the window.
void TNewsEditWindow::HandleEvent(tv::TEvent& event) {
  const std::uint16_t key =
      event.What == tv::evKeyDown ? event.KeyDown.KeyCode : std::uint16_t(tv::kbNoKey);
  if ((key != tv::kbF9 && key != tv::kbCtrlF9) || !Editor || Editor->IsClipboard()) {
    tv::TEditWindow::HandleEvent(event);
    return;
  }
  ClearEvent(event);
  tv::TProgram* program = Program();
  if (!program) return;
  if (key == tv::kbF9) {
    RunPreview(*program, Editor->GetText());
    return;
  }
  if (!PreviewSplit) PreviewSplit = std::make_unique<TPreviewSplit>(*program, *this, *Editor);
  PreviewSplit->Toggle();
}

std::string TNewsEditWindow::GetTitle(int) const {
  if (Editor && Editor->IsClipboard()) return "Clipboard";
  if (!Editor || Editor->FileName.empty()) return "Untitled";
  return std::string(NewsWindowTitle);
}

void TNewsEditWindow::Close() {
  if (Editor && Editor->IsClipboard()) {
    Hide();
    return;
  }
  tv::TProgram* program = Program();
  tv::TWindow::Close();  // may destroy this window: touch no member after it
  if (program) program->PutEvent(tv::TEvent::Command(cmNewsletterEditEnded));
}

TNewsEditWindow* OpenNewsletterWindow(tv::TProgram& program) {
  if (!program.DeskTop) return nullptr;
  tv::TView* found = program.DeskTop->FirstThat([](tv::TView* view) {
    auto* window = dynamic_cast<TNewsEditWindow*>(view);
    return window != nullptr && window != ClipboardWindow;
  });
  return static_cast<TNewsEditWindow*>(found);
}

}  // namespace brevium
