/*
 * Turns the keys that a window and its controls leave over into dialog actions. Esc and Enter end
 * nothing themselves: each posts a new event, a cmCancel command or a cmDefault broadcast. A
 * posted cmCancel that reaches HandleEvent again ends the dialog if it is modal.
 */
#include "dialog.h"

namespace tv {

namespace {

// The 32 dialog entries of the application palette, from 32 on.
const TPalette DialogPalette(
    "\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
    "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F");

bool EndsDialog(std::uint16_t command) {
  return command == cmOK || command == cmCancel || command == cmYes || command == cmNo;
}

}  // namespace

TDialog::TDialog(const TRect& bounds, std::string title)
    : TWindow(bounds, std::move(title), wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = wpGrayWindow;
}

const TPalette& TDialog::GetPalette() const { return DialogPalette; }

void TDialog::HandleEvent(TEvent& event) {
  // The base class goes first, so a control that uses Enter or an arrow can clear it before the
  // dialog acts on it.
  TWindow::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      switch (event.KeyDown.KeyCode) {
        case kbEsc:
          ClearEvent(event);
          PutEvent(TEvent::Command(cmCancel));
          break;
        case kbEnter: {
          ClearEvent(event);
          TEvent press;
          press.What = evBroadcast;
          press.Message.Command = cmDefault;
          PutEvent(press);
          break;
        }
        case kbUp:
        case kbLeft:
          FocusNext(false);
          ClearEvent(event);
          break;
        case kbDown:
        case kbRight:
          FocusNext(true);
          ClearEvent(event);
          break;
        default: break;
      }
      break;
    case evCommand:
      // Outside a modal run the command stays uncleared here, left for other handlers.
      if (EndsDialog(event.Message.Command) && GetState(sfModal)) {
        EndModal(event.Message.Command);
        ClearEvent(event);
      }
      break;
    default: break;
  }
}

bool TDialog::Valid(std::uint16_t command) {
  // Leaving without taking the data never needs the controls' consent.
  return command == cmCancel || TWindow::Valid(command);
}

}  // namespace tv
