/*
 * Turns keys, mouse, commands and scroll bar broadcasts into calls on the edit model, then brings
 * the screen up to date. Edits finish in Changed and cursor moves in Moved; both let TrackCursor
 * scroll the cursor into view and redraw just some rows if the view stayed put. ScrollTo sets
 * Delta within Limit, and UpdateStatus passes the result to the cursor, bars and indicator. TopPos
 * and TopLine remember one known line start, which must be dropped whenever the text changes.
 */
#include "editor.h"

#include <algorithm>
#include <cstdlib>

#include "indicator.h"
#include "scroll_bar.h"

namespace tv {

namespace {
// The horizontal scroll range never shrinks below one classic line.
constexpr int MinLimitX = 256;
constexpr int WheelLines = 3;

// Pasted text with every line end as CR LF, whatever the terminal sent.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      out += "\r\n";
      // Skips the second half of a CR LF pair, which would otherwise give two line ends.
      // "a\r\nb\rc" becomes "a\r\nb\r\nc".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += c;
    }
  }
  return out;
}
}  // namespace

std::uint16_t DefEditorDialog(int, void*) { return cmCancel; }

TEditorDialog TEditor::EditorDialog = DefEditorDialog;
TEditor* TEditor::Clipboard = nullptr;
std::uint16_t TEditor::EditorFlags = efBackupFiles | efPromptOnReplace;
std::string TEditor::FindStr;
std::string TEditor::ReplaceStr;

void TEditor::ResetSharedState() {
  EditorDialog = DefEditorDialog;
  Clipboard = nullptr;
  EditorFlags = efBackupFiles | efPromptOnReplace;
  FindStr.clear();
  ReplaceStr.clear();
}

TEditor::TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 TIndicator* indicator)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), Indicator(indicator) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evMouseWheel | evKeyboard | evCommand | evBroadcast;
  Limit = {MinLimitX, 1};
  ShowCursor();
  UpdateStatus();
}

TEditor::~TEditor() {
  // The shared pointer does not own the editor, so it must not outlive it.
  if (Clipboard == this) Clipboard = nullptr;
}

const TPalette& TEditor::GetPalette() const {
  // Scroller normal and selected of the window, then the window's colour
  // for text past the margin.
  static const TPalette palette("\x06\x07\x08");
  return palette;
}

bool TEditor::SetText(std::string_view text) {
  // A text that is too long leaves the old text, scroll position and status untouched.
  if (!Model.Load(text)) return false;
  Delta = {0, 0};
  TopPos = 0;
  TopLine = 0;
  Limit = {MinLimitX, static_cast<int>(Model.LineCount())};
  DrawView();
  UpdateStatus();
  return true;
}

// ---- positions and lines ----

std::size_t TEditor::PosOfLine(long line) {
  const TTextBuffer& buf = Model.Text();
  const long last = static_cast<long>(buf.Breaks());
  line = std::clamp(line, 0L, last);
  // Walk from whichever known line start lies nearest.
  std::size_t from = 0;
  long fromLine = 0;
  auto consider = [&](std::size_t pos, long at) {
    if (std::labs(line - at) < std::labs(line - fromLine)) {
      from = pos;
      fromLine = at;
    }
  };
  consider(Model.CursorLineStart(), static_cast<long>(Model.CursorLine()));
  if (TopLine >= 0) consider(TopPos, TopLine);
  if (std::labs(line - last) < std::labs(line - fromLine))
    consider(buf.LineStart(buf.Length()), last);
  const std::size_t pos = buf.MoveLines(from, line - fromLine);
  // Only the top line is remembered. After a scroll the old pair still belongs together, so it
  // stays useful as a starting point until the text changes.
  if (line == Delta.Y) {
    TopPos = pos;
    TopLine = line;
  }
  return pos;
}

std::size_t TEditor::PosAt(TPoint local) {
  const long line = Delta.Y + std::max(local.Y, 0);
  const std::size_t start = PosOfLine(line);
  return Model.Text().PosAtColumn(start, Delta.X + std::max(local.X, 0));
}

// ---- scrolling and status ----

void TEditor::ScrollTo(int x, int y) {
  // With 100 lines in a view of 20, y ends at 80; a text smaller than the view stays at 0.
  x = std::clamp(x, 0, std::max(Limit.X - Size.X, 0));
  y = std::clamp(y, 0, std::max(Limit.Y - Size.Y, 0));
  // Without a real scroll nothing is drawn and no status is updated, so Changed and Moved do both
  // themselves.
  if (x == Delta.X && y == Delta.Y) return;
  Delta = {x, y};
  DrawView();
  UpdateStatus();
}

void TEditor::TrackCursor(bool center) {
  const int col = Model.CursorColumn();
  const int line = static_cast<int>(Model.CursorLine());
  // The extra column makes room for the cursor behind the last character. Limits must be raised
  // before ScrollTo, which clamps to them. Limit.X only grows here, while Limit.Y follows the line
  // count both ways.
  Limit.X = std::max(Limit.X, col + 1);
  Limit.Y = static_cast<int>(Model.LineCount());
  int x = Delta.X;
  int y = Delta.Y;
  // Without centering, the view moves just far enough: 80 wide at column 0 with the cursor on 80,
  // it scrolls to 1. Centered, it scrolls to 40.
  if (col < x || col >= x + Size.X)
    x = center ? col - Size.X / 2 : (col < x ? col : col - Size.X + 1);
  if (line < y || line >= y + Size.Y)
    y = center ? line - Size.Y / 2 : (line < y ? line : line - Size.Y + 1);
  ScrollTo(x, y);
}

void TEditor::UpdateStatus() {
  const int col = Model.CursorColumn();
  const int line = static_cast<int>(Model.CursorLine());
  SetCursor(col - Delta.X, line - Delta.Y);
  if (Model.Overwrite)
    BlockCursor();
  else
    NormalCursor();
  // While this is set, HandleEvent ignores broadcasts from the bars, so setting one bar cannot
  // scroll the text with the other's old value.
  UpdatingBars = true;
  if (HScrollBar)
    HScrollBar->SetParams(Delta.X, 0, std::max(Limit.X - Size.X, 0), std::max(Size.X / 2, 1), 1);
  if (VScrollBar)
    VScrollBar->SetParams(Delta.Y, 0, std::max(Limit.Y - Size.Y, 0), std::max(Size.Y - 1, 1), 1);
  UpdatingBars = false;
  if (Indicator) Indicator->SetValue({col, line}, Modified);
  if (GetState(sfActive)) UpdateCommands();
}

void TEditor::Changed() {
  // Line numbers below the edit may have moved.
  TopLine = -1;
  // The clipboard never counts as modified, whatever is edited in it.
  if (IsClipboard()) Modified = false;
  const TPoint before = Delta;
  TrackCursor(false);
  // If Delta changed, ScrollTo has already drawn the whole view. Otherwise one row is enough,
  // unless line ends came or went and everything below shifted too.
  if (Delta == before) {
    const TEditChange& change = Model.LastChange();
    const int row = static_cast<int>(change.Line) - Delta.Y;
    if (change.LinesChanged)
      DrawRows(row, Size.Y - row);
    else
      DrawRows(row, 1);
  }
  UpdateStatus();
  if (OnTextChanged) OnTextChanged();
}

void TEditor::Moved(std::size_t oldLine, bool hadSelection) {
  const TPoint before = Delta;
  TrackCursor(false);
  if (Delta == before) {
    if (hadSelection && !Model.HasSelection()) {
      DrawView();
    } else if (Model.HasSelection()) {
      const long a = static_cast<long>(std::min(oldLine, Model.CursorLine())) - Delta.Y;
      const long b = static_cast<long>(std::max(oldLine, Model.CursorLine())) - Delta.Y;
      DrawRows(static_cast<int>(std::max(a, 0L)), static_cast<int>(b - std::max(a, 0L) + 1));
    }
  }
  UpdateStatus();
}

void TEditor::SetCommand(std::uint16_t command, bool enable) {
  if (CommandEnabled(command) == enable) return;
  if (enable)
    EnableCommand(command);
  else
    DisableCommand(command);
}

void TEditor::UpdateCommands() {
  const bool sel = Model.HasSelection();
  SetCommand(cmUndo, Model.CanUndoNow());
  // The clipboard's own editor leaves cut, copy and paste as they were, because it cannot copy to
  // or paste from itself.
  if (!IsClipboard()) {
    SetCommand(cmCut, sel);
    SetCommand(cmCopy, sel);
    SetCommand(cmPaste, Clipboard != nullptr && Clipboard->Model.Text().Length() > 0);
  }
  SetCommand(cmClear, sel);
  SetCommand(cmFind, true);
  SetCommand(cmReplace, true);
  SetCommand(cmSearchAgain, true);
}

void TEditor::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState != sfActive) return;
  if (HScrollBar) HScrollBar->SetState(sfVisible, enable);
  if (VScrollBar) VScrollBar->SetState(sfVisible, enable);
  if (Indicator) Indicator->SetState(sfVisible, enable);
  if (enable) {
    UpdateCommands();
  } else {
    // These commands act on the active editor, so none stays enabled on behalf of one that is no
    // longer active.
    for (std::uint16_t c :
         {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmFind, cmReplace, cmSearchAgain})
      SetCommand(c, false);
  }
}

void TEditor::ChangeBounds(const TRect& bounds) {
  // Has to be asked before the base class changes Size.
  const bool cursorShown = CursorInView();
  if (!ScrollHome) ScrollHome = TScrollHome{Delta, Size};
  TView::ChangeBounds(bounds);
  // A shrink and a grow back give the view it had: the scroll returns to
  // where it was as soon as the cursor can be seen from there.
  Delta = cursorShown ? NearestShowingCursor(ScrollHome->Delta) : ScrollHome->Delta;
  // Once the old size is reached again in both directions the place is forgotten, and the next
  // resize records a new one.
  if (Size.X >= ScrollHome->Size.X && Size.Y >= ScrollHome->Size.Y) ScrollHome.reset();
  Delta.X = std::max(0, std::min(Delta.X, Limit.X - Size.X));
  Delta.Y = std::max(0, std::min(Delta.Y, Limit.Y - Size.Y));
  DrawView();
  UpdateStatus();
}

bool TEditor::CursorInView() const {
  const int col = Model.CursorColumn();
  const int line = static_cast<int>(Model.CursorLine());
  return col >= Delta.X && col < Delta.X + Size.X && line >= Delta.Y && line < Delta.Y + Size.Y;
}

TPoint TEditor::NearestShowingCursor(TPoint home) const {
  const int col = Model.CursorColumn();
  const int line = static_cast<int>(Model.CursorLine());
  // A size of 0 would put the lower bound above the upper one, which std::clamp does not allow.
  if (Size.X > 0) home.X = std::clamp(home.X, col - Size.X + 1, col);
  if (Size.Y > 0) home.Y = std::clamp(home.Y, line - Size.Y + 1, line);
  return home;
}

bool TEditor::Valid(std::uint16_t command) { return command == cmValid ? IsValid : true; }

// ---- editing ----

void TEditor::RunEdit(bool ok) {
  // The model refused the edit, so there is nothing to redraw and OnTextChanged is not called.
  if (!ok) {
    EditorDialog(edOutOfMemory, nullptr);
    return;
  }
  Changed();
}

void TEditor::TypeChar(std::uint8_t ch) { RunEdit(Model.TypeChar(ch)); }

bool TEditor::InsertText(std::string_view text) {
  // Empty text still goes through when there is a selection, which it then deletes.
  if (text.empty() && !Model.HasSelection()) return true;
  const bool ok = Model.InsertText(text);
  RunEdit(ok);
  return ok;
}

bool TEditor::InsertFrom(TEditor* editor, bool selectText) {
  if (!editor) return false;
  const std::string text = editor->IsClipboard() ? editor->GetText() : editor->Model.SelectedText();
  // Taken before the insertion, which collapses the selection and puts the cursor behind the new
  // text.
  const std::size_t start = Model.SelectionStart();
  if (!InsertText(text)) return false;
  if (selectText) {
    Model.Select(start, start + text.size());
    DrawView();
    UpdateStatus();
  }
  return true;
}

bool TEditor::ClipCopy() {
  if (!Clipboard || Clipboard == this || !Model.HasSelection()) return false;
  if (!Clipboard->SetText(Model.SelectedText())) return false;
  // The clipboard's text has just changed, so paste may have become possible.
  UpdateCommands();
  return true;
}

void TEditor::ClipCut() {
  // Deletes only after a successful copy; a selection the clipboard could not take stays in the
  // text.
  if (ClipCopy()) DeleteSelect();
}

void TEditor::ClipPaste() {
  if (Clipboard && Clipboard != this && Clipboard->Model.Text().Length() > 0)
    InsertFrom(Clipboard, false);
}

void TEditor::Undo() { TakeStep(&TEditModel::Undo); }

void TEditor::Redo() { TakeStep(&TEditModel::Redo); }

void TEditor::TakeStep(bool (TEditModel::*step)()) {
  const bool hadSelection = Model.HasSelection();
  if (!(Model.*step)()) return;
  Changed();
  // The step may lie far from the former selection, whose highlighted rows Changed would not
  // necessarily redraw.
  if (hadSelection) DrawView();
}

void TEditor::MoveCursor(TMove move, bool select, long lines) {
  const std::size_t oldLine = Model.CursorLine();
  const bool hadSelection = Model.HasSelection();
  Model.Move(move, select, lines);
  if (move == TMove::PageUp || move == TMove::PageDown) {
    // A page keeps the cursor on its screen row.
    const long moved = static_cast<long>(Model.CursorLine()) - static_cast<long>(oldLine);
    ScrollTo(Delta.X, Delta.Y + static_cast<int>(moved));
  }
  Moved(oldLine, hadSelection);
}

// ---- events ----

void TEditor::HandleMouse(TEvent& event) {
  const std::size_t oldLine = Model.CursorLine();
  const bool hadSelection = Model.HasSelection();
  TPoint local = MakeLocal(event.Mouse.Where);
  if (event.Mouse.EventFlags & meDoubleClick) {
    const std::size_t pos = PosAt(local);
    Model.Select(Model.Text().WordStart(pos), Model.Text().WordEnd(pos));
    Moved(oldLine, hadSelection);
    // The selected word has a new anchor as well as a new cursor, so the rows Moved redraws may
    // not cover an older selection.
    DrawView();
    return;
  }
  Model.MoveTo(PosAt(local), (event.Mouse.ShiftState & kbShift) != 0);
  Moved(oldLine, hadSelection);
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    local = MakeLocal(event.Mouse.Where);
    // Dragging beyond an edge scrolls that way.
    if (event.What == evMouseAuto) {
      int dx = 0, dy = 0;
      if (local.X < 0)
        dx = -1;
      else if (local.X >= Size.X)
        dx = 1;
      if (local.Y < 0)
        dy = -1;
      else if (local.Y >= Size.Y)
        dy = 1;
      if (dx || dy) ScrollTo(Delta.X + dx, Delta.Y + dy);
    }
    // Comes after the scrolling, so a pointer outside the view selects up to the edge just brought
    // into sight.
    local.X = std::clamp(local.X, 0, std::max(Size.X - 1, 0));
    local.Y = std::clamp(local.Y, 0, std::max(Size.Y - 1, 0));
    const std::size_t line = Model.CursorLine();
    Model.MoveTo(PosAt(local), true);
    // Passing true makes Moved redraw everything when the drag returns to its anchor and the
    // selection vanishes.
    Moved(line, true);
  }
}

void TEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      HandleMouse(event);
      ClearEvent(event);
      break;
    case evMouseWheel:
      // A positive Wheel value scrolls towards the start; the cursor keeps its place in the text
      // and may leave the view.
      ScrollTo(Delta.X, Delta.Y - event.Mouse.Wheel * WheelLines);
      ClearEvent(event);
      break;
    case evPaste:
      // A paste ends the wait for the second key of a Ctrl+Q pair.
      KeyPrefix = 0;
      if (!event.Paste.empty()) InsertText(WithCrLf(event.Paste));
      ClearEvent(event);
      break;
    case evKeyDown:
      if (HandleKey(event)) ClearEvent(event);
      break;
    case evCommand:
      switch (event.Message.Command) {
        case cmCut: ClipCut(); break;
        case cmCopy: ClipCopy(); break;
        case cmPaste: ClipPaste(); break;
        case cmUndo: Undo(); break;
        case cmClear: DeleteSelect(); break;
        case cmFind: Find(); break;
        case cmReplace: Replace(); break;
        case cmSearchAgain: DoSearchReplace(); break;
        // Leaves unknown commands uncleared, so other views can still handle them.
        default: return;
      }
      ClearEvent(event);
      break;
    case evBroadcast:
      if (event.Message.Command == cmScrollBarChanged && !UpdatingBars &&
          (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar)) {
        ScrollTo(HScrollBar ? HScrollBar->Value : Delta.X,
                 VScrollBar ? VScrollBar->Value : Delta.Y);
        ClearEvent(event);
      }
      break;
    default: break;
  }
}

}  // namespace tv
