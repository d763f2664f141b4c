/*
 * Draws buttons on the canvas and moves images between canvas and clipboard. DrawButton settles
 * the face rectangle, then paints base image, bevel, chisel, sunken edge, inversion, recess and
 * label in that order, later steps drawing over earlier ones. Three nested rectangles carry the
 * layout: the face, the image (face plus bevel) and the outer area (image plus recess).
 * Auto-stamping changes the caller's style and clipboard, so both must be kept from one button to
 * the next.
 */
#include "rip_button.h"

#include <algorithm>

#include "stroke_font.h"

namespace rip {
namespace {

struct TInset {
  int Height, X, Y;
};

// How far the chisel groove lies inside buttons up to a height.
constexpr TInset ChiselInsets[] = {{11, 1, 1},   {24, 3, 2},   {39, 4, 3},
                                   {74, 6, 5},   {149, 7, 5},  {199, 8, 6},
                                   {249, 10, 7}, {299, 11, 8}, {1 << 30, 13, 9}};

// Takes the first row whose height is not exceeded, so the table must stay in ascending order:
// height 24 gives insets 3 and 2, height 25 gives 4 and 3.
TInset ChiselInset(int height) {
  for (const TInset& inset : ChiselInsets)
    if (height <= inset.Height) return inset;
  return ChiselInsets[std::size(ChiselInsets) - 1];
}

// Both corners are included, and crossed corners draw nothing. DrawSunken relies on that: on a
// face two pixels wide its shortened top edge would start right of its end.
void SolidBar(TBgiCanvas& canvas, int x0, int y0, int x1, int y1, int colour) {
  if (x0 > x1 || y0 > y1) return;
  TFillStyle fill;
  fill.Colour = colour;
  canvas.Bar({x0, y0}, {x1, y1}, fill);
}

// A one-pixel frame, its upper-left sides in `upper` and its lower-right
// sides in `lower`.
void Frame(TBgiCanvas& canvas, TRect r, int upper, int lower) {
  SolidBar(canvas, r.X0, r.Y0, r.X1, r.Y0, upper);
  SolidBar(canvas, r.X0, r.Y0, r.X0, r.Y1, upper);
  // Drawn after the upper sides, so the upper-right and lower-left pixels end up in `lower`;
  // DrawRecess repaints those two in the corner colour.
  SolidBar(canvas, r.X0, r.Y1, r.X1, r.Y1, lower);
  SolidBar(canvas, r.X1, r.Y0, r.X1, r.Y1, lower);
}

TRect Grow(TRect r, int by) { return {r.X0 - by, r.Y0 - by, r.X1 + by, r.Y1 + by}; }

// The square where light meets shadow, its upper-left corner at (x, y):
// light above the diagonal, shadow below it, the diagonal in the corner
// colour.
void BevelCorner(TBgiCanvas& canvas, const TButtonStyle& s, int x, int y) {
  const int b = s.BevelWidth;
  for (int j = 0; j < b; ++j)
    for (int i = 0; i < b; ++i) {
      // With a bevel of 3 the diagonal is where i + j is 2, so (0, 0) is bright and (2, 2) is
      // dark.
      const int colour = i + j == b - 1 ? s.CornerColour : (i + j < b - 1 ? s.Bright : s.Dark);
      canvas.Plot(x + i, y + j, colour);
    }
}

void DrawBevel(TBgiCanvas& canvas, const TButtonStyle& s, TRect face) {
  const int b = s.BevelWidth;
  if (b <= 0) return;
  // The bright bars take in the upper-left corner and the dark bars the lower-right one. The other
  // two corners, where the colours meet, are left to BevelCorner.
  SolidBar(canvas, face.X0 - b, face.Y0 - b, face.X1, face.Y0 - 1, s.Bright);
  SolidBar(canvas, face.X0 - b, face.Y0, face.X0 - 1, face.Y1, s.Bright);
  SolidBar(canvas, face.X0, face.Y1 + 1, face.X1 + b, face.Y1 + b, s.Dark);
  SolidBar(canvas, face.X1 + 1, face.Y0, face.X1 + b, face.Y1, s.Dark);
  BevelCorner(canvas, s, face.X1 + 1, face.Y0 - b);
  BevelCorner(canvas, s, face.X0 - b, face.Y1 + 1);
}

void DrawChisel(TBgiCanvas& canvas, const TButtonStyle& s, TRect face) {
  const TInset inset = ChiselInset(face.Y1 - face.Y0 + 1);
  // The light rectangle lies one pixel further right and down, so the groove stops one pixel short
  // to keep the margins equal. A face from (0, 0) to (99, 23) gives a shadow from (3, 2) to (95,
  // 20) and a light from (4, 3) to (96, 21).
  const TRect groove{face.X0 + inset.X, face.Y0 + inset.Y, face.X1 - inset.X - 1,
                     face.Y1 - inset.Y - 1};
  if (groove.X0 >= groove.X1 || groove.Y0 >= groove.Y1) return;
  TOutline light{s.Bright, {}, TWriteMode::Copy};
  TOutline shadow{s.Dark, {}, TWriteMode::Copy};
  canvas.Rectangle({groove.X0 + 1, groove.Y0 + 1}, {groove.X1 + 1, groove.Y1 + 1}, light);
  // The shadow comes second and wins where the two outlines cross.
  canvas.Rectangle({groove.X0, groove.Y0}, {groove.X1, groove.Y1}, shadow);
}

// The face's own edge, its corners left out: shadow above and to the left,
// light below and to the right.
void DrawSunken(TBgiCanvas& canvas, const TButtonStyle& s, TRect f) {
  SolidBar(canvas, f.X0 + 1, f.Y0, f.X1 - 1, f.Y0, s.Dark);
  SolidBar(canvas, f.X0, f.Y0 + 1, f.X0, f.Y1 - 1, s.Dark);
  SolidBar(canvas, f.X0 + 1, f.Y1, f.X1 - 1, f.Y1, s.Bright);
  SolidBar(canvas, f.X1, f.Y0 + 1, f.X1, f.Y1 - 1, s.Bright);
}

void DrawRecess(TBgiCanvas& canvas, const TButtonStyle& s, TRect image) {
  // A black ring one pixel out and a rim two pixels out: this is why DrawButton grows the image by
  // 2 to get the outer area.
  const TRect outline = Grow(image, 1);
  TOutline black{0, {}, TWriteMode::Copy};
  canvas.Rectangle({outline.X0, outline.Y0}, {outline.X1, outline.Y1}, black);
  const TRect rim = Grow(image, 2);
  Frame(canvas, rim, s.Dark, s.Bright);
  canvas.Plot(rim.X1, rim.Y0, s.CornerColour);
  canvas.Plot(rim.X0, rim.Y1, s.CornerColour);
}

void InvertArea(TBgiCanvas& canvas, TRect r) {
  // XOR with 15 turns colour 7 into 8, and a second pass would restore it.
  for (int y = r.Y0; y <= r.Y1; ++y)
    for (int x = r.X0; x <= r.X1; ++x) canvas.Plot(x, y, 15, TWriteMode::Xor);
}

// Where the label's upper-left corner goes.
// The top of a label centred in the face (`beside` for one left or right
// of the button): the distances RIPterm keeps.
int CentredLabelY(const TButtonStyle& s, const TTextStyle& font, TRect face, bool beside) {
  const TTextMetric m = MetricOf(font);
  const int faceHeight = face.Y1 - face.Y0 + 1;
  if (font.Font == 0 && beside) return face.Y0 + (faceHeight - 6 * font.Size) / 2;
  if (IsTerminalFont(font) && !beside) return face.Y0 + (faceHeight - m.Base) / 2 - m.Top;
  // Counting descenders can raise the label: bitmap size 1 in a face 21 high starts 7 pixels down
  // by the baseline, 6 by the drop.
  const int lower = (s.Flags & TButtonStyle::AdjustCentring) ? m.Drop : m.Base;
  // Subtracting m.Top turns the wanted top of the capitals back into a text position.
  return face.Y0 + (faceHeight - (lower - m.Top + 1)) / 2 - m.Top;
}

TPoint LabelPosition(const TButtonStyle& s, const TTextStyle& font, TRect face, TRect outer,
                     int width) {
  int x = face.X0 + (face.X1 - face.X0 + 1 - width) / 2;
  const int indent = (s.Flags & TButtonStyle::Chisel) ? 20 : 10;
  if (s.Flags2 & TButtonStyle::LeftJustify) x = face.X0 + indent;
  // The label's last pixel falls at face.X1 - indent. This test comes after the left one, so right
  // wins when both flags are set.
  if (s.Flags2 & TButtonStyle::RightJustify) x = face.X1 + 1 - indent - width;
  // Above and below, RIPterm goes by the published font metrics.
  const int base = MetricOf(font).Base;
  const int top = font.Font == 0 ? 0 : StrokeFontMetric(font.Font, font.Size).Top;
  switch (s.LabelOrientation) {
    case TButtonStyle::Above: return {x, outer.Y0 - 7 - base};
    case TButtonStyle::Left: return {outer.X0 - 8 - width, CentredLabelY(s, font, face, true)};
    case TButtonStyle::Right: return {outer.X1 + 8, CentredLabelY(s, font, face, true)};
    case TButtonStyle::Below: return {x, outer.Y1 + 2 - top};
    default: return {x, CentredLabelY(s, font, face, false)};
  }
}

void DrawLabel(TBgiCanvas& canvas, const TButtonStyle& s, const TTextStyle& font, TRect face,
               TRect outer, const TButtonRequest& request) {
  if (request.Label.empty()) return;
  const int width = TextWidth(font, request.Label);
  const TPoint at = LabelPosition(s, font, face, outer, width);
  // The shadow goes first so that the label covers it where they overlap.
  if (s.Flags & TButtonStyle::DropShadow)
    DrawText(canvas, font, {at.X + 1, at.Y + 1}, request.Label, s.ShadowColour, TWriteMode::Copy);
  DrawText(canvas, font, at, request.Label, s.LabelColour, TWriteMode::Copy);

  const bool underline = s.Flags & TButtonStyle::UnderlineHotKey;
  const bool highlight = s.Flags2 & TButtonStyle::HighlightHotKey;
  // The range check precedes the cast to char below; a hot key outside 1 to 255 is not marked.
  if ((!underline && !highlight) || request.HotKey <= 0 || request.HotKey > 255) return;
  // The search is case-sensitive and marks the first match only: for "Save" and 'a', the key is
  // placed after the width of "S".
  const std::size_t found = request.Label.find(static_cast<char>(request.HotKey));
  if (found == std::string::npos) return;
  const std::string_view before = std::string_view(request.Label).substr(0, found);
  const std::string_view key = std::string_view(request.Label).substr(found, 1);
  const TPoint keyAt{at.X + TextWidth(font, before), at.Y};
  if (highlight) DrawText(canvas, font, keyAt, key, s.HotKeyColour, TWriteMode::Copy);
  if (underline) {
    const TTextMetric m = MetricOf(font);
    const int y = keyAt.Y + m.Base + 1;
    SolidBar(canvas, keyAt.X, y, keyAt.X + TextWidth(font, key) - 1, y, s.HotKeyColour);
  }
}

}  // namespace

bool ButtonStyleFrom(const std::vector<int>& n, TButtonStyle& style) {
  // Fifteen numbers are required although the last is not stored. Lengths and colours are checked
  // before the first assignment, so a refused command leaves the style unchanged.
  if (n.size() < 15) return false;
  for (int i : {5, 6, 7, 8, 9, 12, 13})
    if (n[i] > 15) return false;
  style.Width = n[0];
  style.Height = n[1];
  // An orientation above 4 falls back to the centre instead of failing the command.
  style.LabelOrientation = n[2] <= 4 ? n[2] : TButtonStyle::Centre;
  style.Flags = n[3];
  style.BevelWidth = std::min(n[4], 100);
  style.LabelColour = n[5];
  style.ShadowColour = n[6];
  style.Bright = n[7];
  style.Dark = n[8];
  style.Surface = n[9];
  style.Group = n[10];
  style.Flags2 = n[11];
  style.HotKeyColour = n[12];
  style.CornerColour = n[13];
  return true;
}

TButtonText SplitButtonText(std::string_view text) {
  TButtonText out;
  std::string* parts[3] = {&out.Icon, &out.Label, &out.HostCommand};
  for (int i = 0; i < 3; ++i) {
    // The third part is never searched, so a later "<>" stays in the host command. "A<>Go<>x<>y"
    // gives "A", "Go" and "x<>y"; parts that are absent stay empty.
    const std::size_t split = i < 2 ? text.find("<>") : std::string_view::npos;
    *parts[i] = std::string(text.substr(0, split));
    if (split == std::string_view::npos) break;
    text.remove_prefix(split + 2);
  }
  return out;
}

bool CopyToClipboard(const TBgiCanvas& canvas, TRect a, TClipboard& clipboard) {
  // Corners count from the viewport's own origin, hence the comparison with its extent. A refusal
  // leaves the clipboard as it was.
  const TRect& v = canvas.Viewport();
  if (a.X0 > a.X1 || a.Y0 > a.Y1 || a.X0 < 0 || a.Y0 < 0 || a.X1 > v.X1 - v.X0 ||
      a.Y1 > v.Y1 - v.Y0)
    return false;
  clipboard.Width = a.X1 - a.X0 + 1;
  clipboard.Height = a.Y1 - a.Y0 + 1;
  clipboard.Pixels.resize(static_cast<std::size_t>(clipboard.Width) * clipboard.Height);
  for (int y = 0; y < clipboard.Height; ++y)
    for (int x = 0; x < clipboard.Width; ++x)
      clipboard.Pixels[y * clipboard.Width + x] =
          static_cast<std::uint8_t>(canvas.PixelAt(a.X0 + x, a.Y0 + y));
  return true;
}

bool PasteClipboard(TBgiCanvas& canvas, const TClipboard& clipboard, TPoint at, int mode) {
  if (clipboard.Empty() || mode < 0 || mode > 4) return false;
  const TRect& v = canvas.Viewport();
  if (at.X < 0 || at.Y < 0 || at.X + clipboard.Width - 1 > v.X1 - v.X0) return false;
  for (int y = 0; y < clipboard.Height; ++y) {
    for (int x = 0; x < clipboard.Width; ++x) {
      const int old = canvas.PixelAt(at.X + x, at.Y + y);
      // Only the left, top and right edges are checked above, so rows may run past the bottom; a
      // pixel read as negative is skipped.
      if (old < 0) continue;
      const int src = clipboard.Pixels[y * clipboard.Width + x];
      int value = src;
      // With old 12 and source 10, XOR gives 6, OR 14 and AND 8. NOT ignores the old pixel and
      // gives 5, the mask keeping it to four bits.
      switch (mode) {
        case 1: value = old ^ src; break;
        case 2: value = old | src; break;
        case 3: value = old & src; break;
        case 4: value = ~src & 15; break;
        default: break;
      }
      canvas.Plot(at.X + x, at.Y + y, value);
    }
  }
  return true;
}

bool DrawButton(TBgiCanvas& canvas, TButtonStyle& s, const TTextStyle& font, TClipboard& clipboard,
                const TButtonRequest& request, TRect& area) {
  const TRect& c = request.Corners;
  TRect face;
  const bool icon = (s.Flags & TButtonStyle::Icon) && request.Icon != nullptr;
  // An icon button whose icon is not at hand is left out whole.
  if ((s.Flags & TButtonStyle::Icon) && !icon && !(s.Flags & TButtonStyle::Clipboard)) return false;
  // The clipboard takes precedence over an icon. Either image sets the face size itself, and only
  // the upper-left corner of the request is used.
  if (s.Flags & TButtonStyle::Clipboard) {
    if (clipboard.Empty()) return false;
    face = {c.X0, c.Y0, c.X0 + clipboard.Width - 1, c.Y0 + clipboard.Height - 1};
  } else if (icon) {
    face = {c.X0, c.Y0, c.X0 + request.Icon->Width - 1, c.Y0 + request.Icon->Height - 1};
  } else if (s.Width > 0 && s.Height > 0) {
    face = {c.X0, c.Y0, c.X0 + s.Width - 1, c.Y0 + s.Height - 1};
  } else {
    // The lower-right corner of a button sized by its command lies just
    // outside it.
    face = {std::min(c.X0, c.X1), std::min(c.Y0, c.Y1), std::max(c.X0, c.X1) - 1,
            std::max(c.Y0, c.Y1) - 1};
  }
  // The base image: the clipboard, the icon, or a plain face.
  if (s.Flags & TButtonStyle::Clipboard)
    PasteClipboard(canvas, clipboard, {face.X0, face.Y0}, 0);
  else if (icon)
    PasteClipboard(canvas, *request.Icon, {face.X0, face.Y0}, 0);
  else if (s.Flags & TButtonStyle::Plain)
    SolidBar(canvas, face.X0, face.Y0, face.X1, face.Y1, s.Surface);

  // Inversion, recess, stamp and the returned area all go by this rectangle, so it must grow with
  // the bevel before they run.
  TRect image = face;
  if (s.Flags & TButtonStyle::Bevel) {
    DrawBevel(canvas, s, face);
    image = Grow(face, std::max(s.BevelWidth, 0));
  }
  if (s.Flags & TButtonStyle::Chisel) DrawChisel(canvas, s, face);
  if (s.Flags & TButtonStyle::Sunken) DrawSunken(canvas, s, face);
  // Done before the recess and the label, so neither is inverted.
  if (request.Selected) InvertArea(canvas, image);
  if (s.Flags & TButtonStyle::Recessed) DrawRecess(canvas, s, image);

  if (s.Flags & TButtonStyle::AutoStamp) {
    // Stamped before the label is drawn, so later buttons get the picture without this text.
    CopyToClipboard(canvas, image, clipboard);
    // These effects are now part of the stamped picture and would be drawn twice on later buttons.
    // The recess lies outside the picture, so its flag stays.
    s.Flags &= ~(TButtonStyle::Icon | TButtonStyle::Plain | TButtonStyle::Chisel |
                 TButtonStyle::Bevel | TButtonStyle::AutoStamp | TButtonStyle::Sunken);
    s.Flags |= TButtonStyle::Clipboard;
  }
  const TRect outer = (s.Flags & TButtonStyle::Recessed) ? Grow(image, 2) : image;
  DrawLabel(canvas, s, font, face, outer, request);
  area = image;
  return true;
}

}  // namespace rip
