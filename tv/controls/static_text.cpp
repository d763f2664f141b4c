/*
 * Draws wrapped text and one-line labels, and lets a label pass focus to the control it is linked
 * to. Each row is composed in a line buffer and then written out. A press or a hot key on a label
 * moves the focus, while focus broadcasts make it read the linked control's state again and redraw
 * if that changed.
 */
#include "static_text.h"

#include <algorithm>
#include <cctype>

#include "group.h"

namespace tv {

namespace {

const TPalette StaticTextPalette("\x06");
// Normal text, selected text, normal shortcut, selected shortcut.
const TPalette LabelPalette("\x07\x08\x09\x09");

}  // namespace

// ------------------------------------------------------------ TStaticText

TStaticText::TStaticText(const TRect& bounds, std::string text)
    : TView(bounds), Text(std::move(text)) {
  GrowMode |= gfGrowHiX;
}

const TPalette& TStaticText::GetPalette() const { return StaticTextPalette; }

std::string TStaticText::GetText() const { return Text; }

void TStaticText::Draw() {
  const std::uint8_t color = MapColor(1);
  const std::vector<TWrappedLine> lines = WrapText(GetText(), Size.X);
  TDrawBuffer b(std::max(Size.X, 1));
  for (int y = 0; y < Size.Y; ++y) {
    // The buffer is reused for every row, so blanks go in first: they wipe the previous row's text
    // and clear rows past the last line.
    b.MoveChar(0, ' ', color, Size.X);
    if (std::size_t(y) < lines.size()) {
      const TWrappedLine& line = lines[std::size_t(y)];
      b.MoveStr(LineIndent(line, Size.X), line.Text, color);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

// ----------------------------------------------------------------- TLabel

TLabel::TLabel(const TRect& bounds, std::string text, TView* link)
    : TStaticText(bounds, std::move(text)), Link(link) {
  Options |= ofPreProcess | ofPostProcess;
  // Light changes only in the broadcast case of HandleEvent, so the label has to receive these
  // events.
  EventMask |= evBroadcast;
}

const TPalette& TLabel::GetPalette() const { return LabelPalette; }

void TLabel::Draw() {
  // The low byte picks the text entry and the high byte the shortcut entry: 0x0402 means entries 2
  // and 4 of LabelPalette, 0x0301 entries 1 and 3.
  const std::uint16_t colors = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b(std::max(Size.X, 1));
  b.MoveChar(0, ' ', std::uint8_t(colors & 0xFF), Size.X);
  b.MoveCStr(1, Text, colors);
  WriteLine(0, 0, Size.X, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
  if (Link && (Link->Options & ofSelectable) && !Link->GetState(sfDisabled)) Link->Focus();
  // Cleared even when the link is null, disabled or not selectable.
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: FocusLink(event); break;
    case evKeyDown: {
      const char hot = HotKey(Text);
      if (hot == 0) break;
      const bool byAlt = event.KeyDown.KeyCode == AltKeyFor(hot);
      // The bare letter counts only in the owner's post-process phase, unlike the Alt key. Both
      // sides are upper-cased, so case does not matter.
      const bool byLetter =
          Owner && Owner->Phase == phPostProcess && event.KeyDown.CharCode != 0 &&
          std::toupper(event.KeyDown.CharCode) == std::toupper(static_cast<unsigned char>(hot));
      if (byAlt || byLetter) FocusLink(event);
      break;
    }
    case evBroadcast:
      if ((event.Message.Command == cmReceivedFocus || event.Message.Command == cmReleasedFocus) &&
          Link) {
        // The link's own state decides, not the view the broadcast names.
        const bool light = Link->GetState(sfFocused);
        if (light != Light) {
          Light = light;
          DrawView();
        }
      }
      break;
    default: break;
  }
}

}  // namespace tv
