#pragma once
// A dialog: a grey window that is run modally. Esc answers cmCancel, Enter
// presses the default button, Tab, Shift+Tab and the arrows the focused
// control leaves alone move between the controls.
#include <string>

#include "button.h"
#include "cluster.h"
#include "input_line.h"
#include "static_text.h"
#include "window.h"

namespace tv {

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string title);

  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  bool Valid(std::uint16_t command) override;
};

}  // namespace tv
