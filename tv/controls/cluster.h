#pragma once
// Clusters: a column-wise list of items with one focus cursor. Radio
// buttons mark exactly one item (Value is its index); check boxes mark any
// (Value holds one bit per item). Arrows move the cursor, space or a click
// presses an item, its "~x~" letter picks it. Dialog data: one 16-bit word.
#include <cstdint>
#include <string>
#include <vector>

#include "view.h"

namespace tv {

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> strings);

  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  virtual bool Mark(int item) const = 0;
  virtual void Press(int item) = 0;
  // The cursor arrived on an item by the keyboard.
  virtual void MovedTo(int item);

  int Count() const { return int(Strings.size()); }
  // The item at a local cell, -1 when none.
  int ItemAt(TPoint local) const;
  // Which items can be chosen (bit i for item i).
  bool ButtonState(int item) const;
  void SetButtonState(std::uint32_t mask, bool enable);

  std::uint32_t Value = 0;
  int CursorItem = 0;  // the item the focus cursor is on
  std::uint32_t EnableMask = 0xFFFFFFFFu;
  std::vector<std::string> Strings;  // CP437 with "~x~"

 protected:
  // Draws every item as icon (5 columns, e.g. " ( ) ") and text; the
  // marker goes into the icon's column 2 for marked items.
  void DrawMultiBox(std::string_view icon, std::uint8_t marker);

 private:
  void FollowPress(TEvent& event);
  bool HandleFocusedKey(std::uint16_t key);
  bool PressByHotKey(const KeyDownEvent& key);
  int Column(int item) const;  // its first column
  int Row(int item) const { return Size.Y > 0 ? item % Size.Y : 0; }
  void PutCursorOn(int item);
};

class TRadioButtons : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) const override { return std::uint32_t(item) == Value; }
  void Press(int item) override;
  void MovedTo(int item) override;
  void SetData(const void* rec) override;
};

class TCheckBoxes : public TCluster {
 public:
  using TCluster::TCluster;
  void Draw() override;
  bool Mark(int item) const override { return item < 32 && (Value >> item) & 1u; }
  void Press(int item) override;
};

}  // namespace tv
