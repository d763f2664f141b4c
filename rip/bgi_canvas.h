#pragma once
// Drawing with the semantics of Borland's graphics interface on the RIP
// screen: coordinates relative to the viewport and clipped to it, end
// points inclusive, 16-bit line patterns, lines of 1 or 3 pixels, 8x8 fill
// patterns anchored to the screen, copy and XOR modes.
#include <cstdint>
#include <vector>

#include "fill_patterns.h"
#include "rip_image.h"

namespace rip {

struct TRect {
  int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // inclusive
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TPoint {
  int X = 0, Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

enum class TWriteMode { Copy, Xor };

struct TLineStyle {
  std::uint16_t Pattern = 0xFFFF;  // most significant bit first
  int Thickness = 1;               // 1 or 3
};

struct TFillStyle {
  TFillPattern Pattern = BuiltInFillPattern(1);
  int Colour = 15;
};

struct TOutline {
  int Colour = 15;
  TLineStyle Style;
  TWriteMode Mode = TWriteMode::Copy;
};

class TBgiCanvas {
 public:
  explicit TBgiCanvas(TRipImage& image) : Image(image) {}

  // The viewport in screen pixels; later coordinates are relative to its
  // upper-left corner and drawing is clipped to it.
  void SetViewport(TRect screenRect) { ViewportArea = screenRect; }
  const TRect& Viewport() const { return ViewportArea; }

  void Plot(int x, int y, int colour, TWriteMode mode = TWriteMode::Copy);
  // The colour at a viewport position, -1 outside the viewport.
  int PixelAt(int x, int y) const;
  void FillPixel(int x, int y, const TFillStyle& fill);

  void Line(TPoint from, TPoint to, const TOutline& outline);
  void Rectangle(TPoint a, TPoint b, const TOutline& outline);
  void Bar(TPoint a, TPoint b, const TFillStyle& fill);
  void Polyline(const std::vector<TPoint>& points, const TOutline& outline, bool closed);
  // Interior by the even-odd rule; the outline is drawn separately.
  void FillPolygon(const std::vector<TPoint>& points, const TFillStyle& fill);
  // Fills the 4-connected area around the seed up to the border colour.
  void FloodFill(TPoint seed, int border, const TFillStyle& fill);

  // Elliptical arc from `start` to `end` degrees counterclockwise, 0 at
  // three o'clock; a full ellipse when they span 360 degrees.
  void Arc(TPoint centre, int rx, int ry, int start, int end, const TOutline& outline);
  void FillEllipse(TPoint centre, int rx, int ry, const TFillStyle& fill);
  void FillPie(TPoint centre, int rx, int ry, int start, int end, const TFillStyle& fill);
  // The point of the ellipse at `angle` degrees.
  static TPoint EllipsePoint(TPoint centre, int rx, int ry, int angle);

  // Fills x from xa to xb (either order) on row y.
  void HorizontalSpan(int y, int xa, int xb, const TFillStyle& fill);

 private:
  void ThinLine(TPoint from, TPoint to, const TOutline& outline, int offsetX, int offsetY);
  void ThinArc(TPoint centre, int rx, int ry, int start, int end, const TOutline& outline);

  TRipImage& Image;
  TRect ViewportArea{0, 0, ScreenWidth - 1, ScreenHeight - 1};
};

}  // namespace rip
