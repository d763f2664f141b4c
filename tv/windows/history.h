#pragma once
// The history list behind an input line: an arrow icon beside the line;
// a click on it, or Down or Alt+Down in the line, drops down what was
// entered under the same history number during the run (newest first) and
// puts the chosen entry into the line. The line's text is kept when it
// loses the focus and when a button of the dialog is pressed.
#include <cstdint>
#include <memory>
#include <string>

#include "input_line.h"
#include "list_viewer.h"
#include "window.h"

namespace tv {

class THistoryList;

// The entries in the drop-down; Enter or a double click chooses, Esc closes.
class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 const THistoryList& history, std::uint16_t historyId);

  std::string GetText(int item, int maxLen) const override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  const THistoryList& History;
  std::uint16_t HistoryId;
};

// The drop-down: a framed window with the viewer and its scroll bars.
class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, const THistoryList& history, std::uint16_t historyId);

  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // The focused entry (CP437), empty when there is none.
  std::string Selection() const;

  THistoryViewer* Viewer = nullptr;
};

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, std::uint16_t historyId);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  TInputLine* Link;  // back link: a sibling
  std::uint16_t HistoryId;

 private:
  THistoryList* Store();
  void Record();
  void DropDown();
};

}  // namespace tv
