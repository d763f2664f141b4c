/*
 * Lays out and paints menus as a one-line bar and framed boxes, and finds their items by letter,
 * key or mouse. Input to a closed menu arrives in HandleEvent, which either turns a shortcut key
 * into a command or lets OpenWith run the menu modally through its owner. RunSubMenu nests a box
 * the same way, with this menu as its parent. Current, the highlighted index, is shared by
 * drawing, help lookup and mouse tracking.
 */
#include "menu.h"

#include <algorithm>
#include <cctype>

#include "draw_buffer.h"
#include "group.h"
#include "program.h"

namespace tv {

namespace {

char Upper(char c) {
  // toupper is undefined for negative values, which a plain char from 0x80 up may have; those
  // bytes pass unchanged.
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 0x80 ? static_cast<char>(std::toupper(u)) : c;
}

}  // namespace

TMenuView::TMenuView(const TRect& bounds, const std::vector<TMenuItem>* items, TMenuView* parent)
    : TView(bounds), Items(items), ParentMenu(parent) {
  // Lets in cmCommandSetChanged, on which HandleEvent repaints the enabled and disabled colours.
  EventMask |= evBroadcast;
}

const TPalette& TMenuView::GetPalette() const {
  static const TPalette palette("\x02\x03\x04\x05\x06\x07");
  return palette;
}

bool TMenuView::ItemEnabled(int index) const {
  if (Items == nullptr || index < 0 || index >= static_cast<int>(Items->size())) return false;
  const TMenuItem& item = (*Items)[std::size_t(index)];
  if (item.IsSeparator()) return false;
  return item.IsSubMenu || CommandEnabled(item.Command);
}

int TMenuView::FindHotLetter(char letter) const {
  if (Items == nullptr || letter == 0) return -1;
  const char want = Upper(letter);
  for (std::size_t i = 0; i < Items->size(); ++i) {
    const TMenuItem& item = (*Items)[i];
    if (!item.IsSeparator() && HotKey(item.Name) == want) return static_cast<int>(i);
  }
  return -1;
}

namespace {

// Searches depth first in menu order, so the first match wins, enabled or not; callers check that.
// A submenu entry's own KeyCode is not compared. The result points into the item list and lives
// only as long as that does.
const TMenuItem* FindKeyIn(const std::vector<TMenuItem>& items, std::uint16_t keyCode) {
  for (const TMenuItem& item : items) {
    if (item.IsSeparator()) continue;
    if (item.IsSubMenu) {
      if (const TMenuItem* p = FindKeyIn(item.SubMenu, keyCode)) return p;
    } else if (item.KeyCode != kbNoKey && item.KeyCode == keyCode) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace

const TMenuItem* TMenuView::FindShortcut(std::uint16_t keyCode) const {
  return Items ? FindKeyIn(*Items, keyCode) : nullptr;
}

int TMenuView::ItemAt(TPoint local) const {
  if (Items == nullptr) return -1;
  for (int i = 0; i < static_cast<int>(Items->size()); ++i)
    if (!(*Items)[std::size_t(i)].IsSeparator() && GetItemRect(i).Contains(local)) return i;
  return -1;
}

// Away from the items, or on a separator, this clears the highlight to -1.
void TMenuView::TrackMouse(const TEvent& event) { Current = ItemAt(MakeLocal(event.Mouse.Where)); }

void TMenuView::Step(int delta) {
  if (Items == nullptr || Items->empty()) return;
  const int n = static_cast<int>(Items->size());
  // With no highlight, a step forwards starts at -1 and lands on 0; a step backwards starts at 0
  // and wraps to the last item.
  int i = Current < 0 ? (delta > 0 ? -1 : 0) : Current;
  for (int tries = 0; tries < n; ++tries) {
    // The second + n is for negative remainders: from 0 back by one among 5 items, -1 % 5 is -1,
    // which becomes 4. If all items are separators, the loop ends after n tries with Current
    // unchanged.
    i = ((i + delta) % n + n) % n;
    if (!(*Items)[std::size_t(i)].IsSeparator()) {
      Current = i;
      return;
    }
  }
}

std::uint16_t TMenuView::GetHelpCtx() const {
  // A box without a help context at its highlight falls back on the entry that opened it, and so
  // on up to the bar.
  for (const TMenuView* c = this; c; c = c->ParentMenu) {
    if (c->Items && c->Current >= 0 && c->Current < static_cast<int>(c->Items->size())) {
      const TMenuItem& item = (*c->Items)[std::size_t(c->Current)];
      if (!item.IsSeparator() && item.HelpCtx != hcNoContext) return item.HelpCtx;
    }
  }
  return HelpCtx;
}

// `index` must be a submenu entry of this menu, as it is not checked here. The box lives on the
// stack: ExecView only borrows it for the run.
std::uint16_t TMenuView::RunSubMenu(int index, bool fromMouse, TEvent* pending) {
  if (Owner == nullptr) return 0;
  const TMenuItem& item = (*Items)[std::size_t(index)];
  // Queued again so that the new box's loop also gets the mouse event that opened it.
  if (fromMouse && pending) PutEvent(*pending);
  TRect r = GetItemRect(index);
  // The line below the item, in the owner's coordinates. Under a bar it moves one column left,
  // since a box leaves its column 0 blank: its frame then starts at the entry's left edge.
  TPoint where{r.A.X + Origin.X, r.B.Y + Origin.Y};
  if (IsBar()) where.X--;
  TMenuBox box(TRect(where, Owner->Size), &item.SubMenu, this);
  return Owner->ExecView(&box);
}

void TMenuView::OpenWith(TEvent& event) {
  // Must come before ExecView: the menu's loop reads this event as its first input.
  PutEvent(event);
  const std::uint16_t chosen = Owner->ExecView(this);
  if (chosen != 0 && CommandEnabled(chosen)) PutEvent(TEvent::Command(chosen));
  ClearEvent(event);
}

void TMenuView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (Items == nullptr || Owner == nullptr) return;
  switch (event.What) {
    case evMouseDown: OpenWith(event); break;
    case evKeyDown: {
      if (FindHotLetter(LetterOfAltKey(event.KeyDown.KeyCode)) >= 0) {
        OpenWith(event);
        break;
      }
      const TMenuItem* item = FindShortcut(event.KeyDown.KeyCode);
      if (item && CommandEnabled(item->Command)) {
        // Rewritten in place, not queued, so the views that get this event next see a command
        // instead of a key.
        event.What = evCommand;
        event.Message.Command = item->Command;
        event.Message.InfoPtr = nullptr;
      }
      break;
    }
    case evCommand:
      if (event.Message.Command == cmMenu) OpenWith(event);
      break;
    case evBroadcast:
      if (event.Message.Command == cmCommandSetChanged) DrawView();
      break;
    default: break;
  }
}

// The bar

TMenuBar::TMenuBar(const TRect& bounds, TMenu menu)
    : TMenuView(bounds, nullptr, nullptr), Menu(std::move(menu)) {
  // Set here because the base class is constructed before Menu exists.
  Items = &Menu.Items;
  GrowMode = gfGrowHiX;
  // Shows the bar keys before the focused view gets them.
  Options |= ofPreProcess;
}

// Entries start at column 1 and take a blank on each side of the name: two names of 4 columns give
// 1 to 7 and 7 to 13, ends excluded.
TRect TMenuBar::GetItemRect(int index) const {
  int x = 1;
  for (int i = 0; i < static_cast<int>(Items->size()); ++i) {
    const int w = CStrLen((*Items)[std::size_t(i)].Name) + 2;
    if (i == index) return TRect(x, 0, x + w, 1);
    x += w;
  }
  return TRect(x, 0, x, 1);
}

void TMenuBar::Draw() {
  // The low byte colours the text, the high byte the hot letter; the casts to one byte below pick
  // the text colour.
  const std::uint16_t cNormal = GetColor(0x0301);
  const std::uint16_t cSelect = GetColor(0x0604);
  const std::uint16_t cNormDisabled = GetColor(0x0202);
  const std::uint16_t cSelDisabled = GetColor(0x0505);
  TDrawBuffer b(Size.X);
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(cNormal), Size.X);
  int x = 1;
  for (int i = 0; i < static_cast<int>(Items->size()); ++i) {
    const TMenuItem& item = (*Items)[std::size_t(i)];
    if (item.IsSeparator()) continue;
    const int l = CStrLen(item.Name);
    // The name's last column is x + l, so a name that would be cut off is left out.
    if (x + l < Size.X) {
      const bool enabled = ItemEnabled(i);
      const std::uint16_t color =
          i == Current ? (enabled ? cSelect : cSelDisabled) : (enabled ? cNormal : cNormDisabled);
      b.MoveChar(x, ' ', static_cast<std::uint8_t>(color), 1);
      b.MoveCStr(x + 1, item.Name, color);
      b.MoveChar(x + l + 1, ' ', static_cast<std::uint8_t>(color), 1);
    }
    x += l + 2;
  }
  WriteLine(0, 0, Size.X, 1, b);
}

// The boxes

namespace {

// The columns an entry needs: frame and margins around its name, then the
// submenu arrow or the key text.
int EntryWidth(const TMenuItem& item) {
  if (item.IsSeparator()) return 0;
  // "Exit" with the key text "Alt-X" needs 10 + 7 = 17 columns.
  int width = 2 + 1 + CStrLen(item.Name) + 1 + 2;  // " │ " name " │ "
  if (item.IsSubMenu)
    width += 3;
  else if (!item.Param.empty())
    width += CStrLen(item.Param) + 2;
  return width;
}

// [from, from + size) along one axis, pushed back from `end` where it
// would run past it, never before `start` (past `end` then).
void FitSpan(int& from, int& to, int size, int start, int end) {
  // With start 0 and end 80, a size of 20 at 70 moves to 60; a size of 90 starts at 0 and ends at
  // 90.
  from = std::max(start, std::min(from, end - size));
  to = from + size;
}

// Where a parent menu stands when nothing pushes it.
TPoint HomeOf(const TMenuView* menu) {
  if (const auto* box = dynamic_cast<const TMenuBox*>(menu)) return box->GetHome();
  return menu->Origin;
}

}  // namespace

TRect TMenuBox::BoundsFor(const std::vector<TMenuItem>& items, TPoint where, const TRect& limits) {
  int width = 10;  // the narrowest box
  for (const TMenuItem& item : items) width = std::max(width, EntryWidth(item));
  const int height = static_cast<int>(items.size()) + 2;  // one line each, top and bottom frame
  TRect r(where, where);
  FitSpan(r.A.X, r.B.X, width, limits.A.X, limits.B.X);
  FitSpan(r.A.Y, r.B.Y, height, limits.A.Y, limits.B.Y);
  return r;
}

// Home adds back how far the parent itself was pushed. If the parent belongs at 70 but stands at
// 60, a box asked for at 62 gets Home 72.
TMenuBox::TMenuBox(const TRect& bounds, const std::vector<TMenuItem>* items, TMenuView* parent)
    : TMenuView(BoundsFor(*items, bounds.A, TRect(0, 0, bounds.B.X, bounds.B.Y)), items, parent),
      Home(parent ? bounds.A + (HomeOf(parent) - parent->Origin) : bounds.A) {
  State |= sfShadow;
  Options |= ofPreProcess;
}

void TMenuBox::CalcBounds(TRect& bounds, TPoint delta) const {
  if (Owner == nullptr) {
    TView::CalcBounds(bounds, delta);
    return;
  }
  // Worked out from Home, not from the present bounds, so repeated resizing does not add up;
  // `delta` plays no part.
  bounds = BoundsFor(*Items, Home, Owner->GetExtent());
}

// Row 0 is the top frame, so item 0 is on row 1, as Draw paints it.
TRect TMenuBox::GetItemRect(int index) const { return TRect(2, index + 1, Size.X - 2, index + 2); }

void TMenuBox::Draw() {
  const std::uint16_t cNormal = GetColor(0x0301);
  const std::uint16_t cSelect = GetColor(0x0604);
  const std::uint16_t cNormDisabled = GetColor(0x0202);
  const std::uint16_t cSelDisabled = GetColor(0x0505);
  const std::uint8_t frame = static_cast<std::uint8_t>(cNormal);
  TDrawBuffer b(Size.X);
  // " ┌─┐ ", " │ │ ", " ├─┤ ", " └─┘ " in CP437
  auto frameLine = [&](std::uint8_t left, std::uint8_t fill, std::uint8_t right) {
    // Clears what the line before left, as one buffer serves all rows.
    b.MoveChar(0, ' ', frame, Size.X);
    b.MoveChar(1, left, frame, 1);
    b.MoveChar(2, fill, frame, Size.X - 4);
    b.MoveChar(Size.X - 2, right, frame, 1);
  };
  frameLine(0xDA, 0xC4, 0xBF);
  WriteLine(0, 0, Size.X, 1, b);
  int y = 1;
  for (int i = 0; i < static_cast<int>(Items->size()); ++i, ++y) {
    const TMenuItem& item = (*Items)[std::size_t(i)];
    if (item.IsSeparator()) {
      frameLine(0xC3, 0xC4, 0xB4);
    } else {
      const bool enabled = ItemEnabled(i);
      const std::uint16_t color =
          i == Current ? (enabled ? cSelect : cSelDisabled) : (enabled ? cNormal : cNormDisabled);
      frameLine(0xB3, ' ', 0xB3);
      // Spreads the item's colour over the whole width between the frame lines, not just the name.
      b.MoveChar(2, ' ', static_cast<std::uint8_t>(color), Size.X - 4);
      b.MoveCStr(3, item.Name, color);
      if (item.IsSubMenu)
        b.PutChar(Size.X - 4, 0x10);
      else if (!item.Param.empty())
        b.MoveStr(Size.X - 3 - static_cast<int>(item.Param.size()), item.Param,
                  static_cast<std::uint8_t>(color));
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  frameLine(0xC0, 0xC4, 0xD9);
  WriteLine(0, y, Size.X, 1, b);
}

}  // namespace tv
