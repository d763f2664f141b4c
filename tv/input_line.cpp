/*
 * Edits a single line of text held in Data, where CurPos, SelStart and SelEnd are indexes and
 * FirstPos is the first character shown. HandleEvent turns keys, clicks and pastes into changes of
 * these fields, then ScrollToCursor brings the cursor into view and DrawView repaints. One cell at
 * each side is kept for the scroll arrows, so character i stands in column i - FirstPos + 1. Typed
 * and pasted text both go through InsertText, which replaces the selection and keeps to MaxLen.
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

// Control characters and key codes above 0xFF fail the range test, so they never end up in the
// text.
bool IsTypedCharacter(const KeyDownEvent& key) {
  return key.keyCode >= 0x20 && key.keyCode <= 0xFF && key.charCode == key.keyCode;
}

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::max(maxLen, 0)) {
  State |= sfCursorVis;
  // With ofFirstClick, the click that selects the field also goes on to place the cursor.
  Options |= ofSelectable | ofFirstClick;
  EventMask |= evPaste;
}

const TPalette& TInputLine::GetPalette() const { return InputLinePalette; }

std::size_t TInputLine::DataSize() { return std::size_t(MaxLen) + 1; }

void TInputLine::GetData(void* rec) {
  auto* out = static_cast<unsigned char*>(rec);
  // Clears the whole record, so no old bytes remain behind a short text.
  std::memset(out, 0, DataSize());
  // The length has to fit in one byte, hence the 255 even when MaxLen is larger.
  const std::size_t len = std::min(Data.size(), std::size_t(std::min(MaxLen, 255)));
  out[0] = static_cast<unsigned char>(len);
  std::memcpy(out + 1, Data.data(), len);
}

void TInputLine::SetData(const void* rec) {
  const auto* in = static_cast<const unsigned char*>(rec);
  const std::size_t len = std::min<std::size_t>(in[0], std::size_t(MaxLen));
  SetText(std::string(reinterpret_cast<const char*>(in + 1), len));
  // Has to follow SetText, which drops the selection.
  SelectAll(true);
}

void TInputLine::SetText(std::string text) {
  if (int(text.size()) > MaxLen) text.resize(std::size_t(MaxLen));
  Data = std::move(text);
  CurPos = int(Data.size());
  SelStart = SelEnd = 0;
  ScrollToCursor();
  DrawView();
}

void TInputLine::SelectAll(bool enable) {
  SelStart = 0;
  SelEnd = enable ? int(Data.size()) : 0;
  CurPos = enable ? int(Data.size()) : CurPos;
  FirstPos = 0;
  ScrollToCursor();
  DrawView();
}

void TInputLine::ScrollToCursor() {
  // At least 1, since a room of 0 would put FirstPos one past the cursor.
  const int room = std::max(Size.x - 2, 1);
  if (CurPos < FirstPos) FirstPos = CurPos;
  // In a view 12 wide, room is 10: with CurPos 10 and FirstPos 0, FirstPos becomes 1 and the
  // cursor stands in column 10, the last one before the right margin.
  if (CurPos - FirstPos >= room) FirstPos = CurPos - room + 1;
  FirstPos = std::max(FirstPos, 0);
  SetCursor(CurPos - FirstPos + 1, 0);
}

void TInputLine::Draw() {
  const std::uint8_t color = MapColor(GetState(sfFocused) ? 2 : 1);
  const std::uint8_t selected = MapColor(3);
  const std::uint8_t arrows = MapColor(4);
  const int room = std::max(Size.x - 2, 0);
  TDrawBuffer b(std::max(Size.x, 1));
  b.MoveChar(0, ' ', color, Size.x);
  // substr throws when its start lies past the end of the text.
  if (FirstPos < int(Data.size()))
    b.MoveStr(1, std::string_view(Data).substr(std::size_t(FirstPos), std::size_t(room)), color);
  if (GetState(sfFocused) && HasSelection()) {
    // Clips the selection to the visible part: characters 1 to 5 selected (SelEnd 6) with FirstPos
    // 3 give x from 0 to 2, columns 1 to 3.
    const int from = std::max(SelStart - FirstPos, 0);
    const int to = std::min(SelEnd - FirstPos, room);
    for (int x = from; x < to; ++x) b.PutAttribute(x + 1, selected);
  }
  if (FirstPos > 0) b.MoveChar(0, LeftArrow, arrows, 1);
  if (int(Data.size()) - FirstPos > room) b.MoveChar(Size.x - 1, RightArrow, arrows, 1);
  WriteLine(0, 0, Size.x, Size.y, b);
  SetCursor(CurPos - FirstPos + 1, 0);
}

void TInputLine::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Gaining the focus selects the whole text; losing it drops the selection and scrolls back
  // toward the start, as far as the cursor allows.
  if (aState & sfFocused) SelectAll(enable);
}

void TInputLine::DeleteSelection() {
  if (!HasSelection()) return;
  Data.erase(std::size_t(SelStart), std::size_t(SelEnd - SelStart));
  CurPos = SelStart;
  SelStart = SelEnd = 0;
}

void TInputLine::InsertText(std::string_view text) {
  DeleteSelection();
  const bool overwrite = GetState(sfCursorIns);
  for (char c : text) {
    // Overwriting needs no room, so it works in a full field; at the end of the text it turns into
    // inserting. With MaxLen 5, "xyz" typed over "abcd" from index 3 gives "abcxy", and the z is
    // dropped.
    if (overwrite && CurPos < int(Data.size())) {
      Data[std::size_t(CurPos)] = c;
    } else {
      if (int(Data.size()) >= MaxLen) break;
      Data.insert(Data.begin() + CurPos, c);
    }
    ++CurPos;
  }
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!GetState(sfSelected)) return;

  if (event.what == evMouseDown) {
    const TPoint p = MakeLocal(event.mouse.where);
    if (event.mouse.eventFlags & meDoubleClick) {
      SelectAll(true);
    } else {
      SelStart = SelEnd = 0;
      // The reverse of the column rule. A click on the left margin yields FirstPos - 1 and so
      // scrolls one character back; a click beyond the text goes to its end.
      CurPos = std::clamp(p.x - 1 + FirstPos, 0, int(Data.size()));
      ScrollToCursor();
    }
    DrawView();
    ClearEvent(event);
    return;
  }

  if (event.what == evPaste) {
    // One line only: the paste stops at its first line end.
    std::string_view text = event.paste;
    // Without a line end, find_first_of returns npos and substr keeps the whole text.
    text = text.substr(0, text.find_first_of("\r\n"));
    InsertText(text);
    ScrollToCursor();
    DrawView();
    ClearEvent(event);
    return;
  }

  if (event.what != evKeyDown) return;
  const KeyDownEvent& key = event.keyDown;
  const int len = int(Data.size());
  bool handled = true;
  switch (key.keyCode) {
    case kbLeft:
      SelStart = SelEnd = 0;
      CurPos = std::max(CurPos - 1, 0);
      break;
    case kbRight:
      SelStart = SelEnd = 0;
      CurPos = std::min(CurPos + 1, len);
      break;
    case kbHome:
      SelStart = SelEnd = 0;
      CurPos = 0;
      break;
    case kbEnd:
      SelStart = SelEnd = 0;
      CurPos = len;
      break;
    case kbBack:
      if (HasSelection())
        DeleteSelection();
      else if (CurPos > 0)
        Data.erase(std::size_t(--CurPos), 1);
      break;
    case kbDel:
      if (HasSelection())
        DeleteSelection();
      else if (CurPos < len)
        Data.erase(std::size_t(CurPos), 1);
      break;
    case kbIns: SetState(sfCursorIns, !GetState(sfCursorIns)); break;
    case kbCtrlY:
      Data.clear();
      CurPos = 0;
      SelStart = SelEnd = 0;
      break;
    default:
      if (IsTypedCharacter(key)) {
        const char c = static_cast<char>(key.charCode);
        InsertText(std::string_view(&c, 1));
      } else {
        handled = false;
      }
      break;
  }
  // An unknown key stays in the event for other views to handle.
  if (!handled) return;
  ScrollToCursor();
  DrawView();
  ClearEvent(event);
}

}  // namespace tv
