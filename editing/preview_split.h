#pragma once
// The newsletter window split in two: the editor above, below it a
// preview that follows the text, drawn again once typing has stopped for
// a moment, on the same line of the text.
#include "idle_timer.h"
#include "window.h"

namespace tv {
class TEditor;
class TProgram;
}  // namespace tv

namespace brevium {

class TPreviewWindow;

class TPreviewSplit {
 public:
  // How long the text must rest before the preview follows it.
  static constexpr int RestMs = 150;

  TPreviewSplit(tv::TProgram& program, tv::TWindow& editWindow, tv::TEditor& editor);
  // The preview goes with the split.
  ~TPreviewSplit();
  TPreviewSplit(const TPreviewSplit&) = delete;
  TPreviewSplit& operator=(const TPreviewSplit&) = delete;

  void Toggle();

 private:
  void Open();
  void Close();
  void PaneGone();
  void Refresh();

  tv::TProgram& Program;
  tv::TWindow& EditWindow;
  tv::TEditor& Editor;
  tv::TIdleTimer Timer;
  TPreviewWindow* Pane = nullptr;  // the desktop's
};

}  // namespace brevium
