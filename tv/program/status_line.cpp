/*
 * Draws a row of key hints and turns a key press or a mouse click on one of them into its command.
 * The items come from the entry of Defs that covers ShownCtx, which Update takes from the top
 * view's help context; drawing, hit testing and key matching share that list through Items. A key
 * event is rewritten in place into the command, while a click runs its own mouse loop and queues
 * the command with PutEvent.
 */
#include "status_line.h"

#include "draw_buffer.h"

namespace tv {

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs)
    : TView(bounds), Defs(std::move(defs)) {
  // Top and bottom edges both follow the owner's bottom, so the height stays the same while the
  // width stretches.
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

const TPalette& TStatusLine::GetPalette() const {
  static const TPalette palette("\x02\x03\x04\x05\x06\x07");
  return palette;
}

const TStatusDef* TStatusLine::DefFor(std::uint16_t helpCtx) const {
  // Both ends of a range count, and the first match wins, so a wide range hides later entries that
  // it covers.
  for (const auto& d : Defs)
    if (helpCtx >= d.Min && helpCtx <= d.Max) return &d;
  return nullptr;
}

const std::vector<TStatusItem>& TStatusLine::Items() const {
  static const std::vector<TStatusItem> none;
  const TStatusDef* d = DefFor(ShownCtx);
  return d ? d->Items : none;
}

// Must step through the same widths as Draw: the text plus a blank on each side. An item with a
// CStrLen of 10 covers columns 0 to 11 and the next starts at 12.
int TStatusLine::ItemAt(int x) const {
  int i = 0;
  const auto& items = Items();
  for (std::size_t n = 0; n < items.size(); ++n) {
    if (items[n].Text.empty()) continue;
    const int w = CStrLen(items[n].Text) + 2;
    if (x >= i && x < i + w) return static_cast<int>(n);
    i += w;
  }
  return -1;
}

void TStatusLine::Draw() {
  TDrawBuffer b(Size.X);
  const std::uint16_t cNormal = GetColor(0x0301);
  const std::uint16_t cNormDisabled = GetColor(0x0202);
  const std::uint16_t cSelect = GetColor(0x0604);
  const std::uint16_t cSelDisabled = GetColor(0x0505);
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(cNormal), Size.X);
  int i = 0;
  const auto& items = Items();
  for (std::size_t n = 0; n < items.size(); ++n) {
    const TStatusItem& item = items[n];
    if (item.Text.empty()) continue;
    const int l = CStrLen(item.Text);
    // The text ends in column i + l, so an item is drawn only if its text fits whole.
    if (i + l < Size.X) {
      const bool selected = static_cast<int>(n) == Selected;
      const std::uint16_t color = CommandEnabled(item.Command)
                                      ? (selected ? cSelect : cNormal)
                                      : (selected ? cSelDisabled : cNormDisabled);
      b.MoveChar(i, ' ', static_cast<std::uint8_t>(color), 1);
      b.MoveCStr(i + 1, item.Text, color);
      b.MoveChar(i + l + 1, ' ', static_cast<std::uint8_t>(color), 1);
    }
    i += l + 2;
  }
  const std::string hint = Hint(ShownCtx);
  if (!hint.empty() && i < Size.X - 2) {
    b.MoveStr(i, "\xB3 ", static_cast<std::uint8_t>(cNormal));
    b.MoveStr(i + 2, hint, static_cast<std::uint8_t>(cNormal));
  }
  WriteLine(0, 0, Size.X, 1, b);
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      // Leaving the items gives -1, so releasing elsewhere issues nothing.
      auto track = [&] {
        const TPoint m = MakeLocal(event.Mouse.Where);
        const int it = GetExtent().Contains(m) ? ItemAt(m.X) : -1;
        if (it != Selected) {
          Selected = it;
          DrawView();
        }
      };
      do track();
      while (MouseEvent(event, evMouseMove));
      if (event.What == evMouseUp) track();
      const auto& items = Items();
      if (Selected >= 0 && CommandEnabled(items[std::size_t(Selected)].Command))
        PutEvent(TEvent::Command(items[std::size_t(Selected)].Command));
      Selected = -1;
      DrawView();
      ClearEvent(event);
      break;
    }
    case evKeyDown:
      for (const auto& item : Items()) {
        // A disabled item leaves the key as it was, for a later item or the focused view.
        if (item.KeyCode != kbNoKey && event.KeyDown.KeyCode == item.KeyCode &&
            CommandEnabled(item.Command)) {
          event.What = evCommand;
          event.Message.Command = item.Command;
          event.Message.InfoPtr = nullptr;
          return;
        }
      }
      break;
    case evBroadcast:
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
    default: break;
  }
}

void TStatusLine::Update() {
  const TView* p = TopView();
  const std::uint16_t h = p ? p->GetHelpCtx() : hcNoContext;
  if (h != ShownCtx) {
    ShownCtx = h;
    DrawView();
  }
}

std::string TStatusLine::Hint(std::uint16_t) { return {}; }

}  // namespace tv
