#pragma once
// What an editor knows apart from its looks: the text, the cursor with its
// line number, the selection, insert or overwrite, and one level of undo
// that takes back the last run of edits at one place (a second undo takes
// the undo back). The line number follows each cursor move by counting
// the line ends passed, so work per key stays local in any text size.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "text_buffer.h"

namespace tv {

enum class TMove {
  CharLeft,
  CharRight,
  WordLeft,
  WordRight,
  LineStart,
  LineEnd,
  LineUp,
  LineDown,
  PageUp,
  PageDown,
  TextStart,
  TextEnd
};

// The last edit, for the view to choose what to redraw.
struct TEditChange {
  std::size_t From = 0;       // where the text changed
  std::size_t Line = 0;       // line number of From
  bool LinesChanged = false;  // line ends were removed or inserted
};

class TEditModel {
 public:
  const TTextBuffer& Text() const { return Buf; }

  std::size_t CurPos() const { return Cur; }
  std::size_t CurLine() const { return Line; }
  std::size_t CurLineStart() const { return Buf.LineStart(Cur); }
  int CurColumn() const { return Buf.Column(Buf.LineStart(Cur), Cur); }
  std::size_t LineCount() const { return Buf.Breaks() + 1; }

  std::size_t SelStart() const { return Anchor < Cur ? Anchor : Cur; }
  std::size_t SelEnd() const { return Anchor < Cur ? Cur : Anchor; }
  bool HasSelection() const { return Anchor != Cur; }
  std::string SelectedText() const { return Buf.Slice(SelStart(), SelEnd()); }

  bool Modified = false;
  bool CanUndo = true;  // the clipboard keeps no undo
  bool Overwrite = false;

  // Replaces the whole text; cursor at the start, no undo, not modified.
  // False when the text is longer than the buffer holds.
  bool Load(std::string_view text);

  // Cursor moves; with `select` the selection runs from where it was
  // anchored to the new place, else it collapses. `lines` is the page
  // height for PageUp and PageDown.
  void Move(TMove move, bool select, long lines = 1);
  void MoveTo(std::size_t pos, bool select);
  // Selects [from, to) with the cursor at `to`.
  void Select(std::size_t from, std::size_t to);
  // Moves by whole lines keeping the display column (the column of the
  // first of a series of vertical moves).
  void MoveToLineColumn(std::size_t lineStart, int column, bool select);

  // Edits. Each returns false, with nothing changed, when the text would
  // outgrow the buffer. Typed text replaces the selection.
  bool TypeChar(std::uint8_t ch);          // insert or overwrite
  bool InsertText(std::string_view text);  // at the cursor, one undo unit
  bool NewLine();                          // CR LF
  void Backspace();
  void DeleteChar();
  void DeleteWordLeft();
  void DeleteWordRight();
  void DeleteLine();
  void DeleteSelection();

  bool CanUndoNow() const { return CanUndo && UndoValid; }
  bool Undo();
  // Ends the current run of edits; the next edit starts a new undo unit.
  void EndUndoRun() { RunOpen = false; }

  const TEditChange& LastChange() const { return Change; }

 private:
  bool Edit(std::size_t from, std::size_t to, std::string_view text, bool mergeable);
  void PlaceCursor(std::size_t pos);
  void RecordUndo(std::size_t from, std::size_t to, const std::string& removed,
                  std::size_t inserted, bool mergeable);

  TTextBuffer Buf;
  std::size_t Cur = 0;
  std::size_t Anchor = 0;
  std::size_t Line = 0;
  int Goal = -1;  // display column kept by vertical moves

  // Undo: [UndoPos, UndoPos + UndoInserted) of the text replaced UndoDeleted.
  bool UndoValid = false;
  bool RunOpen = false;
  std::size_t UndoPos = 0;
  std::size_t UndoInserted = 0;
  std::string UndoDeleted;

  TEditChange Change;
};

}  // namespace tv
