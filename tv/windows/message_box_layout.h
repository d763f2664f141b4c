#pragma once
// Where a message box stands and what it shows: pure geometry, so the
// rules for long texts can be tested without a screen.
#include <string_view>
#include <vector>

#include "geometry.h"
#include "text_wrap.h"

namespace tv {

inline constexpr int MessageBoxWidth = 40;
inline constexpr int MessageBoxHeight = 9;
inline constexpr int MessageTextWidth = 35;
inline constexpr int MessageTextLines = 4;
inline constexpr int MessageButtonWidth = 10;
inline constexpr int MessageButtonGap = 2;

struct TMessageBoxLayout {
  TRect Bounds;                     // in the desktop's coordinates
  TRect TextBounds;                 // in the box's coordinates
  std::vector<TWrappedLine> Lines;  // what the text view shows
  std::vector<TRect> Buttons;       // in the box's coordinates, left to right
  bool Cut = false;                 // the text did not fit even the largest box
};

// The box is 40 by 9 with 35 columns by 4 lines of text. More lines make it
// taller, up to the desktop's height; beyond that it grows wider, up to the
// desktop's width; text that still does not fit ends in "..." on the last
// line shown. Buttons (10 columns, 2 lines with the shadow) stand centred,
// two columns apart, below the text.
TMessageBoxLayout LayoutMessageBox(std::string_view text, int buttonCount, TPoint desktopSize);

}  // namespace tv
