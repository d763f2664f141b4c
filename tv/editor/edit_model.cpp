/*
 * Moves the cursor and edits the text while keeping the cursor's line number, the selection anchor
 * and the undo history in step. Typing, inserting and deleting all end in Edit, which replaces one
 * range, records it and notes the change for the view. Undo and Redo pass ApplyStep to the
 * history; it makes a like replacement but returns the inverse step instead of recording one.
 * Apart from Load, only PlaceCursor changes Line, and it counts line ends in the text as it
 * stands.
 */
#include "edit_model.h"

#include <algorithm>

namespace tv {

bool TEditModel::Load(std::string_view text) {
  if (text.size() > TTextBuffer::MaxSize) return false;
  Buffer.SetText(text);
  Cursor = Anchor = Line = 0;
  Goal = -1;
  History.Clear();
  Modified = false;
  Change = {0, 0, true};
  return true;
}

void TEditModel::PlaceCursor(std::size_t pos) {
  pos = std::min(pos, Buffer.Length());
  if (pos > Cursor)
    Line += Buffer.CountBreaks(Cursor, pos);
  else
    Line -= Buffer.CountBreaks(pos, Cursor);
  Cursor = pos;
}

void TEditModel::MoveTo(std::size_t pos, bool select) {
  // Typing after a cursor move thus begins a new undo unit, even if the cursor did not get
  // anywhere.
  EndUndoRun();
  Goal = -1;
  PlaceCursor(pos);
  if (!select) Anchor = Cursor;
}

void TEditModel::Select(std::size_t from, std::size_t to) {
  // The first move drops the anchor at `from`; the second must keep it there, so the order
  // matters.
  MoveTo(from, false);
  MoveTo(to, true);
}

void TEditModel::MoveToLineColumn(std::size_t lineStart, int column, bool select) {
  EndUndoRun();
  PlaceCursor(Buffer.PosAtColumn(lineStart, column));
  if (!select) Anchor = Cursor;
}

void TEditModel::Move(TMove move, bool select, long lines) {
  switch (move) {
    case TMove::CharLeft: MoveTo(Buffer.PrevChar(Cursor), select); break;
    case TMove::CharRight: MoveTo(Buffer.NextChar(Cursor), select); break;
    case TMove::WordLeft: MoveTo(Buffer.PrevWord(Cursor), select); break;
    case TMove::WordRight: MoveTo(Buffer.NextWord(Cursor), select); break;
    case TMove::LineStart: MoveTo(Buffer.LineStart(Cursor), select); break;
    case TMove::LineEnd: MoveTo(Buffer.LineEnd(Cursor), select); break;
    case TMove::TextStart: MoveTo(0, select); break;
    case TMove::TextEnd: MoveTo(Buffer.Length(), select); break;
    case TMove::LineUp:
    case TMove::LineDown:
    case TMove::PageUp:
    case TMove::PageDown: {
      const bool up = move == TMove::LineUp || move == TMove::PageUp;
      const long count =
          (move == TMove::LineUp || move == TMove::LineDown) ? 1 : std::max(1L, lines);
      // A running series keeps its first column: from column 40 through a line of 10 characters,
      // the next long line gets the cursor back at 40. Goal is stored after the move, for the next
      // one to find.
      const int goal = Goal >= 0 ? Goal : CursorColumn();
      const std::size_t target = Buffer.MoveLines(Cursor, up ? -count : count);
      MoveToLineColumn(target, goal, select);
      Goal = goal;
      break;
    }
  }
}

bool TEditModel::Edit(std::size_t from, std::size_t to, std::string_view text, bool mergeable) {
  // Nothing to remove or insert counts as success, but leaves Modified, Change and the history
  // alone.
  if (from == to && text.empty()) return true;
  // A refused edit leaves cursor and selection where they were.
  if (Buffer.Length() - (to - from) + text.size() > TTextBuffer::MaxSize) return false;
  std::string removed = Buffer.Slice(from, to);
  // Must come before Replace: the line ends between the old cursor and `from` can be counted only
  // in the old text. Text before `from` stays the same, so Line holds afterwards.
  PlaceCursor(from);
  const std::size_t removedBreaks = Buffer.CountBreaks(from, to);
  if (!Buffer.Replace(from, to, text)) return false;
  if (CanUndo) History.Record(from, to, removed, text.size(), mergeable);
  Change.From = from;
  Change.Line = Line;
  Change.LinesChanged =
      removedBreaks != 0 || std::find(text.begin(), text.end(), '\n') != text.end();
  PlaceCursor(from + text.size());
  // PlaceCursor counted the new line ends between from and the cursor.
  Anchor = Cursor;
  Goal = -1;
  Modified = true;
  return true;
}

bool TEditModel::TypeChar(std::uint8_t ch) {
  const char c = static_cast<char>(ch);
  if (HasSelection()) return Edit(SelectionStart(), SelectionEnd(), std::string_view(&c, 1), true);
  std::size_t to = Cursor;
  // At a line end there is nothing to overwrite, so the character is inserted and the line break
  // survives.
  if (Overwrite && Cursor < Buffer.LineEnd(Cursor)) to = Cursor + 1;
  return Edit(Cursor, to, std::string_view(&c, 1), true);
}

bool TEditModel::InsertText(std::string_view text) {
  EndUndoRun();
  const bool ok = Edit(SelectionStart(), SelectionEnd(), text, false);
  EndUndoRun();
  return ok;
}

bool TEditModel::NewLine() { return Edit(SelectionStart(), SelectionEnd(), "\r\n", true); }

void TEditModel::DeleteSelection() {
  if (HasSelection()) Edit(SelectionStart(), SelectionEnd(), {}, true);
}

void TEditModel::Backspace() {
  if (HasSelection())
    DeleteSelection();
  else
    Edit(Buffer.PrevChar(Cursor), Cursor, {}, true);
}

void TEditModel::DeleteChar() {
  if (HasSelection())
    DeleteSelection();
  else
    Edit(Cursor, Buffer.NextChar(Cursor), {}, true);
}

void TEditModel::DeleteWordLeft() {
  if (HasSelection())
    DeleteSelection();
  else
    Edit(Buffer.PrevWord(Cursor), Cursor, {}, true);
}

void TEditModel::DeleteWordRight() {
  if (HasSelection()) {
    DeleteSelection();
    return;
  }
  // Stop at the line end rather than swallowing the next line's start.
  std::size_t to = Buffer.NextWord(Cursor);
  const std::size_t end = Buffer.LineEnd(Cursor);
  // From inside a line the deletion ends at its line end; only from the line end itself may it run
  // on and join the next line.
  if (Cursor < end && to > end) to = end;
  Edit(Cursor, to, {}, true);
}

void TEditModel::DeleteLine() {
  // Drops any selection, since only the cursor's line is to go.
  Anchor = Cursor;
  const std::size_t start = Buffer.LineStart(Cursor);
  Edit(start, Buffer.NextLine(Cursor), {}, true);
}

bool TEditModel::Undo() {
  return CanUndo && History.Undo([this](const TUndoStep& step) { return ApplyStep(step); });
}

bool TEditModel::Redo() {
  return CanUndo && History.Redo([this](const TUndoStep& step) { return ApplyStep(step); });
}

// With "ab" typed over "xyz" at 5, the step is position 5, 2 inserted, "xyz" removed. Range 5 to 7
// becomes "xyz", the cursor lands at 8, and the returned step has 3 inserted and "ab" removed,
// ready for the opposite direction.
std::optional<TUndoStep> TEditModel::ApplyStep(const TUndoStep& step) {
  const std::size_t pos = step.Pos;
  const std::size_t end = step.Pos + step.Inserted;
  std::string removed = Buffer.Slice(pos, end);
  const std::size_t removedBreaks = Buffer.CountBreaks(pos, end);
  PlaceCursor(pos);
  if (!Buffer.Replace(pos, end, step.Removed)) return std::nullopt;
  Change.From = pos;
  Change.Line = Line;
  Change.LinesChanged = removedBreaks != 0 || step.Removed.find('\n') != std::string::npos;
  PlaceCursor(pos + step.Removed.size());
  Anchor = Cursor;
  Goal = -1;
  Modified = true;
  return TUndoStep{pos, step.Removed.size(), std::move(removed)};
}

}  // namespace tv
