/*
 * Builds a centered window whose viewer takes its scrolling from two keyboard-driven scroll bars,
 * and closes it on Esc or cmCancel once the subviews have had their turn at the event.
 */
#include "help_window.h"

namespace tv {

namespace {
const TPalette HelpWindowPalette("\x40\x41\x42\x43\x44\x45\x46\x47");
// The palette string spells out 0x40 to 0x47, so the build must stop if apHelpBase moves without
// it.
static_assert(apHelpBase == 0x40);
}  // namespace

THelpWindow::THelpWindow(const TRect& bounds, std::string title, std::unique_ptr<THelpFile> file,
                         std::uint16_t context)
    : TWindow(bounds, std::move(title), wnNoNumber) {
  Options |= ofCentered;
  TScrollBar* h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* v = StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect r = GetExtent();
  r.Grow(-2, -1);
  Viewer = Insert(std::make_unique<THelpViewer>(r, h, v, std::move(file), context));
}

const TPalette& THelpWindow::GetPalette() const { return HelpWindowPalette; }

void THelpWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  const bool escape = event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc;
  const bool cancel = event.What == evCommand && event.Message.Command == cmCancel;
  if (!escape && !cancel) return;
  ClearEvent(event);
  // A modal window is still running its event loop, so it may only end that loop; Close is for the
  // other case.
  if (GetState(sfModal))
    EndModal(cmCancel);
  else
    Close();  // may destroy this
}

}  // namespace tv
