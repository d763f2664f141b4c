#pragma once
// The clock at the right end of the menu bar: "HH:MM:SS" on the 24-hour
// clock and one blank column, in the menu bar's normal colour.
#include <string>

#include "clock.h"
#include "view.h"

namespace tv {

// "09:05:03" for five past nine and three seconds.
std::string ClockText(const dos::DosDateTime& time);

class TClockView : public TView {
 public:
  explicit TClockView(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;
  // Reads dos::CurrentClock(); draws only when the text changed.
  void Update();

  // What the view shows; empty until the first Update.
  const std::string& Shown() const { return Text; }

 private:
  std::string Text;
};

}  // namespace tv
