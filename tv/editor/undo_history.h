#pragma once
// The edits of a text, kept so that they can be taken back one step after
// another and done again. A step is a run of edits at one place: the
// letters of a word typed, the characters that one Backspace after another
// took. A new edit forgets the steps taken back.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace tv {

// [Pos, Pos + Inserted) of the text holds what replaced Removed.
struct TUndoStep {
  std::size_t Pos = 0;
  std::size_t Inserted = 0;
  std::string Removed;
};

class TUndoHistory {
 public:
  // How much is kept at most; the oldest steps go first.
  static constexpr std::size_t MaxSteps = 10000;
  static constexpr std::size_t MaxKeptBytes = 1u << 20;  // of removed text

  // An edit: [from, to) held `removed` and now holds `inserted` bytes. A
  // mergeable edit that touches the open run becomes part of it.
  void Record(std::size_t from, std::size_t to, const std::string& removed, std::size_t inserted,
              bool mergeable);
  // The next edit starts a step of its own.
  void EndRun() { RunOpen = false; }
  void Clear();

  bool CanUndo() const { return !Done.empty(); }
  bool CanRedo() const { return !Undone.empty(); }

  // Changes the text as a step says and returns the step that changes it
  // back; nothing when the text could not be changed.
  using TApply = std::function<std::optional<TUndoStep>(const TUndoStep&)>;
  // Takes back the newest step, or does again the step last taken back.
  // False when there is none, or `apply` failed (the step is kept).
  bool Undo(const TApply& apply);
  bool Redo(const TApply& apply);

 private:
  bool Move(std::deque<TUndoStep>& from, std::deque<TUndoStep>& to, const TApply& apply);
  void Push(TUndoStep step);
  void Trim();

  std::deque<TUndoStep> Done;    // the oldest first
  std::deque<TUndoStep> Undone;  // the most recently taken back last
  std::size_t KeptBytes = 0;
  bool RunOpen = false;
};

}  // namespace tv
