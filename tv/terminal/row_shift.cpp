#include "row_shift.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tv {
namespace {

constexpr int WidestShift = 4;

bool RowsEqual(const TScreenBuffer& a, int ya, const TScreenBuffer& b, int yb) {
  return std::memcmp(&a.At(0, ya), &b.At(0, yb), std::size_t(a.Width) * sizeof(TScreenCell)) == 0;
}

// The cells that differ, counted up to `limit` (more are not told apart).
int CellsDiffering(const TScreenBuffer& a, int ya, const TScreenBuffer& b, int yb,
                   int limit = 1 << 30) {
  if (RowsEqual(a, ya, b, yb)) return 0;
  int n = 0;
  for (int x = 0; x < a.Width && n < limit; ++x) n += a.At(x, ya) == b.At(x, yb) ? 0 : 1;
  return n;
}

// The rows that shifting by `by` uncovers: they must be sent whole.
int Uncovered(const TRowShift& s) { return std::abs(s.By); }

// The best region for one shift: the run of rows whose cells to send
// shrink the most, widened by the rows the shift uncovers.
TRowShift BestRunFor(const TScreenBuffer& shown, const TScreenBuffer& wanted,
                     const std::vector<int>& unshifted, int by, int& saving) {
  const int h = wanted.Height;
  TRowShift best;
  saving = 0;
  int runStart = -1, runGain = 0;
  for (int y = 0; y < h; ++y) {
    const int from = y + by;
    if (from < 0 || from >= h) {
      runStart = -1;
      runGain = 0;
      continue;
    }
    // Only rows that moved nearly unchanged (a scroll bar's thumb, say,
    // may differ) take part; any other ends the run.
    const int nearly = wanted.Width / 8 + 1;
    const int shifted = CellsDiffering(wanted, y, shown, from, nearly + 1);
    if (shifted > nearly) {
      runStart = -1;
      runGain = 0;
      continue;
    }
    const int gain = unshifted[std::size_t(y)] - shifted;
    if (runStart < 0 || runGain <= 0) {
      runStart = y;
      runGain = 0;
    }
    runGain += gain;
    TRowShift s{by > 0 ? runStart : runStart + by, by > 0 ? y + by : y, by};
    if (s.Top < 0 || s.Bottom >= h) continue;
    // The uncovered rows are sent whole instead of as they differ now.
    const int first = by > 0 ? s.Bottom - by + 1 : s.Top;
    int net = runGain;
    for (int u = first; u < first + Uncovered(s); ++u)
      net += unshifted[std::size_t(u)] - wanted.Width;
    if (net > saving) {
      saving = net;
      best = s;
    }
  }
  return best;
}

}  // namespace

TRowShift FindRowShift(const TScreenBuffer& shown, const TScreenBuffer& wanted, int overhead) {
  const int h = wanted.Height;
  if (shown.Width != wanted.Width || shown.Height != h || h < 3) return {};
  int changedRows = 0;
  for (int y = 0; y < h && changedRows < 3; ++y)
    changedRows += RowsEqual(wanted, y, shown, y) ? 0 : 1;
  if (changedRows < 3) return {};
  std::vector<int> unshifted(static_cast<std::size_t>(h));
  int differing = 0;
  for (int y = 0; y < h; ++y) {
    unshifted[std::size_t(y)] = CellsDiffering(wanted, y, shown, y);
    differing += unshifted[std::size_t(y)];
  }
  // A shift saves at most the cells that differ, and costs more than that
  // when they are few, as after a key.
  if (differing <= overhead + 1) return {};
  TRowShift best;
  int bestSaving = 0;
  for (int by = -WidestShift; by <= WidestShift; ++by) {
    if (by == 0 || std::abs(by) >= h) continue;
    int saving = 0;
    const TRowShift s = BestRunFor(shown, wanted, unshifted, by, saving);
    saving -= overhead + std::abs(by);
    if (saving > bestSaving) {
      bestSaving = saving;
      best = s;
    }
  }
  return best;
}

void ApplyRowShift(TScreenBuffer& shown, const TRowShift& s, std::vector<bool>& unknown) {
  if (s.By == 0) return;
  const std::size_t w = std::size_t(shown.Width);
  auto row = [&](int y) { return shown.Cells.begin() + std::ptrdiff_t(std::size_t(y) * w); };
  if (s.By > 0) {
    for (int y = s.Top; y + s.By <= s.Bottom; ++y)
      std::copy(row(y + s.By), row(y + s.By) + std::ptrdiff_t(w), row(y));
    for (int y = s.Bottom - s.By + 1; y <= s.Bottom; ++y) unknown[std::size_t(y)] = true;
  } else {
    for (int y = s.Bottom; y + s.By >= s.Top; --y)
      std::copy(row(y + s.By), row(y + s.By) + std::ptrdiff_t(w), row(y));
    for (int y = s.Top; y < s.Top - s.By; ++y) unknown[std::size_t(y)] = true;
  }
}

}  // namespace tv
