#pragma once
// The parts of the screen that must be composed again before the next
// flush: per row one span of columns. Composing goes by bands, runs of
// neighbouring damaged rows, each as wide as the spans it joins.
#include <vector>

#include "geometry.h"

namespace tv {

class TDamage {
 public:
  void Resize(int width, int height);
  void Add(TRect screenRect);  // clipped to the screen
  void Clear();
  bool Empty() const { return !Any; }
  std::vector<TRect> Bands() const;

 private:
  struct TSpan {
    int From = 0, To = 0;  // [from, to); empty when from >= to
  };
  int Width = 0;
  std::vector<TSpan> Rows;
  bool Any = false;
};

}  // namespace tv
