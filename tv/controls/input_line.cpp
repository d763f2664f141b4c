/*
 * Edits one line of text and shows the stretch of it around the cursor. HandleEvent hands keys,
 * mouse presses and pastes to their handlers, which change Data, CursorPos and the selection;
 * ScrollToCursor then moves FirstPos to keep the cursor in view, and DrawView paints the result.
 * Positions are indexes into Data, and the selection runs from SelectionStart up to, but not
 * including, SelectionEnd. After an edit ScrollToCursor has to run before the redraw, since Draw
 * takes FirstPos as it stands.
 */
#include "input_line.h"

#include <algorithm>
#include <cstring>

namespace tv {

namespace {

// Passive, active, selected text, arrows.
const TPalette InputLinePalette("\x13\x13\x14\x15");

constexpr std::uint8_t LeftArrow = 0x11;
constexpr std::uint8_t RightArrow = 0x10;

// A plain character has the same value in both fields, such as 0x41 for 'A'; a key whose code
// differs from its character is not text.
bool IsTypedCharacter(const KeyDownEvent& key) {
  return key.KeyCode >= 0x20 && key.KeyCode <= 0xFF && key.CharCode == key.KeyCode;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::max(maxLen, 0)) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
  EventMask |= evPaste;
}

const TPalette& TInputLine::GetPalette() const { return InputLinePalette; }

std::size_t TInputLine::DataSize() { return std::size_t(MaxLen) + 1; }

// The whole record is cleared first, so the bytes after the text are zero. The length has to fit
// one byte: with MaxLen 300 and 280 characters in Data, 255 are stored.
void TInputLine::GetData(void* rec) {
  auto* out = static_cast<unsigned char*>(rec);
  std::memset(out, 0, DataSize());
  const std::size_t len = std::min(Data.size(), std::size_t(std::min(MaxLen, 255)));
  out[0] = static_cast<unsigned char>(len);
  std::memcpy(out + 1, Data.data(), len);
}

// A length byte above MaxLen is cut, which keeps the read inside a record of DataSize() bytes. The
// text ends up selected, so the next typed character replaces it.
void TInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const unsigned char*>(rec);
  const std::size_t len = std::min<std::size_t>(in[0], std::size_t(MaxLen));
  SetText(std::string(reinterpret_cast<const char*>(in + 1), len));
  SelectAll(true);
}

void TInputLine::SetText(std::string text) {
  if (int(text.size()) > MaxLen) text.resize(std::size_t(MaxLen));
  Data = std::move(text);
  CursorPos = int(Data.size());
  SelectionStart = SelectionEnd = 0;
  ScrollToCursor();
  DrawView();
}

void TInputLine::SelectAll(bool enable) {
  SelectionStart = 0;
  SelectionEnd = enable ? int(Data.size()) : 0;
  // Dropping the selection leaves the cursor where it was; selecting puts it behind the last
  // character.
  CursorPos = enable ? int(Data.size()) : CursorPos;
  Anchor = 0;
  FirstPos = 0;
  ScrollToCursor();
  DrawView();
}

// The first and last columns are kept for the arrows. With Size.X 10 there is room for 8
// characters: for a 20-character text with the cursor at 20, FirstPos goes from 0 to 13 and the
// cursor stands in column 8, the last one before the arrow.
void TInputLine::ScrollToCursor() {
  const int room = std::max(Size.X - 2, 1);
  // Never scrolled further than the text and the cursor after it need: a
  // text that fits shows from its first character.
  FirstPos = std::min(FirstPos, std::max(int(Data.size()) + 1 - room, 0));
  if (CursorPos < FirstPos) FirstPos = CursorPos;
  if (CursorPos - FirstPos >= room) FirstPos = CursorPos - room + 1;
  FirstPos = std::max(FirstPos, 0);
  SetCursor(CursorPos - FirstPos + 1, 0);
}

void TInputLine::Draw() {
  const std::uint8_t color = MapColor(GetState(sfFocused) ? 2 : 1);
  const std::uint8_t selected = MapColor(3);
  const std::uint8_t arrows = MapColor(4);
  const int room = std::max(Size.X - 2, 0);
  TDrawBuffer b(std::max(Size.X, 1));
  b.MoveChar(0, ' ', color, Size.X);
  // substr throws when its start lies past the end of the text.
  if (FirstPos < int(Data.size()))
    b.MoveStr(1, std::string_view(Data).substr(std::size_t(FirstPos), std::size_t(room)), color);
  if (GetState(sfFocused) && HasSelection()) {
    // Selection indexes become columns by taking off FirstPos and are cut to the visible part; the
    // cell is one further right because column 0 belongs to the left arrow.
    const int from = std::max(SelectionStart - FirstPos, 0);
    const int to = std::min(SelectionEnd - FirstPos, room);
    for (int x = from; x < to; ++x) b.PutAttribute(x + 1, selected);
  }
  if (FirstPos > 0) b.MoveChar(0, LeftArrow, arrows, 1);
  if (int(Data.size()) - FirstPos > room) b.MoveChar(Size.X - 1, RightArrow, arrows, 1);
  WriteLine(0, 0, Size.X, Size.Y, b);
  SetCursor(CursorPos - FirstPos + 1, 0);
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Gaining the focus selects the text and losing it drops the selection. Other bits must not get
  // here: the Ins key switches sfCursorIns through this method and keeps the selection.
  if (aState & sfFocused) SelectAll(enable);
}

void TInputLine::DeleteSelection() {
  if (!HasSelection()) return;
  Data.erase(std::size_t(SelectionStart), std::size_t(SelectionEnd - SelectionStart));
  CursorPos = SelectionStart;
  SelectionStart = SelectionEnd = 0;
}

// The selection goes first, which also frees its room. Overwriting does not lengthen the text, so
// it works even when the field is full; only characters added count against MaxLen. Inserting "xy"
// at the end of "abcd" with MaxLen 5 takes the x and returns 1.
std::size_t TInputLine::InsertText(std::string_view text) {
  DeleteSelection();
  const bool overwrite = GetState(sfCursorIns);
  std::size_t taken = 0;
  for (char c : text) {
    if (overwrite && CursorPos < int(Data.size())) {
      Data[std::size_t(CursorPos)] = c;
    } else {
      if (int(Data.size()) >= MaxLen) break;
      Data.insert(Data.begin() + CursorPos, c);
    }
    ++CursorPos;
    ++taken;
  }
  return taken;
}

void TInputLine::MoveCursor(int to, bool extend) {
  to = std::clamp(to, 0, int(Data.size()));
  if (extend) {
    // The anchor is set once and then stays, so the selection can shrink and turn round. From
    // cursor 3, two steps right select 3 to 5; three steps back pass the empty selection at 3 and
    // select 2 to 3.
    if (!HasSelection()) Anchor = CursorPos;
    CursorPos = to;
    SelectionStart = std::min(Anchor, CursorPos);
    SelectionEnd = std::max(Anchor, CursorPos);
  } else {
    CursorPos = to;
    Anchor = to;
    SelectionStart = SelectionEnd = 0;
  }
}

// Spaces before the cursor are skipped first, then the word before them: in "ab cd" position 3
// leads to 0.
int TInputLine::WordLeft() const {
  int i = CursorPos;
  while (i > 0 && Data[std::size_t(i - 1)] == ' ') --i;
  while (i > 0 && Data[std::size_t(i - 1)] != ' ') --i;
  return i;
}

// Stops at the start of the next word, past the spaces: in "ab cd" position 0 leads to 3.
int TInputLine::WordRight() const {
  const int len = int(Data.size());
  int i = CursorPos;
  while (i < len && Data[std::size_t(i)] != ' ') ++i;
  while (i < len && Data[std::size_t(i)] == ' ') ++i;
  return i;
}

void TInputLine::HandleMouse(TEvent& event) {
  if (event.Mouse.EventFlags & meDoubleClick) {
    SelectAll(true);
    return;
  }
  // A press on an arrow, or a drag past an edge, scrolls one character
  // per event, repeated while the button is held.
  const int room = std::max(Size.X - 2, 1);
  bool first = true;
  do {
    const int x = MakeLocal(event.Mouse.Where).X;
    int to = x - 1 + FirstPos;
    if (x < 1) to = FirstPos - 1;
    // This is one past the last visible character, so ScrollToCursor raises FirstPos by one.
    // MoveCursor clamps this and the value for the left edge to the text.
    if (x >= Size.X - 1) to = FirstPos + room;
    // The press itself places cursor and anchor, unless Shift extends what was there; later events
    // of the same drag stretch the selection from that anchor.
    if (first && !(event.Mouse.ShiftState & kbShift)) {
      MoveCursor(to, false);
    } else {
      MoveCursor(to, true);
    }
    first = false;
    ScrollToCursor();
    DrawView();
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
}

void TInputLine::HandlePaste(const std::string& paste) {
  // One line only: the paste stops at its first line end. Control
  // characters, further lines and what does not fit are refused; a line
  // end at the very end is not.
  const std::size_t lineEnd = std::min(paste.find_first_of("\r\n"), paste.size());
  // "ab\n" passes without a beep, while "ab\ncd" inserts "ab" and counts as refused.
  bool refused = paste.find_first_not_of("\r\n", lineEnd) != std::string::npos;
  std::string text;
  for (char c : std::string_view(paste).substr(0, lineEnd)) {
    // char may be signed; without the cast, CP437 characters from 0x80 up would compare as
    // negative and be dropped.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
      text += c;
    else
      refused = true;
  }
  if (InsertText(text) < text.size()) refused = true;
  if (refused) Beep();
}

bool TInputLine::HandleKey(const KeyDownEvent& key) {
  const bool shift = (key.ShiftState & kbShift) != 0;
  switch (key.KeyCode) {
    case kbLeft: MoveCursor(CursorPos - 1, shift); break;
    case kbRight: MoveCursor(CursorPos + 1, shift); break;
    case kbCtrlLeft: MoveCursor(WordLeft(), shift); break;
    case kbCtrlRight: MoveCursor(WordRight(), shift); break;
    case kbHome: MoveCursor(0, shift); break;
    case kbEnd: MoveCursor(int(Data.size()), shift); break;
    case kbBack:
      if (HasSelection())
        DeleteSelection();
      else if (CursorPos > 0)
        Data.erase(std::size_t(--CursorPos), 1);
      break;
    case kbDel:
      if (HasSelection())
        DeleteSelection();
      else if (CursorPos < int(Data.size()))
        Data.erase(std::size_t(CursorPos), 1);
      break;
    case kbIns: SetState(sfCursorIns, !GetState(sfCursorIns)); break;
    case kbCtrlY:
      Data.clear();
      // Resets cursor, anchor and selection together, so that none of them points past the emptied
      // text.
      MoveCursor(0, false);
      break;
    case kbUnmappable: Beep(); break;
    default: {
      if (!IsTypedCharacter(key)) return false;
      const char c = static_cast<char>(key.CharCode);
      if (InsertText(std::string_view(&c, 1)) == 0) Beep();
      break;
    }
  }
  // Deleting and typing change the cursor without MoveCursor, so an anchor without a selection is
  // brought along here.
  Anchor = HasSelection() ? Anchor : CursorPos;
  return true;
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!GetState(sfSelected)) return;
  switch (event.What) {
    case evMouseDown: HandleMouse(event); break;
    case evPaste: HandlePaste(event.Paste); break;
    case evKeyDown:
      // A key the field does not use stays uncleared, so it can still be handled elsewhere.
      if (!HandleKey(event.KeyDown)) return;
      break;
    default: return;
  }
  ScrollToCursor();
  DrawView();
  ClearEvent(event);
}

}  // namespace tv
