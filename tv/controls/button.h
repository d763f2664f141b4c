#pragma once
// A push button with a shadow. Its "~x~" letter presses it with Alt+x (and
// plain x when the focused control does not take the key); space presses
// the focused button; Enter in the dialog presses the default one.
#include <string>

#include "view.h"

namespace tv {

// TButton::Flags
enum : std::uint8_t {
  bfNormal = 0x00,
  bfDefault = 0x01,    // pressed by Enter unless another button has the focus
  bfLeftJust = 0x02,   // title at the left instead of centred
  bfBroadcast = 0x04,  // press sends a broadcast to the owner instead of a command
  bfGrabFocus = 0x08,  // a click focuses it
};

class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string title, std::uint16_t command, std::uint8_t flags);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  void Awaken() override;

  // Issues the command: a command event, or with bfBroadcast a broadcast.
  virtual void Press();
  // Takes the default role (or gives it back to the bfDefault button).
  void MakeDefault(bool enable);

  std::string Title;  // CP437 with "~x~"
  std::uint16_t Command;
  std::uint8_t Flags;
  bool AmDefault;
  bool Pressed = false;  // held down by the mouse

 private:
  void FollowPress(TEvent& event);
  bool IsMyKey(const KeyDownEvent& key) const;
  void HandleBroadcast(TEvent& event);
  void DrawState(bool down);
  bool ShowsMarkers() const;
  void UpdateDisabled();
  bool FaceContains(TPoint global) const;
};

}  // namespace tv
