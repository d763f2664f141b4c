#pragma once
// TScroller: a view onto a larger area (Limit columns by lines) of which
// it shows the part from Delta on, kept in step with two scroll bars of
// its owner.
#include "scroll_bar.h"
#include "view.h"

namespace tv {

class TScroller : public TView {
 public:
  // Either bar may be nullptr. The bars are the owner's views.
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;
  TPoint Delta;  // the column and line shown at the top left corner
  TPoint Limit;  // the columns and lines there are

  // Sets the area's size; Delta stays inside it.
  void SetLimit(int x, int y);
  // Shows the area from (x, y) on, kept inside what can be scrolled.
  void ScrollTo(int x, int y);

  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // Normal and selected text: entries 6 and 7 of the window.
  const TPalette& GetPalette() const override;

  // Lines a notch of the mouse wheel scrolls.
  static constexpr int WheelLines = 3;

 private:
  TPoint MaxDelta() const;
  void UpdateBars();
  bool UpdatingBars = false;
};

}  // namespace tv
