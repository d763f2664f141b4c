#include "button.h"

#include <algorithm>
#include <cctype>

#include "group.h"
#include "program.h"

namespace tv {

namespace {

// Normal, default, selected and disabled text; normal, default and
// selected shortcut; shadow.
const TPalette ButtonPalette("\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F");

constexpr std::uint8_t ShadowRight = 0xDC;  // lower half block beside the face
constexpr std::uint8_t MarkerLeft = 0xAF;   // "»" and "«" round a focused face
constexpr std::uint8_t MarkerRight = 0xAE;
constexpr std::uint8_t ShadowMiddle = 0xDB;  // full block beside taller faces
constexpr std::uint8_t ShadowBottom = 0xDF;  // upper half block under the face

}  // namespace

TButton::TButton(const TRect& bounds, std::string title, std::uint16_t command, std::uint8_t flags)
    : TView(bounds),
      Title(std::move(title)),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette& TButton::GetPalette() const { return ButtonPalette; }

void TButton::Awaken() {
  TView::Awaken();
  UpdateDisabled();
}

void TButton::UpdateDisabled() {
  const bool disabled = !CommandEnabled(Command);
  if (disabled != GetState(sfDisabled)) SetState(sfDisabled, disabled);
}

void TButton::Draw() { DrawState(Pressed); }

bool TButton::ShowsMarkers() const {
  const TProgram* program = const_cast<TButton*>(this)->Program();
  return program != nullptr && program->AppPalette == apMonochrome;
}

void TButton::DrawState(bool down) {
  std::uint16_t colors;
  if (GetState(sfDisabled))
    colors = GetColor(0x0404);
  else if (GetState(sfSelected) && Owner && Owner->GetState(sfActive))
    colors = GetColor(0x0703);
  else if (AmDefault)
    colors = GetColor(0x0602);
  else
    colors = GetColor(0x0501);
  const std::uint8_t face = std::uint8_t(colors & 0xFF);
  const std::uint8_t shadow = MapColor(8);
  const int s = Size.x - 1;  // the face, without the shadow column
  const int rows = std::max(Size.y - 1, 1);
  const int titleRow = rows / 2 - (rows % 2 == 0 ? 1 : 0);
  TDrawBuffer b(std::max(Size.x, 1));

  for (int y = 0; y < rows; ++y) {
    b.MoveChar(0, ' ', face, Size.x);
    if (down) {
      b.MoveChar(0, ' ', shadow, 1);
    } else {
      b.MoveChar(s, y == 0 ? ShadowRight : ShadowMiddle, shadow, 1);
    }
    if (y == titleRow) {
      const int len = CStrLen(Title);
      const int indent = (Flags & bfLeftJust) ? 1 : std::max((s - len) / 2, 1);
      b.MoveCStr(indent + (down ? 1 : 0), Title, colors);
      // Without colours the focused button shows by markers round its face.
      if (ShowsMarkers() && GetState(sfSelected) && s >= 4) {
        const int at = down ? 1 : 0;
        b.MoveChar(at, MarkerLeft, face, 1);
        b.MoveChar(at + s - 1, MarkerRight, face, 1);
      }
    }
    WriteLine(0, y, Size.x, 1, b);
  }
  if (Size.y > 1) {
    b.MoveChar(0, ' ', shadow, Size.x);
    if (!down) b.MoveChar(1, ShadowBottom, shadow, s);
    WriteLine(0, Size.y - 1, Size.x, 1, b);
  }
}

void TButton::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfSelected | sfActive | sfDisabled)) DrawView();
  if ((aState & sfFocused) && !(Flags & bfDefault)) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  if (Flags & bfDefault) return;
  if (Owner) {
    Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  }
  AmDefault = enable;
  DrawView();
}

void TButton::Press() {
  Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  if (Flags & bfBroadcast) {
    Message(Owner, evBroadcast, Command, this);
  } else {
    TEvent e = TEvent::Command(Command, this);
    PutEvent(e);
  }
}

bool TButton::FaceContains(TPoint global) const {
  const TPoint p = MakeLocal(global);
  return p.x >= 0 && p.x < Size.x - 1 && p.y >= 0 && p.y < std::max(Size.y - 1, 1);
}

void TButton::HandleEvent(TEvent& event) {
  if (event.what == evMouseDown && !FaceContains(event.mouse.where))
    return;  // the shadow is not the button
  // A press selects the button only where it grabs the focus.
  if (event.what != evMouseDown || (Flags & bfGrabFocus)) TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: FollowPress(event); break;
    case evKeyDown:
      if (!GetState(sfDisabled) && IsMyKey(event.keyDown)) {
        Press();
        ClearEvent(event);
      }
      break;
    case evBroadcast: HandleBroadcast(event); break;
    default: break;
  }
}

// Held down while the mouse stays on the face; pressed when released there.
void TButton::FollowPress(TEvent& event) {
  if (GetState(sfDisabled)) {
    ClearEvent(event);
    return;
  }
  // Drawn through Draw, so that the screen composed before each wait
  // shows the button held down.
  Pressed = true;
  DrawView();
  while (MouseEvent(event, evMouseMove)) {
    const bool inside = FaceContains(event.mouse.where);
    if (inside != Pressed) {
      Pressed = inside;
      DrawView();
    }
  }
  const bool down = FaceContains(event.mouse.where);
  Pressed = false;
  DrawView();
  if (down) Press();
  ClearEvent(event);
}

// Alt and the hot letter; the letter alone once the focused view has let
// it pass; Space on the focused button.
bool TButton::IsMyKey(const KeyDownEvent& key) const {
  const char hot = HotKey(Title);
  const bool byAlt = hot != 0 && key.keyCode == AltKeyFor(hot);
  const bool byLetter = hot != 0 && Owner && Owner->Phase == phPostProcess && key.charCode != 0 &&
                        std::toupper(key.charCode) == std::toupper(static_cast<unsigned char>(hot));
  const bool bySpace = GetState(sfFocused) && key.keyCode == ' ';
  return byAlt || byLetter || bySpace;
}

// Enter on the dialog presses the default button; a focused button takes
// the default look for itself and gives it back.
void TButton::HandleBroadcast(TEvent& event) {
  switch (event.message.command) {
    case cmDefault:
      if (AmDefault && !GetState(sfDisabled)) {
        Press();
        ClearEvent(event);
      }
      break;
    case cmGrabDefault:
    case cmReleaseDefault:
      if (Flags & bfDefault) {
        AmDefault = event.message.command == cmReleaseDefault;
        DrawView();
      }
      break;
    case cmCommandSetChanged: UpdateDisabled(); break;
    default: break;
  }
}

}  // namespace tv
