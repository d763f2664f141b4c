#include "history_drop_down.h"

#include <algorithm>

#include "group.h"

namespace tv {

namespace {

// Frame passive, frame active, frame icons, scroll bar page, scroll bar
// controls, entries normal, entries focused: the input line's colours.
const TPalette DropDownPalette("\x13\x13\x15\x18\x19\x13\x14");
// Normal, normal, focused, selected, divider, from the window above.
const TPalette EntriesPalette("\x06\x06\x07\x06\x06");

int WidestOf(const std::vector<std::string>& texts) {
  std::size_t widest = 0;
  for (const std::string& text : texts) widest = std::max(widest, text.size());
  return int(widest);
}

}  // namespace

THistoryEntries::THistoryEntries(const TRect& bounds, TScrollBar* hScrollBar,
                                 TScrollBar* vScrollBar, std::vector<std::string> texts)
    : TListViewer(bounds, hScrollBar, vScrollBar), Texts(std::move(texts)) {
  // Shifted all the way, the longest entry shows its end with a column to spare.
  if (HScrollBar) HScrollBar->SetRange(0, std::max(WidestOf(Texts) - (Size.X - 1), 0));
  SetRange(int(Texts.size()));
}

std::string THistoryEntries::GetText(int item, int maxLen) const {
  if (item < 0 || item >= int(Texts.size()) || maxLen <= 0) return {};
  return Texts[std::size_t(item)].substr(0, std::size_t(maxLen));
}

const TPalette& THistoryEntries::GetPalette() const { return EntriesPalette; }

std::optional<std::string> THistoryEntries::FocusedText() const {
  if (Focused < 0 || Focused >= int(Texts.size())) return std::nullopt;
  return Texts[std::size_t(Focused)];
}

THistoryDropDown::THistoryDropDown(const TRect& bounds, std::vector<std::string> texts)
    : TWindow(bounds, std::string(), wnNoNumber) {
  Flags = wfClose;
  State &= std::uint16_t(~sfShadow);
  // Inside the frame: the entries, and their scroll bar in the last column,
  // so that the frame's right edge stays whole.
  const TRect inside(1, 1, std::max(Size.X - 1, 1), std::max(Size.Y - 1, 1));
  const int barColumn = std::max(inside.A.X, inside.B.X - 1);
  auto bar = std::make_unique<TScrollBar>(TRect(barColumn, inside.A.Y, inside.B.X, inside.B.Y));
  bar->Options |= ofPostProcess;  // it takes the keys the entries leave
  TScrollBar* vertical = Insert(std::move(bar));
  TScrollBar* horizontal = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  const TRect listArea(inside.A.X, inside.A.Y, barColumn, inside.B.Y);
  Entries =
      Insert(std::make_unique<THistoryEntries>(listArea, horizontal, vertical, std::move(texts)));
}

std::optional<std::string> THistoryDropDown::Run(TGroup& owner) {
  if (owner.ExecView(this) != cmOK) return std::nullopt;
  return Entries->FocusedText();
}

const TPalette& THistoryDropDown::GetPalette() const { return DropDownPalette; }

THistoryDropDown::TAnswer THistoryDropDown::AnswerTo(const TEvent& event) const {
  switch (event.What) {
    case evKeyDown:
      if (event.KeyDown.KeyCode == kbEnter) return TAnswer::Take;
      if (event.KeyDown.KeyCode == kbEsc) return TAnswer::Close;
      return TAnswer::None;
    case evMouseDown:
      // A press elsewhere closes the list, as users of such lists expect.
      if (!MouseInView(event.Mouse.Where)) return TAnswer::Close;
      if ((event.Mouse.EventFlags & meDoubleClick) && Entries->MouseInView(event.Mouse.Where))
        return TAnswer::Take;
      return TAnswer::None;
    case evCommand:  // the close icon, through the window
      return event.Message.Command == cmCancel ? TAnswer::Close : TAnswer::None;
    default: return TAnswer::None;
  }
}

void THistoryDropDown::Take(const TEvent& event) {
  // A double click takes the entry on its row (the last one below them).
  if (event.What == evMouseDown)
    Entries->FocusItem(Entries->TopItem + Entries->MakeLocal(event.Mouse.Where).Y);
  EndModal(Entries->FocusedText() ? cmOK : cmCancel);
}

void THistoryDropDown::HandleEvent(TEvent& event) {
  switch (AnswerTo(event)) {
    case TAnswer::Take:
      Take(event);
      ClearEvent(event);
      return;
    case TAnswer::Close:
      EndModal(cmCancel);
      ClearEvent(event);
      return;
    case TAnswer::None: TWindow::HandleEvent(event);
  }
}

}  // namespace tv
