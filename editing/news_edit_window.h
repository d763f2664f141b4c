#pragma once
// The newsletter's edit window: its title, its close and the save that
// marks generation as due.
#include <memory>
#include <string>
#include <string_view>

#include "edit_window.h"

namespace tv {
class TProgram;
}

namespace brevium {

class TPreviewSplit;

// A file editor whose save keeps EditState: 0 while saving, 1 once the
// whole text is written.
class TNewsFileEditor : public tv::TFileEditor {
 public:
  using tv::TFileEditor::TFileEditor;
  bool SaveFile() override;
};

class TNewsEditWindow : public tv::TEditWindow {
 public:
  TNewsEditWindow(const tv::TRect& bounds, std::string_view fileName);
  ~TNewsEditWindow() override;

  // "Clipboard", "Untitled", or the newsletter title; never the file name.
  std::string GetTitle(int maxSize) const override;
  // The clipboard hides; any other window closes as a window does and then
  // posts cmNewsletterEditEnded whether or not it closed.
  void Close() override;
  // F9 shows the newsletter as callers will see it; Ctrl+F9 splits the
  // window with a preview that follows the text.
  void HandleEvent(tv::TEvent& event) override;

 private:
  std::unique_ptr<TPreviewSplit> PreviewSplit;
};

inline constexpr std::string_view NewsWindowTitle = "Brevium! - Newsletter Creation / Edit Window";

// The newsletter edit window while one is open (not the clipboard).
TNewsEditWindow* OpenNewsletterWindow(tv::TProgram& program);

}  // namespace brevium
