/*
 * Provides integer points and half-open rectangles. The methods that alter a rectangle work in
 * place and return it, so calls can be chained. Corners are never put back in order, so test Empty
 * after an Intersect or a Grow with negative amounts.
 */
#pragma once
// Points and rectangles in screen cells.

namespace tv {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
  TPoint operator+(const TPoint& o) const { return {X + o.X, Y + o.Y}; }
  TPoint operator-(const TPoint& o) const { return {X - o.X, Y - o.Y}; }
};

// The cells from A (inclusive) to B (exclusive).
struct TRect {
  TPoint A;
  TPoint B;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
  TRect(TPoint pa, TPoint pb) : A(pa), B(pb) {}

  TRect& Move(int dx, int dy) {
    A.X += dx;
    A.Y += dy;
    B.X += dx;
    B.Y += dy;
    return *this;
  }
  TRect& Grow(int dx, int dy) {
    A.X -= dx;
    A.Y -= dy;
    B.X += dx;
    B.Y += dy;
    return *this;
  }
  // Without overlap the corners cross: columns 0 to 3 and 5 to 8 give A.X 5 and B.X 3, a Width of
  // -2.
  TRect& Intersect(const TRect& r) {
    A.X = A.X > r.A.X ? A.X : r.A.X;
    A.Y = A.Y > r.A.Y ? A.Y : r.A.Y;
    B.X = B.X < r.B.X ? B.X : r.B.X;
    B.Y = B.Y < r.B.Y ? B.Y : r.B.Y;
    return *this;
  }
  // Gives the bounding box; an empty rectangle's corners count too.
  TRect& Union(const TRect& r) {
    A.X = A.X < r.A.X ? A.X : r.A.X;
    A.Y = A.Y < r.A.Y ? A.Y : r.A.Y;
    B.X = B.X > r.B.X ? B.X : r.B.X;
    B.Y = B.Y > r.B.Y ? B.Y : r.B.Y;
    return *this;
  }
  bool Contains(TPoint p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }
  bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
  int Width() const { return B.X - A.X; }
  int Height() const { return B.Y - A.Y; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace tv
