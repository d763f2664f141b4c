#pragma once
// The desktop: the area between menu bar and status line holding windows.
#include "group.h"

namespace tv {

// A pattern that fills the desktop (application palette entry 1).
class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, std::uint8_t pattern);
  void Draw() override;
  const TPalette& GetPalette() const override;
  std::uint8_t Pattern;
};

class TDeskTop : public TGroup {
 public:
  static constexpr std::uint8_t DefaultPattern = 0xB1;

  explicit TDeskTop(const TRect& bounds);
  // cmNext/cmPrev cycle the windows.
  void HandleEvent(TEvent& event) override;
  // Windows that filled the desktop fill it again; the others are moved
  // back onto it where the new size left them outside.
  void ChangeBounds(const TRect& bounds) override;
  TBackground* Background = nullptr;
};

}  // namespace tv
