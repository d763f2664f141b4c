/*
 * Shows Size.Y items from TopItem on and keeps one item focused. Movement by keys, wheel, mouse or
 * the vertical scroll bar ends in FocusItem, which clamps the index, scrolls just far enough and
 * passes the position to the bar. When the bar's broadcast arrives in HandleEvent, a value equal
 * to Focused ends the round. Texts are fetched through GetText while drawing, so a derived class
 * supplies the items and SetRange has to be told their number.
 */
#include "list_viewer.h"

#include <algorithm>

#include "group.h"

namespace tv {

namespace {

// Active normal, inactive normal, focused, selected, divider.
const TPalette ListViewerPalette("\x1A\x1A\x1B\x1C\x1D");

constexpr int WheelLines = 3;
constexpr std::string_view EmptyText = "<empty>";

}  // namespace

TListViewer::TListViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
  Options |= ofSelectable | ofFirstClick;
  EventMask |= evBroadcast | evMouseWheel;
  UpdateScrollBars();
}

const TPalette& TListViewer::GetPalette() const { return ListViewerPalette; }

bool TListViewer::IsSelected(int) const { return false; }

// Focused is clamped before the bar is updated, so the bar's broadcast already finds both equal.
// With item 9 focused, a new range of 5 moves the focus to 4. An empty list keeps Focused at 0.
void TListViewer::SetRange(int range) {
  Range = std::max(range, 0);
  Focused = std::clamp(Focused, 0, std::max(Range - 1, 0));
  TopItem = std::clamp(TopItem, 0, std::max(Range - 1, 0));
  UpdateScrollBars();
  FocusItem(Focused);
  DrawView();
}

void TListViewer::UpdateScrollBars() {
  // A page on the bar is one line less than the height: 9 items in a list of 10 lines, where PgDn
  // moves 10.
  if (VScrollBar)
    VScrollBar->SetParams(Focused, 0, std::max(Range - 1, 0), std::max(Size.Y - 1, 1), 1);
  // The list does not work out how wide its texts are, so the bar's value and upper limit are kept
  // and only its steps are set.
  if (HScrollBar) HScrollBar->SetParams(HScrollBar->Value, 0, HScrollBar->MaxVal, Size.X - 1, 1);
}

// Scrolls no further than needed: with 5 lines and TopItem 0, item 7 gives TopItem 3 and appears
// on the last line. Focused is set before the bar's value, or the answering broadcast would start
// another move.
void TListViewer::FocusItem(int item) {
  Focused = std::clamp(item, 0, std::max(Range - 1, 0));
  if (Focused < TopItem) TopItem = Focused;
  // Without the height check, a list of no lines would put TopItem one past the focused item.
  if (Size.Y > 0 && Focused >= TopItem + Size.Y) TopItem = Focused - Size.Y + 1;
  if (VScrollBar) VScrollBar->SetValue(Focused);
  DrawView();
}

// The message carries the list and not the index, so a receiver has to read Focused.
void TListViewer::SelectItem(int) { Message(Owner, evBroadcast, cmListItemSelected, this); }

// The page step depends on the height, and a lower list may no longer show the focused item.
void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  UpdateScrollBars();
  FocusItem(Focused);
}

void TListViewer::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // The scroll bars come and go with the list.
  if (!(aState & sfVisible)) return;
  for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
    if (bar == nullptr) continue;
    if (enable)
      bar->Show();
    else
      bar->Hide();
  }
}

void TListViewer::Draw() {
  const bool active = GetState(sfSelected) && GetState(sfActive);
  const std::uint8_t normal = MapColor(active ? 1 : 2);
  const std::uint8_t focused = MapColor(3);
  const std::uint8_t selected = MapColor(4);
  const int shift = HScrollBar ? HScrollBar->Value : 0;
  const int room = std::max(Size.X - 1, 0);
  TDrawBuffer b(std::max(Size.X, 1));
  for (int y = 0; y < Size.Y; ++y) {
    const int item = TopItem + y;
    std::uint8_t color = normal;
    std::string text;
    if (item < Range) {
      // The focus colour wins over the selected one, but only while the list is active; otherwise
      // a focused item looks like the others.
      if (active && item == Focused)
        color = focused;
      else if (IsSelected(item))
        color = selected;
      // The text is asked for from its start, so the part shifted out counts too: shift 3 with
      // room for 10 asks for 13 characters and drops the first 3.
      text = GetText(item, shift + room);
      text = shift < int(text.size()) ? text.substr(std::size_t(shift)) : std::string();
    } else if (Range == 0 && y == 0) {
      text = EmptyText;
    }
    b.MoveChar(0, ' ', color, Size.X);
    b.MoveStr(1, std::string_view(text).substr(0, std::size_t(room)), color);
    WriteLine(0, y, Size.X, 1, b);
  }
}

// The result is not checked against Range; below the last item it is Range or more, and callers
// have to test it.
int TListViewer::ItemAt(TPoint global) const {
  const TPoint p = MakeLocal(global);
  return TopItem + p.Y;
}

void TListViewer::TrackMouse(TEvent& event) {
  const bool doubleClick = (event.Mouse.EventFlags & meDoubleClick) != 0;
  const int start = ItemAt(event.Mouse.Where);
  if (start < Range) FocusItem(start);
  // A double click on the empty lines below the items selects nothing.
  if (doubleClick && start < Range) {
    SelectItem(Focused);
    return;
  }
  // Dragged over the items the focus follows; above or below the list it
  // scrolls one line at a time.
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    // Outside the list the timed events scroll even when the mouse rests; inside it, only real
    // movement changes the focus. FocusItem stops at both ends.
    const TPoint p = MakeLocal(event.Mouse.Where);
    if (p.Y < 0)
      FocusItem(Focused - 1);
    else if (p.Y >= Size.Y)
      FocusItem(Focused + 1);
    else if (event.What == evMouseMove && TopItem + p.Y < Range)
      FocusItem(TopItem + p.Y);
  }
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown:
      TrackMouse(event);
      ClearEvent(event);
      break;
    case evMouseWheel:
      FocusItem(Focused - event.Mouse.Wheel * WheelLines);
      ClearEvent(event);
      break;
    case evKeyDown: {
      const int page = std::max(Size.Y, 1);
      int next = Focused;
      switch (event.KeyDown.KeyCode) {
        case kbUp: next = Focused - 1; break;
        case kbDown: next = Focused + 1; break;
        case kbPgUp: next = Focused - page; break;
        case kbPgDn: next = Focused + page; break;
        case kbHome:
        case kbCtrlPgUp: next = 0; break;
        case kbEnd:
        // An empty list gives -1 here, which FocusItem clamps to 0.
        case kbCtrlPgDn: next = Range - 1; break;
        case ' ':
          if (Range > 0) SelectItem(Focused);
          ClearEvent(event);
          return;
        default: return;
      }
      // Alt with an arrow belongs to others (the history list of a line).
      if (event.KeyDown.ShiftState & kbAltShift) return;
      FocusItem(next);
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      if (event.Message.Command == cmScrollBarChanged) {
        // Equal values mean the bar only repeats what FocusItem told it. The horizontal bar needs
        // just a redraw, since Draw reads its value.
        if (VScrollBar && event.Message.InfoPtr == VScrollBar && VScrollBar->Value != Focused)
          FocusItem(VScrollBar->Value);
        else if (HScrollBar && event.Message.InfoPtr == HScrollBar)
          DrawView();
      }
      break;
    default: break;
  }
}

}  // namespace tv
