// The history keeps what it may: so many steps, so many bytes of removed
// text, the oldest going first.
#include "undo_history.h"

#include <gtest/gtest.h>

#include <string>

namespace tv {
namespace {

// Takes the steps back without a text, counting them.
int UndoAll(TUndoHistory& history) {
  int steps = 0;
  while (history.Undo([](const TUndoStep& s) {
    return std::optional<TUndoStep>(
        TUndoStep{s.Pos, s.Removed.size(), std::string(s.Inserted, 'x')});
  }))
    ++steps;
  return steps;
}

TEST(UndoHistory, KeepsAtMostItsStepsAndBytes) {
  struct LimitCase {
    const char* What;
    int Edits;
    std::size_t RemovedEach;
    int Kept;
  };
  const LimitCase cases[] = {
      {"a few", 5, 1, 5},
      {"more than the steps kept", 10005, 1, 10000},
      {"large deletions", 8, 300000, 3},
      {"one larger than all", 2, 2u << 20, 1},
  };
  for (const LimitCase& c : cases) {
    TUndoHistory history;
    for (int i = 0; i < c.Edits; ++i)
      history.Record(0, c.RemovedEach, std::string(c.RemovedEach, 'r'), 0, false);
    EXPECT_EQ(UndoAll(history), c.Kept) << c.What;
  }
}

TEST(UndoHistory, AStepThatCannotBeAppliedStays) {
  TUndoHistory history;
  history.Record(0, 0, "", 3, false);
  EXPECT_FALSE(history.Undo([](const TUndoStep&) { return std::optional<TUndoStep>(); }));
  EXPECT_TRUE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
}  // namespace tv
