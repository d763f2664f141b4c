#pragma once
// Menus: the menu bar on the top line and its pull-down boxes.
#include <memory>
#include <string>
#include <vector>

#include "view.h"

namespace tv {

// One entry of a menu: a command item, a submenu or a separator line.
// Texts are CP437 with "~x~" around the hot letter.
struct TMenuItem {
  TMenuItem() = default;  // a separator
  TMenuItem(std::string name, std::uint16_t command, std::uint16_t keyCode = kbNoKey,
            std::uint16_t helpCtx = hcNoContext, std::string param = {})
      : Name(std::move(name)),
        Command(command),
        KeyCode(keyCode),
        HelpCtx(helpCtx),
        Param(std::move(param)) {}

  std::string Name;  // empty for a separator
  std::uint16_t Command = 0;
  std::uint16_t KeyCode = kbNoKey;  // a shortcut that issues the command without opening the menu
  std::uint16_t HelpCtx = hcNoContext;
  std::string Param;  // the key text shown at the right, such as "Alt-X"
  std::vector<TMenuItem> SubMenu;
  bool IsSubMenu = false;

  bool IsSeparator() const { return Name.empty(); }
};

// A submenu entry: TSubMenu("~F~ile", hcFileMenu, {items...}).
struct TSubMenu : TMenuItem {
  TSubMenu(std::string name, std::uint16_t helpCtx, std::vector<TMenuItem> items,
           std::uint16_t keyCode = kbNoKey) {
    Name = std::move(name);
    HelpCtx = helpCtx;
    KeyCode = keyCode;
    SubMenu = std::move(items);
    IsSubMenu = true;
  }
};

inline TMenuItem NewLine() { return TMenuItem(); }

struct TMenu {
  std::vector<TMenuItem> Items;
};

// What menu bar and boxes share: the item under the bar, the key and mouse
// handling of an open menu, the palette (2..7 of the application).
class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, const std::vector<TMenuItem>* items, TMenuView* parent);

  const std::vector<TMenuItem>* Items;
  TMenuView* ParentMenu;
  int Current = -1;  // the highlighted item, -1 none

  // Runs the open menu (see menu_loop.cpp); returns the chosen command or 0.
  std::uint16_t Execute() override;
  // A closed menu opens on a press, its Alt letter or cmMenu, and turns
  // its shortcut keys into commands.
  void HandleEvent(TEvent& event) override;
  std::uint16_t GetHelpCtx() const override;  // the highlighted item's while open
  const TPalette& GetPalette() const override;

  // Usable: not a separator, and a submenu or an enabled command.
  bool ItemEnabled(int index) const;
  // The item whose hot letter is `letter` (case-insensitive), or -1.
  int FindHotLetter(char letter) const;
  // The item with this shortcut key in this menu or below, or nullptr.
  const TMenuItem* FindShortcut(std::uint16_t keyCode) const;

  virtual TRect GetItemRect(int index) const = 0;  // own coordinates
  virtual bool IsBar() const { return false; }

 protected:
  friend class TMenuLoop;
  int ItemAt(TPoint local) const;
  void TrackMouse(const TEvent& event);
  std::uint16_t RunSubMenu(int index, bool fromMouse, TEvent* pending);
  void Step(int delta);

 private:
  // Runs the menu with `event` as its first input and queues what it chose.
  void OpenWith(TEvent& event);
};

class TMenuBar : public TMenuView {
 public:
  TMenuBar(const TRect& bounds, TMenu menu);
  void Draw() override;
  TRect GetItemRect(int index) const override;
  bool IsBar() const override { return true; }

  TMenu Menu;
};

class TMenuBox : public TMenuView {
 public:
  // `bounds` gives the top left corner and, as its lower right, the size
  // of the owner it is kept on; the box's size follows from the items.
  TMenuBox(const TRect& bounds, const std::vector<TMenuItem>* items, TMenuView* parent);
  void Draw() override;
  TRect GetItemRect(int index) const override;
  // Whole, at its place under the parent's item, moved only as far as the
  // owner's size asks: it comes back there when the owner grows again.
  void CalcBounds(TRect& bounds, TPoint delta) const override;
  TPoint GetHome() const { return Home; }

  // The box for items placed at `where`, moved to fit inside `limits` as
  // far as it can without being cut.
  static TRect BoundsFor(const std::vector<TMenuItem>& items, TPoint where, const TRect& limits);

 private:
  TPoint Home;  // its top left corner when nothing pushes it or its parent
};

}  // namespace tv
