#include "damage.h"

#include <algorithm>

namespace tv {

void TDamage::Resize(int width, int height) {
  width_ = std::max(width, 0);
  rows_.assign(std::size_t(std::max(height, 0)), TSpan{});
  any_ = false;
}

void TDamage::Add(TRect r) {
  r.intersect(TRect(0, 0, width_, static_cast<int>(rows_.size())));
  if (r.empty()) return;
  for (int y = r.a.y; y < r.b.y; ++y) {
    TSpan& s = rows_[std::size_t(y)];
    if (s.from >= s.to) {
      s = {r.a.x, r.b.x};
    } else {
      s.from = std::min(s.from, r.a.x);
      s.to = std::max(s.to, r.b.x);
    }
  }
  any_ = true;
}

void TDamage::Clear() {
  if (!any_) return;
  std::fill(rows_.begin(), rows_.end(), TSpan{});
  any_ = false;
}

std::vector<TRect> TDamage::Bands() const {
  std::vector<TRect> bands;
  if (!any_) return bands;
  bool open = false;
  for (int y = 0; y < static_cast<int>(rows_.size()); ++y) {
    const TSpan& s = rows_[std::size_t(y)];
    if (s.from >= s.to) {
      open = false;
      continue;
    }
    if (open) {
      bands.back().Union(TRect(s.from, y, s.to, y + 1));
    } else {
      bands.emplace_back(s.from, y, s.to, y + 1);
      open = true;
    }
  }
  return bands;
}

}  // namespace tv
