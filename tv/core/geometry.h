#pragma once
// Points and rectangles in screen cells.

namespace tv {

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
  TPoint operator+(const TPoint& o) const { return {x + o.x, y + o.y}; }
  TPoint operator-(const TPoint& o) const { return {x - o.x, y - o.y}; }
};

// The cells from a (inclusive) to b (exclusive).
struct TRect {
  TPoint a;
  TPoint b;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint pa, TPoint pb) : a(pa), b(pb) {}

  TRect& move(int dx, int dy) {
    a.x += dx;
    a.y += dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  TRect& grow(int dx, int dy) {
    a.x -= dx;
    a.y -= dy;
    b.x += dx;
    b.y += dy;
    return *this;
  }
  TRect& intersect(const TRect& r) {
    a.x = a.x > r.a.x ? a.x : r.a.x;
    a.y = a.y > r.a.y ? a.y : r.a.y;
    b.x = b.x < r.b.x ? b.x : r.b.x;
    b.y = b.y < r.b.y ? b.y : r.b.y;
    return *this;
  }
  TRect& Union(const TRect& r) {
    a.x = a.x < r.a.x ? a.x : r.a.x;
    a.y = a.y < r.a.y ? a.y : r.a.y;
    b.x = b.x > r.b.x ? b.x : r.b.x;
    b.y = b.y > r.b.y ? b.y : r.b.y;
    return *this;
  }
  bool contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
  bool empty() const { return a.x >= b.x || a.y >= b.y; }
  int width() const { return b.x - a.x; }
  int height() const { return b.y - a.y; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace tv
