#pragma once
// Rows that moved up or down together between what the terminal shows and
// the next frame (a line opened or closed in a text, a scroll by a line):
// scrolling them within a region costs a few bytes where writing them
// again costs a row each.
#include <vector>

#include "backend.h"

namespace tv {

struct TRowShift {
  int Top = 0, Bottom = 0;  // the region scrolled, rows inclusive
  int By = 0;               // > 0: its rows move up by that many; < 0: down; 0: none pays
};

// The shift that saves the most cells to send, with `overhead` cells as
// the price of the scrolling itself; `shown` and `wanted` have one size.
TRowShift FindRowShift(const TScreenBuffer& shown, const TScreenBuffer& wanted, int overhead);

// `shown` as the terminal has it after the shift; the rows the shift
// uncovers, whose content the terminal chooses, are marked in `unknown`.
void ApplyRowShift(TScreenBuffer& shown, const TRowShift& shift, std::vector<bool>& unknown);

}  // namespace tv
