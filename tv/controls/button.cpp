#include "button.h"

#include <algorithm>
#include <array>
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

// The looks of a button, each with its palette entries for the title and
// its hot letter.
enum class TButtonLook { Plain, Default, Focused, Disabled };
struct TTitleEntries {
  std::uint8_t Text;
  std::uint8_t Letter;
};
constexpr std::array<TTitleEntries, 4> TitleEntries{{{1, 5}, {2, 6}, {3, 7}, {4, 4}}};
constexpr std::uint8_t ShadowEntry = 8;

// Disabled wins over everything; then the focus, where its dialog is
// active; then being the default button.
TButtonLook LookOf(const TButton& button) {
  if (button.GetState(sfDisabled)) return TButtonLook::Disabled;
  const bool dialogActive = button.Owner != nullptr && button.Owner->GetState(sfActive);
  if (button.GetState(sfSelected) && dialogActive) return TButtonLook::Focused;
  return button.AmDefault ? TButtonLook::Default : TButtonLook::Plain;
}

// The attributes a button is drawn in.
struct TButtonInk {
  std::uint8_t Face;    // the face and its title
  std::uint16_t Title;  // the title's text and its hot letter, for MoveCStr
  std::uint8_t Shadow;
};

TButtonInk InkOf(const TButton& button) {
  const TTitleEntries entries = TitleEntries[std::size_t(LookOf(button))];
  const std::uint8_t face = button.MapColor(entries.Text);
  const std::uint8_t letter = button.MapColor(entries.Letter);
  return {face, std::uint16_t(face | letter << 8), button.MapColor(ShadowEntry)};
}

// Where a button's face lies: its width and rows (the view less the
// shadow's column and row) and its first column.
struct TFace {
  int Width;
  int Rows;
  int Left;
};

// One row of the face, with the shadow's column beside it: a half or a
// full block right of a raised face, the shadow's colour left of a
// pressed one.
void PaintFaceRow(TDrawBuffer& line, const TFace& face, const TButtonInk& ink,
                  std::uint8_t shadowGlyph) {
  line.MoveChar(face.Left, ' ', ink.Face, face.Width);
  if (face.Left == 0)
    line.MoveChar(face.Width, shadowGlyph, ink.Shadow, 1);
  else
    line.MoveChar(0, ' ', ink.Shadow, 1);
}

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

// A button is a face with a shadow to its right and, when it is two rows
// or more, below it. Pressed, the face moves one column right onto its
// shadow, and the shadow's cells show its colour only.
void TButton::DrawState(bool down) {
  const TButtonInk ink = InkOf(*this);
  const TFace face{Size.X - 1, std::max(Size.Y - 1, 1), down ? 1 : 0};
  TDrawBuffer line(std::max(Size.X, 1));
  for (int row = 0; row < face.Rows; ++row) {
    PaintFaceRow(line, face, ink, row == 0 ? ShadowRight : ShadowMiddle);
    if (row == (face.Rows - 1) / 2) {
      const int width = CStrLen(Title);
      const int centred = std::max((face.Width - width) / 2, 1);
      line.MoveCStr(face.Left + ((Flags & bfLeftJust) ? 1 : centred), Title, ink.Title);
      // Without colours the focused button shows by markers round its face.
      if (ShowsMarkers() && GetState(sfSelected) && face.Width >= 4) {
        line.MoveChar(face.Left, MarkerLeft, ink.Face, 1);
        line.MoveChar(face.Left + face.Width - 1, MarkerRight, ink.Face, 1);
      }
    }
    WriteLine(0, row, Size.X, 1, line);
  }
  if (Size.Y > 1) {
    line.MoveChar(0, ' ', ink.Shadow, Size.X);
    if (!down) line.MoveChar(1, ShadowBottom, ink.Shadow, face.Width);
    WriteLine(0, Size.Y - 1, Size.X, 1, line);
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
  return p.X >= 0 && p.X < Size.X - 1 && p.Y >= 0 && p.Y < std::max(Size.Y - 1, 1);
}

void TButton::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && !FaceContains(event.Mouse.Where))
    return;  // the shadow is not the button
  // A press selects the button only where it grabs the focus.
  if (event.What != evMouseDown || (Flags & bfGrabFocus)) TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: FollowPress(event); break;
    case evKeyDown:
      if (!GetState(sfDisabled) && IsMyKey(event.KeyDown)) {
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
    const bool inside = FaceContains(event.Mouse.Where);
    if (inside != Pressed) {
      Pressed = inside;
      DrawView();
    }
  }
  const bool down = FaceContains(event.Mouse.Where);
  Pressed = false;
  DrawView();
  if (down) Press();
  ClearEvent(event);
}

// Alt and the hot letter; the letter alone once the focused view has let
// it pass; Space on the focused button.
bool TButton::IsMyKey(const KeyDownEvent& key) const {
  const char hot = HotKey(Title);
  const bool byAlt = hot != 0 && key.KeyCode == AltKeyFor(hot);
  const bool byLetter = hot != 0 && Owner && Owner->Phase == phPostProcess && key.CharCode != 0 &&
                        std::toupper(key.CharCode) == std::toupper(static_cast<unsigned char>(hot));
  const bool bySpace = GetState(sfFocused) && key.KeyCode == ' ';
  return byAlt || byLetter || bySpace;
}

// Enter on the dialog presses the default button; a focused button takes
// the default look for itself and gives it back.
void TButton::HandleBroadcast(TEvent& event) {
  switch (event.Message.Command) {
    case cmDefault:
      if (AmDefault && !GetState(sfDisabled)) {
        Press();
        ClearEvent(event);
      }
      break;
    case cmGrabDefault:
    case cmReleaseDefault:
      if (Flags & bfDefault) {
        AmDefault = event.Message.Command == cmReleaseDefault;
        DrawView();
      }
      break;
    case cmCommandSetChanged: UpdateDisabled(); break;
    default: break;
  }
}

}  // namespace tv
