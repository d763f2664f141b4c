#pragma once
// THelpWindow: a window around a help viewer with both scroll bars, in the
// eight help entries of the application palette (64 to 71). Esc closes it.
#include <memory>
#include <string>

#include "help_file.h"
#include "help_viewer.h"
#include "window.h"

namespace tv {

// The first of the application palette's help entries: frame passive,
// frame active, frame icons, scroll bar page, scroll bar controls, text,
// cross reference, selected cross reference.
inline constexpr int apHelpBase = 64;

class THelpWindow : public TWindow {
 public:
  // The window owns the file (through its viewer) and shows `context`.
  THelpWindow(const TRect& bounds, std::string title, std::unique_ptr<THelpFile> file,
              std::uint16_t context);

  THelpViewer* Viewer = nullptr;  // one of our subviews

  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;
};

}  // namespace tv
