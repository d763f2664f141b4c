#pragma once
// The clock at the right end of the menu bar: "HH:MM:SS" on the 24-hour
// clock and one blank column, in the menu bar's normal colour.
#include <functional>
#include <string>

#include "clock.h"
#include "view.h"

namespace tv {

// "09:05:03" for five past nine and three seconds.
std::string ClockText(const dos::DosDateTime& time);

class TClockView : public TView {
 public:
  explicit TClockView(const TRect& bounds);

  // The first column the clock may stand on, such as the end of the menu
  // bar's items: while it would stand further left, over what it must not
  // cover, it is hidden. Asked by KeepClear and at each resize.
  std::function<int()> RoomFrom;
  // Shows or hides the clock by RoomFrom.
  void KeepClear();

  void Draw() override;
  void ChangeBounds(const TRect& bounds) override;
  const TPalette& GetPalette() const override;
  // Reads dos::CurrentClock(); draws only when the text changed.
  void Update();

  // What the view shows; empty until the first Update.
  const std::string& Shown() const { return Text; }

 private:
  std::string Text;
};

}  // namespace tv
