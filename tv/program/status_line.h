#pragma once
// The status line on the bottom line: key items for the current help context.
#include <string>
#include <vector>

#include "view.h"

namespace tv {

struct TStatusItem {
  std::string Text;  // "~Alt-X~ Exit"; empty: a key without a visible item
  std::uint16_t KeyCode = kbNoKey;
  std::uint16_t Command = 0;
};

// The items shown while the help context is in Min..Max.
struct TStatusDef {
  std::uint16_t Min = 0;
  std::uint16_t Max = 0xFFFF;
  std::vector<TStatusItem> Items;
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

  void Draw() override;
  // A key of an enabled item, or a press with any mouse button on one
  // (issued on release over the same item), becomes its command.
  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;
  // Follows the help context of the innermost modal view; redraws on change.
  void Update();
  // Text at the right of the items for a help context; none by default.
  virtual std::string Hint(std::uint16_t helpCtx);

  const std::vector<TStatusItem>& Items() const;  // the items in force
  // The item under column x, or -1.
  int ItemAt(int x) const;

  std::vector<TStatusDef> Defs;
  std::uint16_t ShownCtx = hcNoContext;

 private:
  const TStatusDef* DefFor(std::uint16_t helpCtx) const;
  int Selected = -1;  // item held down by the mouse
};

}  // namespace tv
