// Ellipses, arcs and pie slices of the canvas.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "bgi_canvas.h"

namespace rip {
namespace {

// The boundary points of one quadrant (x, y >= 0, y down) of the ellipse
// with radii rx, ry, by the midpoint method.
std::vector<TPoint> QuadrantPoints(int rx, int ry) {
  std::vector<TPoint> points;
  if (rx == 0 || ry == 0) {
    for (int x = 0; x <= rx; ++x) points.push_back({x, 0});
    for (int y = 1; y <= ry; ++y) points.push_back({0, y});
    return points;
  }
  const long long a2 = static_cast<long long>(rx) * rx;
  const long long b2 = static_cast<long long>(ry) * ry;
  long long x = 0;
  long long y = ry;
  // Region 1: the slope is shallower than -1.
  long long d = 4 * b2 - 4 * a2 * ry + a2;
  while (b2 * x <= a2 * y) {
    points.push_back({static_cast<int>(x), static_cast<int>(y)});
    if (d >= 0) {
      d -= 8 * a2 * (y - 1);
      --y;
    }
    d += 4 * b2 * (2 * x + 3);
    ++x;
  }
  // Region 2: steeper, step in y.
  d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    const TPoint p{static_cast<int>(x), static_cast<int>(y)};
    if (points.empty() || !(points.back() == p)) points.push_back(p);
    if (d <= 0) {
      d += 8 * b2 * (x + 1);
      ++x;
    }
    d += 4 * a2 * (3 - 2 * y);
    --y;
  }
  return points;
}

// The span of an arc: start angle in [0, 360) and its length in degrees
// (360 for a full ellipse); false when nothing is drawn.
bool ArcSpan(int start, int end, int& from, int& length) {
  if (start == end) return false;
  from = ((start % 360) + 360) % 360;
  length = (((end - start) % 360) + 360) % 360;
  if (length == 0) length = 360;
  return true;
}

// The angle in degrees [0, 360) of an ellipse point, as the arc
// parameter sees it (y up).
double PointAngle(int dx, int dy, int rx, int ry) {
  const double angle = std::atan2(-double(dy) * std::max(rx, 1), double(dx) * std::max(ry, 1));
  double degrees = angle * 180.0 / std::numbers::pi;
  if (degrees < 0) degrees += 360.0;
  return degrees;
}

bool InSpan(double angle, int from, int length) {
  if (length >= 360) return true;
  double offset = angle - from;
  if (offset < 0) offset += 360.0;
  return offset <= length;
}

}  // namespace

TPoint TBgiCanvas::EllipsePoint(TPoint centre, int rx, int ry, int angle) {
  const double radians = angle * std::numbers::pi / 180.0;
  return {centre.X + static_cast<int>(std::lround(rx * std::cos(radians))),
          centre.Y - static_cast<int>(std::lround(ry * std::sin(radians)))};
}

void TBgiCanvas::ThinArc(TPoint centre, int rx, int ry, int start, int end,
                         const TOutline& outline) {
  int from = 0;
  int length = 0;
  if (rx < 0 || ry < 0 || !ArcSpan(start, end, from, length)) return;
  for (const TPoint& q : QuadrantPoints(rx, ry)) {
    const TPoint mirrors[4] = {{q.X, q.Y}, {-q.X, q.Y}, {q.X, -q.Y}, {-q.X, -q.Y}};
    for (int m = 0; m < 4; ++m) {
      // Points on an axis would be drawn twice (and vanish in XOR).
      if ((m & 1) && q.X == 0) continue;
      if ((m & 2) && q.Y == 0) continue;
      const TPoint p = mirrors[m];
      if (InSpan(PointAngle(p.X, p.Y, rx, ry), from, length))
        Plot(centre.X + p.X, centre.Y + p.Y, outline.Colour, outline.Mode);
    }
  }
}

void TBgiCanvas::Arc(TPoint centre, int rx, int ry, int start, int end, const TOutline& outline) {
  if (outline.Style.Thickness < 3) {
    ThinArc(centre, rx, ry, start, end, outline);
    return;
  }
  for (int grow = -1; grow <= 1; ++grow)
    ThinArc(centre, std::max(rx + grow, 0), std::max(ry + grow, 0), start, end, outline);
}

void TBgiCanvas::FillEllipse(TPoint centre, int rx, int ry, const TFillStyle& fill) {
  if (rx < 0 || ry < 0) return;
  for (int dy = -ry; dy <= ry; ++dy) {
    const double share = ry == 0 ? 0.0 : double(dy) / ry;
    const int half =
        static_cast<int>(std::lround(rx * std::sqrt(std::max(0.0, 1 - share * share))));
    HorizontalSpan(centre.Y + dy, centre.X - half, centre.X + half, fill);
  }
}

void TBgiCanvas::FillPie(TPoint centre, int rx, int ry, int start, int end,
                         const TFillStyle& fill) {
  int from = 0;
  int length = 0;
  if (rx < 0 || ry < 0 || !ArcSpan(start, end, from, length)) return;
  // Only the part inside the viewport is looked at.
  const int left = std::max(centre.X - rx, -1);
  const int right = std::min(centre.X + rx, ViewportArea.X1 - ViewportArea.X0 + 1);
  const int top = std::max(centre.Y - ry, -1);
  const int bottom = std::min(centre.Y + ry, ViewportArea.Y1 - ViewportArea.Y0 + 1);
  const double a2 = std::max(1.0, double(rx) * rx);
  const double b2 = std::max(1.0, double(ry) * ry);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const int dx = x - centre.X;
      const int dy = y - centre.Y;
      if (dx * double(dx) / a2 + dy * double(dy) / b2 > 1.0) continue;
      if (dx == 0 && dy == 0) {
        FillPixel(x, y, fill);
        continue;
      }
      if (InSpan(PointAngle(dx, dy, rx, ry), from, length)) FillPixel(x, y, fill);
    }
  }
}

}  // namespace rip
