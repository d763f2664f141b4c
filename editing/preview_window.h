#pragma once
// The window that shows the newsletter as callers will see it: the whole
// 80 columns between a title line naming what it shows and a bottom line
// with the rows in view. Esc or F9 closes it; Tab goes on to the next way
// of showing the newsletter (the RIP newsletter's text, when RIP is on).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "newsletter_preview.h"
#include "preview_view.h"
#include "window.h"

namespace brevium {

// Makes one way of showing the newsletter from the text being edited.
using TPreviewMaker = std::function<TPreviewPage(std::string_view text)>;

class TPreviewStatus;

class TPreviewWindow : public tv::TWindow {
 public:
  // Shows the first of `makers` for `text`.
  TPreviewWindow(const tv::TRect& bounds, std::vector<TPreviewMaker> makers, std::string text);
  ~TPreviewWindow() override;

  TPreviewView* View = nullptr;  // one of our subviews

  // The shown way made again from a new text, on the same line.
  void Refresh(std::string text);
  // Tab: the next way of showing it, from its top.
  void ShowNextMaker();

  // What the keys of the bottom line say; empty: nothing.
  std::string KeyHint;
  // Told when the window is destroyed, by whatever destroys it.
  std::function<void()> OnGone;

  std::string GetTitle(int maxSize) const override;
  void HandleEvent(tv::TEvent& event) override;

 private:
  void CloseOrEnd();
  std::vector<TPreviewMaker> Makers;
  std::size_t Shown = 0;
  std::string Text;
  TPreviewStatus* Status = nullptr;
};

// A modal preview over the whole desktop of `program`, on `text`, showing
// NEWSLTR.BBS first and, when RIP is on, the RIP newsletter's text next,
// then its picture where the terminal draws sixels.
void RunPreview(tv::TProgram& program, std::string text);

// The ways of showing the newsletter by the settings of this moment; the
// picture only with `pictures`, the program whose terminal is asked.
std::vector<TPreviewMaker> PreviewMakers(tv::TProgram* pictures = nullptr);

}  // namespace brevium
