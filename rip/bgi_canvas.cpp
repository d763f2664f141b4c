/*
 * Draws into the pixels of the image the canvas was given, turning viewport coordinates into
 * screen ones and clipping to both areas. Outlines pass through Line and ThinLine down to Plot,
 * which applies the write mode; fills go through HorizontalSpan or FillPixel and overwrite what is
 * there. The viewport is the state they share: a call uses the one set last before it. FloodFill
 * also reads the image back, so what was drawn earlier decides where it stops.
 */
#include "bgi_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace rip {

void TBgiCanvas::Plot(int x, int y, int colour, TWriteMode mode) {
  const int sx = ViewportArea.X0 + x;
  const int sy = ViewportArea.Y0 + y;
  if (sx < ViewportArea.X0 || sx > ViewportArea.X1 || sy < ViewportArea.Y0 || sy > ViewportArea.Y1)
    return;
  // The viewport may reach past the screen, so this second test is what keeps the index below
  // inside the image.
  if (sx < 0 || sx >= ScreenWidth || sy < 0 || sy >= ScreenHeight) return;
  std::uint8_t& pixel = Image.Pixels[sy * ScreenWidth + sx];
  const auto value = static_cast<std::uint8_t>(colour & 15);
  pixel = mode == TWriteMode::Xor ? static_cast<std::uint8_t>(pixel ^ value) : value;
}

int TBgiCanvas::PixelAt(int x, int y) const {
  const int sx = ViewportArea.X0 + x;
  const int sy = ViewportArea.Y0 + y;
  if (sx < ViewportArea.X0 || sx > ViewportArea.X1 || sy < ViewportArea.Y0 || sy > ViewportArea.Y1)
    return -1;
  if (sx < 0 || sx >= ScreenWidth || sy < 0 || sy >= ScreenHeight) return -1;
  return Image.Pixels[sy * ScreenWidth + sx];
}

void TBgiCanvas::FillPixel(int x, int y, const TFillStyle& fill) {
  // Patterns line up with the screen, not with the shape.
  const int sx = ViewportArea.X0 + x;
  const int sy = ViewportArea.Y0 + y;
  // Bit 7 of a pattern row is its leftmost pixel: at sx = 10, 10 & 7 is 2, so bit 5 decides.
  const bool on = (fill.Pattern[sy & 7] >> (7 - (sx & 7))) & 1;
  // Clear pattern bits are painted in colour 0; the old pixel does not show through.
  Plot(x, y, on ? fill.Colour : 0);
}

// Gives the same pixels as FillPixel for each x of the row, without clipping them one by one.
void TBgiCanvas::HorizontalSpan(int y, int xa, int xb, const TFillStyle& fill) {
  if (xa > xb) std::swap(xa, xb);
  // Clipped to the viewport and the screen first, then written a row at a
  // time: a screen of bars costs a screen of bytes.
  const int sy = ViewportArea.Y0 + y;
  if (sy < std::max(ViewportArea.Y0, 0) || sy > std::min(ViewportArea.Y1, ScreenHeight - 1)) return;
  // When nothing of the span is visible, from ends up greater than to and the loop writes nothing.
  const int from = std::max({ViewportArea.X0 + xa, ViewportArea.X0, 0});
  const int to = std::min({ViewportArea.X0 + xb, ViewportArea.X1, ScreenWidth - 1});
  const std::uint8_t bits = fill.Pattern[sy & 7];
  const auto on = static_cast<std::uint8_t>(fill.Colour & 15);
  std::uint8_t* row = &Image.Pixels[sy * ScreenWidth];
  for (int sx = from; sx <= to; ++sx) row[sx] = ((bits >> (7 - (sx & 7))) & 1) ? on : 0;
}

void TBgiCanvas::ThinLine(TPoint from, TPoint to, const TOutline& outline, int offsetX,
                          int offsetY) {
  // Lines run from their upper end, so a line and its reverse set the
  // same pixels and start their pattern there, as RIPterm draws them; a
  // level line keeps its direction.
  if (from.Y > to.Y) std::swap(from, to);
  const int dx = std::abs(to.X - from.X);
  const int dy = -std::abs(to.Y - from.Y);
  const int stepX = from.X < to.X ? 1 : -1;
  const int stepY = from.Y < to.Y ? 1 : -1;
  // Bresenham's error term, with dy held negative. From (0,0) to (4,2) it starts at 4 - 2 = 2;
  // both tests in the loop then hold at once, which makes the diagonal step to (1,1), and the next
  // pass moves in x alone to (2,1).
  int error = dx + dy;
  int x = from.X;
  int y = from.Y;
  int bit = 15;
  for (;;) {
    if ((outline.Style.Pattern >> bit) & 1)
      Plot(x + offsetX, y + offsetY, outline.Colour, outline.Mode);
    // Adding 15 modulo 16 steps one bit down, from 0 back to 15. It also happens for clipped
    // pixels, so clipping does not shift the dashes.
    bit = (bit + 15) & 15;
    // Tested after plotting, so the end point is drawn and a line of zero length still sets one
    // pixel.
    if (x == to.X && y == to.Y) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

void TBgiCanvas::Line(TPoint from, TPoint to, const TOutline& outline) {
  if (outline.Style.Thickness < 3) {
    ThinLine(from, to, outline, 0, 0);
    return;
  }
  // Thick lines are three thin ones side by side across the main direction.
  const bool flat = std::abs(to.X - from.X) >= std::abs(to.Y - from.Y);
  // A flat line is repeated at y - 1, y and y + 1, a steep one at x - 1, x and x + 1; a 45 degree
  // line counts as flat.
  for (int offset = -1; offset <= 1; ++offset)
    ThinLine(from, to, outline, flat ? 0 : offset, flat ? offset : 0);
}

void TBgiCanvas::Rectangle(TPoint a, TPoint b, const TOutline& outline) {
  Line({a.X, a.Y}, {b.X, a.Y}, outline);
  Line({b.X, a.Y}, {b.X, b.Y}, outline);
  Line({b.X, b.Y}, {a.X, b.Y}, outline);
  Line({a.X, b.Y}, {a.X, a.Y}, outline);
}

void TBgiCanvas::Bar(TPoint a, TPoint b, const TFillStyle& fill) {
  // Rows are held to one beyond the viewport on either side, so wild coordinates cannot make the
  // loop long; HorizontalSpan drops the extra rows.
  const int top = std::max(std::min(a.Y, b.Y), -1);
  const int bottom = std::min(std::max(a.Y, b.Y), ViewportArea.Y1 - ViewportArea.Y0 + 1);
  for (int y = top; y <= bottom; ++y) HorizontalSpan(y, a.X, b.X, fill);
}

void TBgiCanvas::Polyline(const std::vector<TPoint>& points, const TOutline& outline, bool closed) {
  if (points.empty()) return;
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], outline);
  if (closed && points.size() > 1) Line(points.back(), points.front(), outline);
}

void TBgiCanvas::FillPolygon(const std::vector<TPoint>& points, const TFillStyle& fill) {
  if (points.size() < 3) return;
  int top = points[0].Y;
  int bottom = points[0].Y;
  for (const TPoint& p : points) {
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  // Each row costs a pass over all edges, so rows far outside the viewport are cut off before the
  // scan.
  top = std::max(top, -1);
  bottom = std::min(bottom, ViewportArea.Y1 - ViewportArea.Y0 + 1);
  std::vector<double> crossings;
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const TPoint& a = points[i];
      const TPoint& b = points[(i + 1) % points.size()];
      // A level edge has no single crossing with a row and would divide by zero below.
      if (a.Y == b.Y) continue;
      // Half-open in y, so a vertex shared by two edges counts once.
      const bool crosses = (a.Y <= y && y < b.Y) || (b.Y <= y && y < a.Y);
      if (!crosses) continue;
      // An edge from (0,0) to (10,4) meets row 1 at x = 2.5, which is rounded to 3 when the span
      // is drawn.
      crossings.push_back(a.X + double(y - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Sorted crossings pair up as entry and exit, so the gap between the second and the third
    // stays unfilled. This is what carries out the even-odd rule.
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int xa = static_cast<int>(crossings[i] + 0.5);
      const int xb = static_cast<int>(crossings[i + 1] + 0.5);
      HorizontalSpan(y, xa, xb, fill);
    }
  }
}

void TBgiCanvas::FloodFill(TPoint seed, int border, const TFillStyle& fill) {
  const int seedColour = PixelAt(seed.X, seed.Y);
  // A negative colour means the seed lies outside the viewport or the screen; a seed on the border
  // itself fills nothing.
  if (seedColour < 0 || seedColour == (border & 15)) return;
  const int width = ViewportArea.X1 - ViewportArea.X0 + 1;
  const int height = ViewportArea.Y1 - ViewportArea.Y0 + 1;
  // The area is found first and painted after, so a pattern that paints
  // the border colour cannot change where the fill goes.
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(width) * height, 0);
  auto open = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && !inside[y * width + x] &&
           PixelAt(x, y) != (border & 15);
  };
  TRect box{seed.X, seed.Y, seed.X, seed.Y};
  std::vector<TPoint> stack{seed};
  while (!stack.empty()) {
    const TPoint p = stack.back();
    stack.pop_back();
    // Another run may have taken this pixel since it was pushed.
    if (!open(p.X, p.Y)) continue;
    int left = p.X;
    while (open(left - 1, p.Y)) --left;
    int right = p.X;
    while (open(right + 1, p.Y)) ++right;
    box = {std::min(box.X0, left), std::min(box.Y0, p.Y), std::max(box.X1, right),
           std::max(box.Y1, p.Y)};
    for (int x = left; x <= right; ++x) {
      inside[p.Y * width + x] = 1;
      // Only the first pixel of each open run in the rows above and below is pushed, because a
      // popped pixel is widened to both sides anyway: an open run from 3 to 7 costs one entry, not
      // five. This keeps the stack small.
      for (int dy : {-1, 1})
        if (open(x, p.Y + dy) && (x == left || !open(x - 1, p.Y + dy)))
          stack.push_back({x, p.Y + dy});
    }
  }
  for (int y = box.Y0; y <= box.Y1; ++y)
    for (int x = box.X0; x <= box.X1; ++x)
      if (inside[y * width + x]) FillPixel(x, y, fill);
}

}  // namespace rip
