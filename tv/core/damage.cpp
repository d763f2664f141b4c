/*
 * Gathers changed rectangles as one column span per row and returns them as merged bands. Add
 * clips to the size set by Resize, so Resize must come first. Resize also drops damage already
 * gathered.
 */
#include "damage.h"

#include <algorithm>

namespace tv {

void TDamage::Resize(int width, int height) {
  Width = std::max(width, 0);
  Rows.assign(std::size_t(std::max(height, 0)), TSpan{});
  Any = false;
}

void TDamage::Add(TRect r) {
  r.Intersect(TRect(0, 0, Width, static_cast<int>(Rows.size())));
  if (r.Empty()) return;
  for (int y = r.A.Y; y < r.B.Y; ++y) {
    TSpan& s = Rows[std::size_t(y)];
    if (s.From >= s.To) {
      s = {r.A.X, r.B.X};
    } else {
      // The gap between spans is included: columns [2, 4) and [10, 12) become [2, 12).
      s.From = std::min(s.From, r.A.X);
      s.To = std::max(s.To, r.B.X);
    }
  }
  Any = true;
}

void TDamage::Clear() {
  if (!Any) return;
  std::fill(Rows.begin(), Rows.end(), TSpan{});
  Any = false;
}

std::vector<TRect> TDamage::Bands() const {
  std::vector<TRect> bands;
  if (!Any) return bands;
  bool open = false;
  for (int y = 0; y < static_cast<int>(Rows.size()); ++y) {
    const TSpan& s = Rows[std::size_t(y)];
    if (s.From >= s.To) {
      // An undamaged row ends the band.
      open = false;
      continue;
    }
    if (open) {
      bands.back().Union(TRect(s.From, y, s.To, y + 1));
    } else {
      bands.emplace_back(s.From, y, s.To, y + 1);
      open = true;
    }
  }
  return bands;
}

}  // namespace tv
