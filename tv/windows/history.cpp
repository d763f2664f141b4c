#include "history.h"

#include <algorithm>

#include "group.h"
#include "history_list.h"
#include "program.h"

namespace tv {

namespace {

// The icon: arrow, sides.
const TPalette HistoryPalette("\x16\x17");
// Frame passive, frame active, frame icons, scroll bar page, scroll bar
// controls, viewer normal, viewer selected: the input line's colours.
const TPalette HistoryWindowPalette("\x13\x13\x15\x18\x19\x13\x14");
// Normal, normal, focused, selected, divider, from the window above.
const TPalette HistoryViewerPalette("\x06\x06\x07\x06\x06");

constexpr char Icon[] = "\xDE~\x19~\xDD";

// Rows of the drop-down below the line.
constexpr int DropDownRows = 7;

}  // namespace

// -------------------------------------------------------- THistoryViewer

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               const THistoryList& history, std::uint16_t historyId)
    : TListViewer(bounds, hScrollBar, vScrollBar), History(history), HistoryId(historyId) {
  int widest = 0;
  for (const std::string& s : History.Entries(HistoryId)) widest = std::max(widest, int(s.size()));
  // Shifted far enough, the longest entry shows its end (one column margin).
  if (HScrollBar) HScrollBar->SetRange(0, std::max(widest - (Size.x - 1), 0));
  SetRange(int(History.Entries(HistoryId).size()));
}

std::string THistoryViewer::GetText(int item, int maxLen) const {
  const auto& entries = History.Entries(HistoryId);
  if (item < 0 || item >= int(entries.size())) return {};
  return entries[std::size_t(item)].substr(0, std::size_t(std::max(maxLen, 0)));
}

const TPalette& THistoryViewer::GetPalette() const { return HistoryViewerPalette; }

void THistoryViewer::HandleEvent(TEvent& event) {
  const bool choose = (event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick) &&
                       MouseInView(event.mouse.where)) ||
                      (event.what == evKeyDown && event.keyDown.keyCode == kbEnter);
  if (choose) {
    if (event.what == evMouseDown) FocusItem(TopItem + MakeLocal(event.mouse.where).y);
    EndModal(Range > 0 ? cmOK : cmCancel);
    ClearEvent(event);
    return;
  }
  if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TListViewer::HandleEvent(event);
}

// -------------------------------------------------------- THistoryWindow

THistoryWindow::THistoryWindow(const TRect& bounds, const THistoryList& history,
                               std::uint16_t historyId)
    : TWindow(bounds, std::string(), wnNoNumber) {
  Flags = wfClose;
  State &= std::uint16_t(~sfShadow);
  TScrollBar* v = StandardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TRect r = GetExtent();
  r.grow(-1, -1);
  Viewer = Insert(std::make_unique<THistoryViewer>(r, h, v, history, historyId));
}

const TPalette& THistoryWindow::GetPalette() const { return HistoryWindowPalette; }

void THistoryWindow::HandleEvent(TEvent& event) {
  // A press outside the drop-down closes it, as users of such lists expect.
  if (event.what == evMouseDown && !MouseInView(event.mouse.where)) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TWindow::HandleEvent(event);
  // The close icon and Esc arrive as cmCancel.
  if (event.what == evCommand && event.message.command == cmCancel) {
    EndModal(cmCancel);
    ClearEvent(event);
  }
}

std::string THistoryWindow::Selection() const {
  if (!Viewer || Viewer->Range == 0) return {};
  return Viewer->GetText(Viewer->Focused, 255);
}

// -------------------------------------------------------------- THistory

THistory::THistory(const TRect& bounds, TInputLine* link, std::uint16_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette& THistory::GetPalette() const { return HistoryPalette; }

void THistory::Draw() {
  TDrawBuffer b(std::max(Size.x, 1));
  b.MoveCStr(0, Icon, GetColor(0x0102));
  WriteLine(0, 0, Size.x, Size.y, b);
}

THistoryList* THistory::Store() {
  TProgram* p = Program();
  return p ? &p->History : nullptr;
}

void THistory::Record() {
  if (THistoryList* store = Store(); store && Link) store->Add(HistoryId, Link->Data);
}

void THistory::DropDown() {
  THistoryList* store = Store();
  if (!store || !Link || !Owner || !Link->Focus()) return;
  Record();
  TRect r = Link->GetBounds();
  r.a.x -= 1;
  r.b.x += 1;
  r.a.y -= 1;
  r.b.y += DropDownRows;
  r.intersect(Owner->GetExtent());
  auto window = std::make_unique<THistoryWindow>(r, *store, HistoryId);
  if (Owner->ExecView(window.get()) == cmOK) {
    Link->SetText(window->Selection());
    Link->SelectAll(true);
  }
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.what == evMouseDown) {
    DropDown();
    ClearEvent(event);
  } else if (event.what == evKeyDown && event.keyDown.keyCode == kbDown && Link &&
             Link->GetState(sfFocused)) {
    DropDown();
    ClearEvent(event);
  } else if (event.what == evBroadcast) {
    const bool released =
        event.message.command == cmReleasedFocus && Link && event.message.infoPtr == Link;
    if (released || event.message.command == cmRecordHistory) Record();
  }
}

}  // namespace tv
