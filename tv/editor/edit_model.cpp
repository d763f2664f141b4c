#include "edit_model.h"

#include <algorithm>

namespace tv {

bool TEditModel::Load(std::string_view text) {
  if (text.size() > TTextBuffer::MaxSize) return false;
  Buf.SetText(text);
  Cur = Anchor = Line = 0;
  Goal = -1;
  UndoValid = RunOpen = false;
  UndoDeleted.clear();
  Modified = false;
  Change = {0, 0, true};
  return true;
}

void TEditModel::PlaceCursor(std::size_t pos) {
  pos = std::min(pos, Buf.Length());
  if (pos > Cur)
    Line += Buf.CountBreaks(Cur, pos);
  else
    Line -= Buf.CountBreaks(pos, Cur);
  Cur = pos;
}

void TEditModel::MoveTo(std::size_t pos, bool select) {
  EndUndoRun();
  Goal = -1;
  PlaceCursor(pos);
  if (!select) Anchor = Cur;
}

void TEditModel::Select(std::size_t from, std::size_t to) {
  MoveTo(from, false);
  MoveTo(to, true);
}

void TEditModel::MoveToLineColumn(std::size_t lineStart, int column, bool select) {
  EndUndoRun();
  PlaceCursor(Buf.PosAtColumn(lineStart, column));
  if (!select) Anchor = Cur;
}

void TEditModel::Move(TMove move, bool select, long lines) {
  switch (move) {
    case TMove::CharLeft: MoveTo(Buf.PrevChar(Cur), select); break;
    case TMove::CharRight: MoveTo(Buf.NextChar(Cur), select); break;
    case TMove::WordLeft: MoveTo(Buf.PrevWord(Cur), select); break;
    case TMove::WordRight: MoveTo(Buf.NextWord(Cur), select); break;
    case TMove::LineStart: MoveTo(Buf.LineStart(Cur), select); break;
    case TMove::LineEnd: MoveTo(Buf.LineEnd(Cur), select); break;
    case TMove::TextStart: MoveTo(0, select); break;
    case TMove::TextEnd: MoveTo(Buf.Length(), select); break;
    case TMove::LineUp:
    case TMove::LineDown:
    case TMove::PageUp:
    case TMove::PageDown: {
      const bool up = move == TMove::LineUp || move == TMove::PageUp;
      const long count =
          (move == TMove::LineUp || move == TMove::LineDown) ? 1 : std::max(1L, lines);
      const int goal = Goal >= 0 ? Goal : CurColumn();
      const std::size_t target = Buf.MoveLines(Cur, up ? -count : count);
      MoveToLineColumn(target, goal, select);
      Goal = goal;
      break;
    }
  }
}

void TEditModel::RecordUndo(std::size_t from, std::size_t to, const std::string& removed,
                            std::size_t inserted, bool mergeable) {
  const std::size_t runEnd = UndoPos + UndoInserted;
  if (UndoValid && RunOpen && from <= runEnd && to >= UndoPos) {
    // The edit touches the open run: widen the run to cover both, keeping
    // the text as it was before the run began.
    // Only the bytes beyond the run's ends are new to it; typing inside
    // the run copies nothing.
    const std::size_t start = std::min(from, UndoPos);
    const std::size_t end = std::max(to, runEnd);
    if (to > runEnd) UndoDeleted.append(removed, runEnd - from, std::string::npos);
    if (from < UndoPos) UndoDeleted.insert(0, removed, 0, UndoPos - from);
    UndoPos = start;
    UndoInserted = (end - start) - (to - from) + inserted;
  } else {
    UndoValid = true;
    UndoPos = from;
    UndoDeleted = removed;
    UndoInserted = inserted;
  }
  RunOpen = mergeable;
}

bool TEditModel::Edit(std::size_t from, std::size_t to, std::string_view text, bool mergeable) {
  if (from == to && text.empty()) return true;
  // A refused edit leaves cursor and selection where they were.
  if (Buf.Length() - (to - from) + text.size() > TTextBuffer::MaxSize) return false;
  std::string removed = Buf.Slice(from, to);
  PlaceCursor(from);
  const std::size_t removedBreaks = Buf.CountBreaks(from, to);
  if (!Buf.Replace(from, to, text)) return false;
  if (CanUndo) RecordUndo(from, to, removed, text.size(), mergeable);
  Change.From = from;
  Change.Line = Line;
  Change.LinesChanged =
      removedBreaks != 0 || std::find(text.begin(), text.end(), '\n') != text.end();
  PlaceCursor(from + text.size());
  // PlaceCursor counted the new line ends between from and the cursor.
  Anchor = Cur;
  Goal = -1;
  Modified = true;
  return true;
}

bool TEditModel::TypeChar(std::uint8_t ch) {
  const char c = static_cast<char>(ch);
  if (HasSelection()) return Edit(SelStart(), SelEnd(), std::string_view(&c, 1), true);
  std::size_t to = Cur;
  if (Overwrite && Cur < Buf.LineEnd(Cur)) to = Cur + 1;
  return Edit(Cur, to, std::string_view(&c, 1), true);
}

bool TEditModel::InsertText(std::string_view text) {
  EndUndoRun();
  const bool ok = Edit(SelStart(), SelEnd(), text, false);
  EndUndoRun();
  return ok;
}

bool TEditModel::NewLine() { return Edit(SelStart(), SelEnd(), "\r\n", true); }

void TEditModel::DeleteSelection() {
  if (HasSelection()) Edit(SelStart(), SelEnd(), {}, true);
}

void TEditModel::Backspace() {
  if (HasSelection())
    DeleteSelection();
  else
    Edit(Buf.PrevChar(Cur), Cur, {}, true);
}

void TEditModel::DeleteChar() {
  if (HasSelection())
    DeleteSelection();
  else
    Edit(Cur, Buf.NextChar(Cur), {}, true);
}

void TEditModel::DeleteWordLeft() {
  if (HasSelection())
    DeleteSelection();
  else
    Edit(Buf.PrevWord(Cur), Cur, {}, true);
}

void TEditModel::DeleteWordRight() {
  if (HasSelection()) {
    DeleteSelection();
    return;
  }
  // Stop at the line end rather than swallowing the next line's start.
  std::size_t to = Buf.NextWord(Cur);
  const std::size_t end = Buf.LineEnd(Cur);
  if (Cur < end && to > end) to = end;
  Edit(Cur, to, {}, true);
}

void TEditModel::DeleteLine() {
  Anchor = Cur;
  const std::size_t start = Buf.LineStart(Cur);
  Edit(start, Buf.NextLine(Cur), {}, true);
}

bool TEditModel::Undo() {
  if (!CanUndoNow()) return false;
  const std::size_t pos = UndoPos;
  const std::size_t end = UndoPos + UndoInserted;
  const std::string restore = UndoDeleted;
  std::string removed = Buf.Slice(pos, end);
  const std::size_t removedBreaks = Buf.CountBreaks(pos, end);
  PlaceCursor(pos);
  if (!Buf.Replace(pos, end, restore)) return false;
  // The undone edit becomes the record, so undo again restores it.
  UndoDeleted = std::move(removed);
  UndoInserted = restore.size();
  RunOpen = false;
  Change.From = pos;
  Change.Line = Line;
  Change.LinesChanged = removedBreaks != 0 || restore.find('\n') != std::string::npos;
  PlaceCursor(pos + restore.size());
  Anchor = Cur;
  Goal = -1;
  Modified = true;
  return true;
}

}  // namespace tv
