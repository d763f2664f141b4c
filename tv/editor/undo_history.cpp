#include "undo_history.h"

#include <algorithm>

namespace tv {

namespace {

std::size_t BytesOf(const std::deque<TUndoStep>& steps) {
  std::size_t bytes = 0;
  for (const TUndoStep& s : steps) bytes += s.Removed.size();
  return bytes;
}

}  // namespace

void TUndoHistory::Record(std::size_t from, std::size_t to, const std::string& removed,
                          std::size_t inserted, bool mergeable) {
  KeptBytes -= BytesOf(Undone);
  Undone.clear();
  TUndoStep* run = RunOpen && !Done.empty() ? &Done.back() : nullptr;
  const std::size_t runEnd = run ? run->Pos + run->Inserted : 0;
  if (run && from <= runEnd && to >= run->Pos) {
    // The edit touches the open run: the run widens to cover both, keeping
    // the text as it was before the run began. Only the bytes beyond the
    // run's ends are new to it; typing inside the run copies nothing.
    const std::size_t start = std::min(from, run->Pos);
    const std::size_t end = std::max(to, runEnd);
    const std::size_t before = run->Removed.size();
    if (to > runEnd) run->Removed.append(removed, runEnd - from, std::string::npos);
    if (from < run->Pos) run->Removed.insert(0, removed, 0, run->Pos - from);
    KeptBytes += run->Removed.size() - before;
    run->Pos = start;
    run->Inserted = (end - start) - (to - from) + inserted;
  } else {
    Push(TUndoStep{from, inserted, removed});
  }
  RunOpen = mergeable;
  Trim();
}

void TUndoHistory::Clear() {
  Done.clear();
  Undone.clear();
  KeptBytes = 0;
  RunOpen = false;
}

bool TUndoHistory::Undo(const TApply& apply) { return Move(Done, Undone, apply); }

bool TUndoHistory::Redo(const TApply& apply) { return Move(Undone, Done, apply); }

bool TUndoHistory::Move(std::deque<TUndoStep>& from, std::deque<TUndoStep>& to,
                        const TApply& apply) {
  if (from.empty()) return false;
  std::optional<TUndoStep> back = apply(from.back());
  if (!back) return false;
  KeptBytes = KeptBytes - from.back().Removed.size() + back->Removed.size();
  from.pop_back();
  to.push_back(std::move(*back));
  RunOpen = false;  // an edit after this is a step of its own
  return true;
}

void TUndoHistory::Push(TUndoStep step) {
  KeptBytes += step.Removed.size();
  Done.push_back(std::move(step));
}

void TUndoHistory::Trim() {
  while (Done.size() > 1 && (Done.size() > MaxSteps || KeptBytes > MaxKeptBytes)) {
    KeptBytes -= Done.front().Removed.size();
    Done.pop_front();
  }
}

}  // namespace tv
