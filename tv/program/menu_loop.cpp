// The loop of an open menu. Each input is answered by one small function
// that says what the menu does next; the loop then opens a submenu or
// chooses a command, and ends when a command is chosen or the menu closes.
// A submenu runs as a loop of its own, nested inside its parent's: the
// input that closes it goes back to the parent, which answers it in turn
// (Right in a box closes the box, and the bar moves on to the next entry).
#include "group.h"
#include "menu.h"
#include "program.h"

namespace tv {

class TMenuLoop {
 public:
  explicit TMenuLoop(TMenuView& menu) : Menu(menu) {}
  std::uint16_t Run();

 private:
  // What the menu does after one input.
  enum class Next {
    Stay,   // stays open (a dropped-down bar opens the highlighted submenu)
    Open,   // opens the highlighted submenu, or chooses the highlighted command
    Close,  // closes; a parent menu gets the input next
  };

  Next Answer(TEvent& e);
  Next OnKey(TEvent& e);
  Next OnLetter(const TEvent& e);
  Next OnMousePress(const TEvent& e);
  Next OnMouseMove(const TEvent& e);
  Next OnMouseRelease(const TEvent& e);
  Next OnCommand(const TEvent& e);
  std::uint16_t ChosenCommand(Next next, TEvent& e);
  void HandBack(const TEvent& e);

  bool Terminating() const;
  TMenuView& Root() const;
  const TMenuItem* Highlighted() const;
  void HighlightFirst();
  void HighlightLast();
  bool OnOpeningItem(const TEvent& e) const;  // the parent's bar entry that opened us
  bool OnAncestor(const TEvent& e) const;
  bool PointsHere(const TEvent& e) const {
    return Menu.MouseInView(e.Mouse.Where) || OnOpeningItem(e);
  }

  TMenuView& Menu;
  bool DroppedDown = false;  // a bar that opens each submenu it highlights
  bool MouseUsed = false;    // the mouse pointed at an item during this run
  std::uint16_t Shortcut = 0;
};

std::uint16_t TMenuView::Execute() { return TMenuLoop(*this).Run(); }

std::uint16_t TMenuLoop::Run() {
  if (Menu.Current < 0) HighlightFirst();
  TEvent e;
  std::uint16_t chosen = 0;
  for (;;) {
    Menu.GetEvent(e);
    if (Menu.Program() == nullptr) break;
    Shortcut = 0;
    const Next next = Answer(e);
    Menu.DrawView();
    chosen = ChosenCommand(next, e);
    if (chosen != 0) {
      Menu.ClearEvent(e);
      break;
    }
    if (next == Next::Close || Terminating()) break;
  }
  HandBack(e);
  Menu.Current = -1;
  Menu.DrawView();
  return chosen;
}

TMenuLoop::Next TMenuLoop::Answer(TEvent& e) {
  switch (e.What) {
    case evKeyDown: return OnKey(e);
    case evMouseDown: return OnMousePress(e);
    case evMouseMove: return OnMouseMove(e);
    case evMouseUp: return OnMouseRelease(e);
    case evCommand: return OnCommand(e);
    default: return Next::Stay;
  }
}

// The command that ends the run, or 0: a submenu's choice, the highlighted
// command, or a shortcut typed while open; a disabled one ends nothing.
std::uint16_t TMenuLoop::ChosenCommand(Next next, TEvent& e) {
  std::uint16_t command = Shortcut;
  const bool follow = next == Next::Open || (next == Next::Stay && DroppedDown);
  if (const TMenuItem* item = follow ? Highlighted() : nullptr) {
    if (item->IsSubMenu) {
      const bool byMouse = (e.What & (evMouseDown | evMouseMove)) != 0;
      command = Menu.RunSubMenu(Menu.Current, byMouse, &e);
    } else if (next == Next::Open) {
      command = item->Command;
    }
  }
  return command != 0 && Menu.CommandEnabled(command) ? command : 0;
}

// A submenu gives its parent the input that closed it; the bar requeues
// a command (from the status line) for the program.
void TMenuLoop::HandBack(const TEvent& e) {
  if (e.What == evNothing) return;
  if (Menu.ParentMenu != nullptr || e.What == evCommand) Menu.PutEvent(e);
}

TMenuLoop::Next TMenuLoop::OnKey(TEvent& e) {
  const bool bar = Menu.IsBar();
  switch (e.KeyDown.KeyCode) {
    case kbUp:
      if (!bar) Menu.Step(-1);
      return Next::Stay;
    case kbDown:
      if (bar)
        DroppedDown = true;
      else
        Menu.Step(1);
      return Next::Stay;
    case kbLeft:
    case kbRight:
      // Inside a submenu the arrows belong to the bar above.
      if (Menu.ParentMenu != nullptr) return Next::Close;
      Menu.Step(e.KeyDown.KeyCode == kbRight ? 1 : -1);
      return Next::Stay;
    case kbHome:
      if (!bar) HighlightFirst();
      return Next::Stay;
    case kbEnd:
      if (!bar) HighlightLast();
      return Next::Stay;
    case kbEnter:
      if (bar) DroppedDown = true;
      return Next::Open;
    case kbEsc:
      // Esc in a box under the bar closes the bar too; deeper it closes one box.
      if (Menu.ParentMenu == nullptr || !Menu.ParentMenu->IsBar()) Menu.ClearEvent(e);
      return Next::Close;
    default: return OnLetter(e);
  }
}

// A hot letter of this menu, an Alt letter of the bar, or a shortcut key.
TMenuLoop::Next TMenuLoop::OnLetter(const TEvent& e) {
  const char altLetter = LetterOfAltKey(e.KeyDown.KeyCode);
  TMenuView& owner = altLetter != 0 ? Root() : Menu;
  const char letter = altLetter != 0 ? altLetter : static_cast<char>(e.KeyDown.CharCode);
  const int index = owner.FindHotLetter(letter);
  if (index < 0) {
    const TMenuItem* item = Root().FindShortcut(e.KeyDown.KeyCode);
    if (item == nullptr || !Menu.CommandEnabled(item->Command)) return Next::Stay;
    Shortcut = item->Command;
    return Next::Close;
  }
  if (&owner == &Menu) {
    if (Menu.IsBar()) DroppedDown = true;
    Menu.Current = index;
    return Next::Open;
  }
  // Another entry of the bar: close down to the bar, which opens it.
  const bool alreadyOpen = Menu.ParentMenu == &owner && owner.Current == index;
  return alreadyOpen ? Next::Stay : Next::Close;
}

TMenuLoop::Next TMenuLoop::OnMousePress(const TEvent& e) {
  if (!PointsHere(e)) return Next::Close;
  Menu.TrackMouse(e);
  if (Menu.Current >= 0) MouseUsed = true;
  if (Menu.IsBar()) DroppedDown = true;
  return Next::Stay;
}

TMenuLoop::Next TMenuLoop::OnMouseMove(const TEvent& e) {
  if (e.Mouse.Buttons == 0) return Next::Stay;
  if (PointsHere(e)) {
    Menu.TrackMouse(e);
    if (Menu.Current >= 0) MouseUsed = true;
    return Next::Stay;
  }
  // Dragged back onto a menu further up: that one takes over.
  return OnAncestor(e) ? Next::Close : Next::Stay;
}

TMenuLoop::Next TMenuLoop::OnMouseRelease(const TEvent& e) {
  Menu.TrackMouse(e);
  if (OnOpeningItem(e)) {
    // Released on the bar entry that dropped this box: the box stays.
    HighlightFirst();
    return Next::Stay;
  }
  if (Menu.Current >= 0) return Next::Open;
  if (MouseUsed || !Menu.MouseInView(e.Mouse.Where)) return Next::Close;
  HighlightFirst();
  return Next::Stay;
}

TMenuLoop::Next TMenuLoop::OnCommand(const TEvent& e) {
  if (e.Message.Command != cmMenu) return Next::Close;
  // F10 again: the bar stays, highlighted but closed.
  DroppedDown = false;
  return Menu.ParentMenu != nullptr ? Next::Close : Next::Stay;
}

bool TMenuLoop::Terminating() const {
  const TProgram* program = Menu.Program();
  return program != nullptr && program->Terminating();
}

TMenuView& TMenuLoop::Root() const {
  TMenuView* m = &Menu;
  while (m->ParentMenu != nullptr) m = m->ParentMenu;
  return *m;
}

const TMenuItem* TMenuLoop::Highlighted() const {
  const int i = Menu.Current;
  if (i < 0 || Menu.Items == nullptr || i >= static_cast<int>(Menu.Items->size())) return nullptr;
  const TMenuItem& item = (*Menu.Items)[std::size_t(i)];
  return item.IsSeparator() ? nullptr : &item;
}

void TMenuLoop::HighlightFirst() {
  Menu.Current = -1;
  Menu.Step(1);
}

void TMenuLoop::HighlightLast() {
  Menu.Current = 0;
  Menu.Step(-1);
}

bool TMenuLoop::OnOpeningItem(const TEvent& e) const {
  const TMenuView* parent = Menu.ParentMenu;
  if (parent == nullptr || !parent->IsBar() || parent->Current < 0) return false;
  return parent->GetItemRect(parent->Current).Contains(parent->MakeLocal(e.Mouse.Where));
}

bool TMenuLoop::OnAncestor(const TEvent& e) const {
  for (const TMenuView* p = Menu.ParentMenu; p != nullptr; p = p->ParentMenu)
    if (p->MouseInView(e.Mouse.Where)) return true;
  return false;
}

}  // namespace tv
