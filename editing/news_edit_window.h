#pragma once
// The newsletter's edit window: its title, its close and the save that
// marks generation as due.
#include <string>
#include <string_view>

#include "edit_window.h"

namespace tv {
class TProgram;
}

namespace brevium {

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

  // "Clipboard", "Untitled", or the newsletter title; never the file name.
  std::string GetTitle(int maxSize) const override;
  // The clipboard hides; any other window closes as a window does and then
  // posts cmNewsletterEditEnded whether or not it closed.
  void Close() override;
};

inline constexpr std::string_view NewsWindowTitle = "Brevium! - Newsletter Creation / Edit Window";

// The newsletter edit window while one is open (not the clipboard).
TNewsEditWindow* OpenNewsletterWindow(tv::TProgram& program);

}  // namespace brevium
