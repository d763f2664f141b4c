#pragma once
// Buttons: a style that later buttons follow, and the drawing of one
// button (base image, bevel, chisel, sunken and recessed effects, label).
#include <string>
#include <string_view>
#include <vector>

#include "bgi_canvas.h"
#include "graphics_text.h"

namespace rip {

struct TButtonStyle {
  enum Flag {
    Clipboard = 1,
    Invertible = 2,
    Chisel = 8,
    Recessed = 16,
    DropShadow = 32,
    AutoStamp = 64,
    Icon = 128,
    Plain = 256,
    Bevel = 512,
    Mouse = 1024,
    UnderlineHotKey = 2048,
    AdjustCentring = 8192,
    Sunken = 32768,
  };
  enum Flag2 { HighlightHotKey = 2, LeftJustify = 8, RightJustify = 16 };
  enum Orientation { Above, Left, Centre, Right, Below };

  int Width = 0, Height = 0;
  int LabelOrientation = Centre;
  int Flags = Plain;
  int BevelWidth = 0;
  int LabelColour = 15, ShadowColour = 0;
  int Bright = 15, Dark = 8, Surface = 7;
  int Group = 0;
  int Flags2 = 0;
  int HotKeyColour = 15, CornerColour = 7;
};

// The style of a button style command's 15 numbers; false when a colour is
// out of range.
bool ButtonStyleFrom(const std::vector<int>& numbers, TButtonStyle& style);

// A button command's text: icon file, label and host command, split at "<>".
struct TButtonText {
  std::string Icon, Label, HostCommand;
};
TButtonText SplitButtonText(std::string_view text);

// The image kept by get-image, pasted by put-image and clipboard buttons.
struct TClipboard {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Pixels;
  bool Empty() const { return Width == 0 || Height == 0; }
};

struct TButtonRequest {
  TRect Corners;  // from the button command (x1, y1 used for dynamic sizes)
  int HotKey = 0;
  bool Selected = false;
  std::string Label;
  const TClipboard* Icon = nullptr;  // an icon button's image, when it was found
};

// Draws a button and returns its screen area without the recess (the
// area a mouse click finds); false when the button cannot be drawn (an
// icon button without its icon is not). Auto-
// stamping changes the style and the clipboard, as it should for the
// buttons that follow.
bool DrawButton(TBgiCanvas& canvas, TButtonStyle& style, const TTextStyle& font,
                TClipboard& clipboard, const TButtonRequest& request, TRect& area);

// Copies a viewport area to the clipboard; false when the corners are not
// an upper-left and lower-right corner inside the viewport.
bool CopyToClipboard(const TBgiCanvas& canvas, TRect area, TClipboard& clipboard);
// Pastes the clipboard with its upper-left corner at `at` in mode 0 copy,
// 1 XOR, 2 OR, 3 AND, 4 NOT; false when it would leave the right edge.
bool PasteClipboard(TBgiCanvas& canvas, const TClipboard& clipboard, TPoint at, int mode);

}  // namespace rip
