// The keyboard of TEditor: cursor keys (Shift extends the selection),
// the editing and clipboard keys, and the keys after the Ctrl+Q prefix.
#include <algorithm>
#include <cctype>

#include "editor.h"

namespace tv {

bool TEditor::HandleKey(TEvent& event) {
  const std::uint16_t key = event.KeyDown.KeyCode;
  const bool shift = (event.KeyDown.ShiftState & kbShift) != 0;
  if (KeyPrefix == kbCtrlQ) {
    KeyPrefix = 0;
    HandleQuickKey(key, shift);
    return true;
  }
  if (MoveByKey(key, shift) || EditByKey(key)) return true;
  if (key >= 0x20 && key <= 0xFF) {
    TypeChar(static_cast<std::uint8_t>(key));
    return true;
  }
  return false;
}

// The key after Ctrl+Q, as a letter with or without Ctrl.
void TEditor::HandleQuickKey(std::uint16_t key, bool shift) {
  char letter = 0;
  if (key >= kbCtrlA && key <= kbCtrlZ)
    letter = static_cast<char>('A' + key - kbCtrlA);
  else if (key < 0x80)
    letter = static_cast<char>(std::toupper(key));
  switch (letter) {
    case 'F': Find(); break;
    case 'A': Replace(); break;
    case 'R': MoveCursor(TMove::TextStart, shift); break;
    case 'C': MoveCursor(TMove::TextEnd, shift); break;
    case 'S': MoveCursor(TMove::LineStart, shift); break;
    case 'D': MoveCursor(TMove::LineEnd, shift); break;
    default: break;
  }
}

// Cursor keys; with Shift they extend the selection.
bool TEditor::MoveByKey(std::uint16_t key, bool shift) {
  const int page = std::max(Size.Y - 1, 1);
  switch (key) {
    case kbLeft: MoveCursor(TMove::CharLeft, shift); return true;
    case kbRight: MoveCursor(TMove::CharRight, shift); return true;
    case kbUp: MoveCursor(TMove::LineUp, shift); return true;
    case kbDown: MoveCursor(TMove::LineDown, shift); return true;
    case kbCtrlLeft: MoveCursor(TMove::WordLeft, shift); return true;
    case kbCtrlRight: MoveCursor(TMove::WordRight, shift); return true;
    case kbHome: MoveCursor(TMove::LineStart, shift); return true;
    case kbEnd: MoveCursor(TMove::LineEnd, shift); return true;
    case kbPgUp: MoveCursor(TMove::PageUp, shift, page); return true;
    case kbPgDn: MoveCursor(TMove::PageDown, shift, page); return true;
    case kbCtrlHome:
    case kbCtrlPgUp: MoveCursor(TMove::TextStart, shift); return true;
    case kbCtrlEnd:
    case kbCtrlPgDn: MoveCursor(TMove::TextEnd, shift); return true;
    default: return false;
  }
}

// Keys that change the text, the clipboard, the mode or start a search.
bool TEditor::EditByKey(std::uint16_t key) {
  switch (key) {
    case kbEnter: RunEdit(Model.NewLine()); return true;
    case kbTab: TypeChar('\t'); return true;
    case kbBack: Model.Backspace(); break;
    case kbDel: Model.DeleteChar(); break;
    case kbCtrlBack: Model.DeleteWordLeft(); break;
    case kbCtrlT: Model.DeleteWordRight(); break;
    case kbCtrlY: {
      // The line goes, and with it a selection that may reach rows above.
      const bool hadSelection = Model.HasSelection();
      Model.DeleteLine();
      Changed();
      if (hadSelection) DrawView();
      return true;
    }
    case kbCtrlDel:
      if (Model.HasSelection()) DeleteSelect();
      return true;
    case kbIns:
      Model.Overwrite = !Model.Overwrite;
      UpdateStatus();
      return true;
    case kbShiftDel:
    case kbCtrlX: ClipCut(); return true;
    case kbCtrlIns:
    case kbCtrlC: ClipCopy(); return true;
    case kbShiftIns:
    case kbCtrlV: ClipPaste(); return true;
    case kbCtrlZ:
    case kbAltBack: Undo(); return true;
    case kbCtrlR: Redo(); return true;
    case kbCtrlQ: KeyPrefix = kbCtrlQ; return true;
    case kbCtrlL:
      if (FindStr.empty())
        Find();
      else
        DoSearchReplace();
      return true;
    case kbUnmappable: Beep(); return true;
    default: return false;
  }
  Changed();  // after the deletions above
  return true;
}

}  // namespace tv
