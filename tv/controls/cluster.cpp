/*
 * Keeps a group of labelled items, laid out in columns filled from top to bottom, with one Value
 * for the whole group. Mouse, arrow, Space and hot-key input ends in Press, which changes Value,
 * or in PutCursorOn, which moves the cursor and calls MovedTo. Radio buttons store the item's
 * number in Value and check boxes one bit per item, so the two differ mainly in these hooks.
 * EnableMask decides which items can be chosen, and the same column arithmetic serves drawing and
 * mouse hits.
 */
#include "cluster.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "group.h"

namespace tv {

namespace {

// Normal, selected, normal shortcut, selected shortcut, disabled.
const TPalette ClusterPalette("\x10\x11\x12\x12\x1F");

constexpr int IconWidth = 5;
constexpr std::uint8_t RadioMarker = 0x07;  // the dot of "(•)"

}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> strings)
    : TView(bounds), Strings(std::move(strings)) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  ShowCursor();
}

const TPalette& TCluster::GetPalette() const { return ClusterPalette; }

std::size_t TCluster::DataSize() { return sizeof(std::uint16_t); }

// The record is one 16-bit word, so only the low half of Value is copied out. The memcpy asks no
// alignment of rec.
void TCluster::GetData(void* rec) {
  const std::uint16_t word = std::uint16_t(Value);
  std::memcpy(rec, &word, sizeof word);
}

void TCluster::SetData(const void* rec) {
  std::uint16_t word = 0;
  std::memcpy(&word, rec, sizeof word);
  Value = word;
  DrawView();
}

// Moving the cursor alone leaves Value as it is, which suits check boxes; radio buttons override
// this.
void TCluster::MovedTo(int) {}

bool TCluster::ButtonState(int item) const {
  return item >= 0 && item < 32 && ((EnableMask >> item) & 1u) != 0;
}

void TCluster::SetButtonState(std::uint32_t mask, bool enable) {
  EnableMask = enable ? (EnableMask | mask) : (EnableMask & ~mask);
  // With nothing left to choose the cluster cannot take the focus.
  std::uint32_t used = Count() >= 32 ? 0xFFFFFFFFu : ((1u << Count()) - 1u);
  // Bits beyond the last item do not count: three items give the mask 7. From 32 items on the full
  // mask is written out, since shifting a 32-bit value by 32 is undefined.
  if ((EnableMask & used) == 0)
    Options = std::uint16_t(Options & ~ofSelectable);
  else
    Options |= ofSelectable;
  DrawView();
}

// Adds up the widths of the columns before the item's own: widest title, icon and one blank. With
// two rows and a widest first title of 4, items 2 and 3 start at 4 + 5 + 1 = 10. An index past the
// last item is allowed, as DrawMultiBox uses it to find where a column ends.
int TCluster::Column(int item) const {
  if (Size.Y <= 0) return 0;
  const int column = item / Size.Y;
  int x = 0;
  for (int c = 0; c < column; ++c) {
    int widest = 0;
    for (int i = c * Size.Y; i < std::min(Count(), (c + 1) * Size.Y); ++i)
      widest = std::max(widest, CStrLen(Strings[std::size_t(i)]));
    x += widest + IconWidth + 1;
  }
  return x;
}

// Moves right while the next column exists and starts at or before the point, so the blank after a
// title belongs to its item. Returns -1 outside the view or on a cell below the last item.
int TCluster::ItemAt(TPoint p) const {
  if (p.X < 0 || p.Y < 0 || p.X >= Size.X || p.Y >= Size.Y) return -1;
  int column = 0;
  while ((column + 1) * Size.Y < Count() && Column((column + 1) * Size.Y) <= p.X) ++column;
  const int item = column * Size.Y + p.Y;
  return item < Count() ? item : -1;
}

void TCluster::DrawMultiBox(std::string_view icon, std::uint8_t marker) {
  // The low byte picks the text's palette entry and the high byte the hot letter's: 0x0301 is
  // entry 1 with entry 3. Disabled items use entry 5 for both, so their hot letter does not stand
  // out.
  const std::uint16_t normal = GetColor(0x0301);
  const std::uint16_t selected = GetColor(0x0402);
  const std::uint16_t disabled = GetColor(0x0505);
  const bool focused = GetState(sfFocused);
  TDrawBuffer b(std::max(Size.X, 1));
  for (int row = 0; row < Size.Y; ++row) {
    b.MoveChar(0, ' ', std::uint8_t(normal & 0xFF), Size.X);
    // Stepping by the height visits the items that share this row: with three rows, row 1 holds
    // items 1, 4, 7 and so on.
    for (int item = row; item < Count(); item += Size.Y) {
      const int x = Column(item);
      if (x >= Size.X) break;
      std::uint16_t colors = normal;
      if (!ButtonState(item))
        colors = disabled;
      else if (focused && item == CursorItem)
        colors = selected;
      b.MoveChar(x, ' ', std::uint8_t(colors & 0xFF), Column(item + Size.Y) - x);
      b.MoveStr(x, icon, std::uint8_t(colors & 0xFF));
      // Offset 2 is the blank between the brackets of the five-column icon; the cursor is put on
      // the same cell below.
      if (Mark(item)) b.PutChar(x + 2, marker);
      b.MoveCStr(x + IconWidth, Strings[std::size_t(item)], colors);
    }
    WriteLine(0, row, Size.X, 1, b);
  }
  SetCursor(Column(CursorItem) + 2, Row(CursorItem));
}

void TCluster::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & sfFocused) DrawView();
}

// MovedTo runs before the redraw so that a Value it changes is already on the screen.
void TCluster::PutCursorOn(int item) {
  CursorItem = item;
  MovedTo(item);
  DrawView();
}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(Options & ofSelectable)) return;
  if (event.What == evMouseDown) {
    FollowPress(event);
  } else if (event.What == evKeyDown && Count() > 0) {
    // The focused item's keys come first; a key they decline, such as Space on a disabled item, is
    // still tried as a hot key.
    const bool handled = (GetState(sfFocused) && HandleFocusedKey(event.KeyDown.KeyCode)) ||
                         PressByHotKey(event.KeyDown);
    if (handled) ClearEvent(event);
  }
}

// An item is pressed when the button goes down and up on it.
void TCluster::FollowPress(TEvent& event) {
  const int item = ItemAt(MakeLocal(event.Mouse.Where));
  // The empty loop waits for the release, after which event holds the position where the button
  // came up.
  while (MouseEvent(event, evMouseMove)) {
  }
  const int released = ItemAt(MakeLocal(event.Mouse.Where));
  if (item >= 0 && item == released && ButtonState(item)) {
    Press(item);
    PutCursorOn(item);
  }
  ClearEvent(event);
}

// Arrows move to the next item that can be chosen (Left and Right by a
// column); Space presses the selected one.
bool TCluster::HandleFocusedKey(std::uint16_t key) {
  int step = 0;
  switch (key) {
    case kbUp: step = -1; break;
    case kbDown: step = 1; break;
    case kbLeft: step = -Size.Y; break;
    case kbRight: step = Size.Y; break;
    case ' ':
      if (!ButtonState(CursorItem)) return false;
      Press(CursorItem);
      DrawView();
      return true;
    default: return false;
  }
  int item = CursorItem;
  for (int tries = 0; tries < Count(); ++tries) {
    // Adding Count before the second remainder keeps the index from going negative: with five
    // items, Up from 0 gives (-1 + 5) % 5 = 4. HandleEvent has already ruled out a count of zero.
    item = ((item + step) % Count() + Count()) % Count();
    if (ButtonState(item)) break;
  }
  // The search ends after Count tries, perhaps on a disabled item; then the cursor stays, yet the
  // key is still used up.
  if (ButtonState(item)) PutCursorOn(item);
  return true;
}

// Alt and an item's hot letter, or the letter alone where the cluster is
// focused or the focused view let it pass: focus, press and select it.
bool TCluster::PressByHotKey(const KeyDownEvent& key) {
  for (int item = 0; item < Count(); ++item) {
    const char hot = HotKey(Strings[std::size_t(item)]);
    if (hot == 0 || !ButtonState(item)) continue;
    const bool byAlt = key.KeyCode == AltKeyFor(hot);
    const bool byLetter =
        (GetState(sfFocused) || (Owner && Owner->Phase == phPostProcess)) && key.CharCode != 0 &&
        std::toupper(key.CharCode) == std::toupper(static_cast<unsigned char>(hot));
    if (!byAlt && !byLetter) continue;
    // Nothing is pressed if the focus is refused, but the key still counts as handled. The first
    // enabled item with a matching letter wins.
    if (Focus()) {
      Press(item);
      PutCursorOn(item);
    }
    return true;
  }
  return false;
}

// -------------------------------------------------------- TRadioButtons

void TRadioButtons::Draw() { DrawMultiBox(" ( ) ", RadioMarker); }

void TRadioButtons::Press(int item) { Value = std::uint32_t(item); }

// Arrow keys therefore choose a radio button at once, without Space.
void TRadioButtons::MovedTo(int item) { Value = std::uint32_t(item); }

void TRadioButtons::SetData(const void* rec) {
  TCluster::SetData(rec);
  // A value that marks no item (a damaged setting) is kept as it is until
  // an item is chosen; the cursor starts on the first item then.
  CursorItem = Value < std::uint32_t(Count()) ? int(Value) : 0;
}

// --------------------------------------------------------- TCheckBoxes

void TCheckBoxes::Draw() { DrawMultiBox(" [ ] ", 'X'); }

void TCheckBoxes::Press(int item) {
  // Flips the item's bit, so a second press clears it: pressing item 2 turns 1 into 5 and then
  // back into 1. The bound keeps the shift within 32 bits.
  if (item < 32) Value ^= 1u << item;
}

}  // namespace tv
