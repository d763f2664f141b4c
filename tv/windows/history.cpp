#include "history.h"

#include <algorithm>

#include "group.h"
#include "history_drop_down.h"
#include "history_list.h"
#include "program.h"

namespace tv {

namespace {

// The icon: arrow, sides.
const TPalette HistoryPalette("\x16\x17");

constexpr char Icon[] = "\xDE~\x19~\xDD";

// Rows of the list below the line.
constexpr int DropDownRows = 7;

}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* link, std::uint16_t historyId,
                   THistoryKeeps keeps)
    : TView(bounds), Link(link), HistoryId(historyId), Keeps(keeps) {
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette& THistory::GetPalette() const { return HistoryPalette; }

void THistory::Draw() {
  TDrawBuffer b(std::max(Size.X, 1));
  b.MoveCStr(0, Icon, GetColor(0x0102));
  WriteLine(0, 0, Size.X, Size.Y, b);
}

THistoryList* THistory::Store() {
  TProgram* p = Program();
  return p ? &p->History : nullptr;
}

void THistory::Keep() {
  if (THistoryList* store = Store(); store && Link) store->Add(HistoryId, Link->Data);
}

void THistory::Record() {
  if (Keeps == THistoryKeeps::Entered) Keep();
}

// A press on the icon, or Down (with or without Alt) in the line.
bool THistory::AsksForTheList(const TEvent& event) const {
  if (event.What == evMouseDown) return true;
  return event.What == evKeyDown && event.KeyDown.KeyCode == kbDown && Link &&
         Link->GetState(sfFocused);
}

// The line giving up the focus, or a button of the dialog pressed.
bool THistory::AsksToKeep(const TEvent& event) const {
  if (event.What != evBroadcast) return false;
  if (event.Message.Command == cmRecordHistory) return true;
  return event.Message.Command == cmReleasedFocus && Link && event.Message.InfoPtr == Link;
}

// The frame one cell out from the line on the left and above, its right
// edge on the icon's last column, the entries running on below the line:
// no part of the line shows beside the list.
TRect THistory::DropDownBounds() const {
  const TRect line = Link->GetBounds();
  const TRect icon = GetBounds();
  TRect bounds(line.A.X - 1, line.A.Y - 1, std::max(line.B.X, icon.B.X), line.B.Y + DropDownRows);
  return bounds.Intersect(Owner->GetExtent());
}

void THistory::DropDown() {
  THistoryList* store = Store();
  if (!store || !Link || !Owner || !Link->Focus()) return;
  Record();
  THistoryDropDown list(DropDownBounds(), store->Entries(HistoryId));
  if (std::optional<std::string> taken = list.Run(*Owner)) {
    Link->SetText(*taken);
    Link->SelectAll(true);
  }
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (AsksForTheList(event)) {
    DropDown();
    ClearEvent(event);
  } else if (AsksToKeep(event)) {
    Record();
  }
}

}  // namespace tv
