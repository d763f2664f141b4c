#pragma once
// The line:column display in the bottom frame line of an edit window,
// with a mark in its first column while the text is modified.
#include "view.h"

namespace tv {

class TIndicator : public TView {
 public:
  static constexpr std::uint8_t ModifiedMark = 15;   // the sun glyph of CP437
  static constexpr std::uint8_t DragFrame = 0xCD;    // the frame's double line
  static constexpr std::uint8_t NormalFrame = 0xC4;  // while the window is dragged

  explicit TIndicator(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void SetState(std::uint16_t aState, bool enable) override;
  // location: column and line from 0; draws only when something changed.
  void SetValue(TPoint location, bool modified);

  TPoint Location;
  bool Modified = false;
};

}  // namespace tv
