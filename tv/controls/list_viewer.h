#pragma once
// A scrolling list of text items, one per line, with an optional vertical
// scroll bar that stands for the focused item and an optional horizontal
// one that shifts the texts. Arrows, PgUp/PgDn, Home/End and the wheel
// move the focus; a click focuses an item, a double click or Space selects it.
#include <string>

#include "scroll_bar.h"
#include "view.h"

namespace tv {

class TListViewer : public TView {
 public:
  // The scroll bars are siblings in the same owner (back links, may be nullptr).
  TListViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  // The text of an item (CP437), at most maxLen characters.
  virtual std::string GetText(int item, int maxLen) const = 0;
  // Items drawn in the selected colour; none by default.
  virtual bool IsSelected(int item) const;
  // Moves the focus to an item (clamped) and scrolls it into view.
  virtual void FocusItem(int item);
  // A double click or Space on the focused item: tells the owner
  // (cmListItemSelected, InfoPtr this).
  virtual void SelectItem(int item);

  void SetRange(int range);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;

  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;
  int Range = 0;
  int Focused = 0;
  int TopItem = 0;

 private:
  void UpdateScrollBars();
  void TrackMouse(TEvent& event);
  int ItemAt(TPoint global) const;
};

}  // namespace tv
