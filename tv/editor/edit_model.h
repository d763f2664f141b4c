#pragma once
// What an editor knows apart from its looks: the text, the cursor with its
// line number, the selection, insert or overwrite, and the edits made, to
// be taken back run by run (a run of edits at one place is one step) and
// done again. The line number follows each cursor move by counting the
// line ends passed, so work per key stays local in any text size.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text_buffer.h"
#include "undo_history.h"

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
  const TTextBuffer& Text() const { return Buffer; }

  std::size_t CursorOffset() const { return Cursor; }
  std::size_t CursorLine() const { return Line; }
  std::size_t CursorLineStart() const { return Buffer.LineStart(Cursor); }
  int CursorColumn() const { return Buffer.Column(Buffer.LineStart(Cursor), Cursor); }
  std::size_t LineCount() const { return Buffer.Breaks() + 1; }

  std::size_t SelectionStart() const { return Anchor < Cursor ? Anchor : Cursor; }
  std::size_t SelectionEnd() const { return Anchor < Cursor ? Cursor : Anchor; }
  bool HasSelection() const { return Anchor != Cursor; }
  std::string SelectedText() const { return Buffer.Slice(SelectionStart(), SelectionEnd()); }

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

  bool CanUndoNow() const { return CanUndo && History.CanUndo(); }
  bool CanRedoNow() const { return CanUndo && History.CanRedo(); }
  // Takes back the newest step not yet taken back; does again the step
  // last taken back. False when there is none.
  bool Undo();
  bool Redo();
  // Ends the current run of edits; the next edit starts a new undo unit.
  void EndUndoRun() { History.EndRun(); }

  const TEditChange& LastChange() const { return Change; }

 private:
  bool Edit(std::size_t from, std::size_t to, std::string_view text, bool mergeable);
  void PlaceCursor(std::size_t pos);
  // Puts a step of the history into the text; the step that takes it back.
  std::optional<TUndoStep> ApplyStep(const TUndoStep& step);

  TTextBuffer Buffer;
  std::size_t Cursor = 0;
  std::size_t Anchor = 0;
  std::size_t Line = 0;
  int Goal = -1;  // display column kept by vertical moves

  TUndoHistory History;

  TEditChange Change;
};

}  // namespace tv
