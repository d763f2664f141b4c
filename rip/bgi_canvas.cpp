#include "bgi_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace rip {

void TBgiCanvas::Plot(int x, int y, int colour, TWriteMode mode) {
  const int sx = ViewportArea.x0 + x;
  const int sy = ViewportArea.y0 + y;
  if (sx < ViewportArea.x0 || sx > ViewportArea.x1 || sy < ViewportArea.y0 || sy > ViewportArea.y1)
    return;
  if (sx < 0 || sx >= ScreenWidth || sy < 0 || sy >= ScreenHeight) return;
  std::uint8_t& pixel = Image.pixels[sy * ScreenWidth + sx];
  const auto value = static_cast<std::uint8_t>(colour & 15);
  pixel = mode == TWriteMode::Xor ? static_cast<std::uint8_t>(pixel ^ value) : value;
}

int TBgiCanvas::PixelAt(int x, int y) const {
  const int sx = ViewportArea.x0 + x;
  const int sy = ViewportArea.y0 + y;
  if (sx < ViewportArea.x0 || sx > ViewportArea.x1 || sy < ViewportArea.y0 || sy > ViewportArea.y1)
    return -1;
  if (sx < 0 || sx >= ScreenWidth || sy < 0 || sy >= ScreenHeight) return -1;
  return Image.pixels[sy * ScreenWidth + sx];
}

void TBgiCanvas::FillPixel(int x, int y, const TFillStyle& fill) {
  // Patterns line up with the screen, not with the shape.
  const int sx = ViewportArea.x0 + x;
  const int sy = ViewportArea.y0 + y;
  const bool on = (fill.pattern[sy & 7] >> (7 - (sx & 7))) & 1;
  Plot(x, y, on ? fill.colour : 0);
}

void TBgiCanvas::HorizontalSpan(int y, int xa, int xb, const TFillStyle& fill) {
  if (xa > xb) std::swap(xa, xb);
  // Clipped to the viewport and the screen first, then written a row at a
  // time: a screen of bars costs a screen of bytes.
  const int sy = ViewportArea.y0 + y;
  if (sy < std::max(ViewportArea.y0, 0) || sy > std::min(ViewportArea.y1, ScreenHeight - 1)) return;
  const int from = std::max({ViewportArea.x0 + xa, ViewportArea.x0, 0});
  const int to = std::min({ViewportArea.x0 + xb, ViewportArea.x1, ScreenWidth - 1});
  const std::uint8_t bits = fill.pattern[sy & 7];
  const auto on = static_cast<std::uint8_t>(fill.colour & 15);
  std::uint8_t* row = &Image.pixels[sy * ScreenWidth];
  for (int sx = from; sx <= to; ++sx) row[sx] = ((bits >> (7 - (sx & 7))) & 1) ? on : 0;
}

void TBgiCanvas::ThinLine(TPoint from, TPoint to, const TOutline& outline, int offsetX,
                          int offsetY) {
  // Lines run from their upper end, so a line and its reverse set the
  // same pixels and start their pattern there, as RIPterm draws them; a
  // level line keeps its direction.
  if (from.y > to.y) std::swap(from, to);
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  int x = from.x;
  int y = from.y;
  int bit = 15;
  for (;;) {
    if ((outline.style.pattern >> bit) & 1)
      Plot(x + offsetX, y + offsetY, outline.colour, outline.mode);
    bit = (bit + 15) & 15;
    if (x == to.x && y == to.y) break;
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
  if (outline.style.thickness < 3) {
    ThinLine(from, to, outline, 0, 0);
    return;
  }
  // Thick lines are three thin ones side by side across the main direction.
  const bool flat = std::abs(to.x - from.x) >= std::abs(to.y - from.y);
  for (int offset = -1; offset <= 1; ++offset)
    ThinLine(from, to, outline, flat ? 0 : offset, flat ? offset : 0);
}

void TBgiCanvas::Rectangle(TPoint a, TPoint b, const TOutline& outline) {
  Line({a.x, a.y}, {b.x, a.y}, outline);
  Line({b.x, a.y}, {b.x, b.y}, outline);
  Line({b.x, b.y}, {a.x, b.y}, outline);
  Line({a.x, b.y}, {a.x, a.y}, outline);
}

void TBgiCanvas::Bar(TPoint a, TPoint b, const TFillStyle& fill) {
  const int top = std::max(std::min(a.y, b.y), -1);
  const int bottom = std::min(std::max(a.y, b.y), ViewportArea.y1 - ViewportArea.y0 + 1);
  for (int y = top; y <= bottom; ++y) HorizontalSpan(y, a.x, b.x, fill);
}

void TBgiCanvas::Polyline(const std::vector<TPoint>& points, const TOutline& outline, bool closed) {
  if (points.empty()) return;
  for (std::size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], outline);
  if (closed && points.size() > 1) Line(points.back(), points.front(), outline);
}

void TBgiCanvas::FillPolygon(const std::vector<TPoint>& points, const TFillStyle& fill) {
  if (points.size() < 3) return;
  int top = points[0].y;
  int bottom = points[0].y;
  for (const TPoint& p : points) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  top = std::max(top, -1);
  bottom = std::min(bottom, ViewportArea.y1 - ViewportArea.y0 + 1);
  std::vector<double> crossings;
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const TPoint& a = points[i];
      const TPoint& b = points[(i + 1) % points.size()];
      if (a.y == b.y) continue;
      // Half-open in y, so a vertex shared by two edges counts once.
      const bool crosses = (a.y <= y && y < b.y) || (b.y <= y && y < a.y);
      if (!crosses) continue;
      crossings.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int xa = static_cast<int>(crossings[i] + 0.5);
      const int xb = static_cast<int>(crossings[i + 1] + 0.5);
      HorizontalSpan(y, xa, xb, fill);
    }
  }
}

void TBgiCanvas::FloodFill(TPoint seed, int border, const TFillStyle& fill) {
  const int seedColour = PixelAt(seed.x, seed.y);
  if (seedColour < 0 || seedColour == (border & 15)) return;
  const int width = ViewportArea.x1 - ViewportArea.x0 + 1;
  const int height = ViewportArea.y1 - ViewportArea.y0 + 1;
  // The area is found first and painted after, so a pattern that paints
  // the border colour cannot change where the fill goes.
  std::vector<std::uint8_t> inside(static_cast<std::size_t>(width) * height, 0);
  auto open = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && !inside[y * width + x] &&
           PixelAt(x, y) != (border & 15);
  };
  TRect box{seed.x, seed.y, seed.x, seed.y};
  std::vector<TPoint> stack{seed};
  while (!stack.empty()) {
    const TPoint p = stack.back();
    stack.pop_back();
    if (!open(p.x, p.y)) continue;
    int left = p.x;
    while (open(left - 1, p.y)) --left;
    int right = p.x;
    while (open(right + 1, p.y)) ++right;
    box = {std::min(box.x0, left), std::min(box.y0, p.y), std::max(box.x1, right),
           std::max(box.y1, p.y)};
    for (int x = left; x <= right; ++x) {
      inside[p.y * width + x] = 1;
      for (int dy : {-1, 1})
        if (open(x, p.y + dy) && (x == left || !open(x - 1, p.y + dy)))
          stack.push_back({x, p.y + dy});
    }
  }
  for (int y = box.y0; y <= box.y1; ++y)
    for (int x = box.x0; x <= box.x1; ++x)
      if (inside[y * width + x]) FillPixel(x, y, fill);
}

}  // namespace rip
