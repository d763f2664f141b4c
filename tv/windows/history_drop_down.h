#pragma once
// The list that a history icon drops down: a framed window over the line
// and its icon, the entries newest first with their scroll bars inside the
// frame. Enter or a double click takes the focused entry; Esc, the close
// icon or a press outside close it without one.
#include <optional>
#include <string>
#include <vector>

#include "list_viewer.h"
#include "window.h"

namespace tv {

class TGroup;

// The entries as a list: a copy taken when the list drops down.
class THistoryEntries : public TListViewer {
 public:
  THistoryEntries(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                  std::vector<std::string> texts);

  std::string GetText(int item, int maxLen) const override;
  const TPalette& GetPalette() const override;

  // The focused entry whole (CP437); nothing when the list is empty.
  std::optional<std::string> FocusedText() const;

 private:
  std::vector<std::string> Texts;
};

class THistoryDropDown : public TWindow {
 public:
  THistoryDropDown(const TRect& bounds, std::vector<std::string> texts);

  // Runs the list in owner until it closes; the entry taken, if any.
  std::optional<std::string> Run(TGroup& owner);

  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

 private:
  // What an event does to the list as a whole.
  enum class TAnswer { None, Take, Close };
  TAnswer AnswerTo(const TEvent& event) const;
  void Take(const TEvent& event);

  THistoryEntries* Entries = nullptr;
};

}  // namespace tv
