#include "rip_button.h"

#include <algorithm>

#include "stroke_font.h"

namespace rip {
namespace {

struct TInset {
  int height, x, y;
};

// How far the chisel groove lies inside buttons up to a height.
constexpr TInset ChiselInsets[] = {{11, 1, 1},   {24, 3, 2},   {39, 4, 3},
                                   {74, 6, 5},   {149, 7, 5},  {199, 8, 6},
                                   {249, 10, 7}, {299, 11, 8}, {1 << 30, 13, 9}};

TInset ChiselInset(int height) {
  for (const TInset& inset : ChiselInsets)
    if (height <= inset.height) return inset;
  return ChiselInsets[std::size(ChiselInsets) - 1];
}

void SolidBar(TBgiCanvas& canvas, int x0, int y0, int x1, int y1, int colour) {
  if (x0 > x1 || y0 > y1) return;
  TFillStyle fill;
  fill.colour = colour;
  canvas.Bar({x0, y0}, {x1, y1}, fill);
}

// A one-pixel frame, its upper-left sides in `upper` and its lower-right
// sides in `lower`.
void Frame(TBgiCanvas& canvas, TRect r, int upper, int lower) {
  SolidBar(canvas, r.x0, r.y0, r.x1, r.y0, upper);
  SolidBar(canvas, r.x0, r.y0, r.x0, r.y1, upper);
  SolidBar(canvas, r.x0, r.y1, r.x1, r.y1, lower);
  SolidBar(canvas, r.x1, r.y0, r.x1, r.y1, lower);
}

TRect Grow(TRect r, int by) { return {r.x0 - by, r.y0 - by, r.x1 + by, r.y1 + by}; }

// The square where light meets shadow, its upper-left corner at (x, y):
// light above the diagonal, shadow below it, the diagonal in the corner
// colour.
void BevelCorner(TBgiCanvas& canvas, const TButtonStyle& s, int x, int y) {
  const int b = s.bevel;
  for (int j = 0; j < b; ++j)
    for (int i = 0; i < b; ++i) {
      const int colour = i + j == b - 1 ? s.cornerColour : (i + j < b - 1 ? s.bright : s.dark);
      canvas.Plot(x + i, y + j, colour);
    }
}

void DrawBevel(TBgiCanvas& canvas, const TButtonStyle& s, TRect face) {
  const int b = s.bevel;
  if (b <= 0) return;
  SolidBar(canvas, face.x0 - b, face.y0 - b, face.x1, face.y0 - 1, s.bright);
  SolidBar(canvas, face.x0 - b, face.y0, face.x0 - 1, face.y1, s.bright);
  SolidBar(canvas, face.x0, face.y1 + 1, face.x1 + b, face.y1 + b, s.dark);
  SolidBar(canvas, face.x1 + 1, face.y0, face.x1 + b, face.y1, s.dark);
  BevelCorner(canvas, s, face.x1 + 1, face.y0 - b);
  BevelCorner(canvas, s, face.x0 - b, face.y1 + 1);
}

void DrawChisel(TBgiCanvas& canvas, const TButtonStyle& s, TRect face) {
  const TInset inset = ChiselInset(face.y1 - face.y0 + 1);
  const TRect groove{face.x0 + inset.x, face.y0 + inset.y, face.x1 - inset.x - 1,
                     face.y1 - inset.y - 1};
  if (groove.x0 >= groove.x1 || groove.y0 >= groove.y1) return;
  TOutline light{s.bright, {}, TWriteMode::Copy};
  TOutline shadow{s.dark, {}, TWriteMode::Copy};
  canvas.Rectangle({groove.x0 + 1, groove.y0 + 1}, {groove.x1 + 1, groove.y1 + 1}, light);
  canvas.Rectangle({groove.x0, groove.y0}, {groove.x1, groove.y1}, shadow);
}

// The face's own edge, its corners left out: shadow above and to the left,
// light below and to the right.
void DrawSunken(TBgiCanvas& canvas, const TButtonStyle& s, TRect f) {
  SolidBar(canvas, f.x0 + 1, f.y0, f.x1 - 1, f.y0, s.dark);
  SolidBar(canvas, f.x0, f.y0 + 1, f.x0, f.y1 - 1, s.dark);
  SolidBar(canvas, f.x0 + 1, f.y1, f.x1 - 1, f.y1, s.bright);
  SolidBar(canvas, f.x1, f.y0 + 1, f.x1, f.y1 - 1, s.bright);
}

void DrawRecess(TBgiCanvas& canvas, const TButtonStyle& s, TRect image) {
  const TRect outline = Grow(image, 1);
  TOutline black{0, {}, TWriteMode::Copy};
  canvas.Rectangle({outline.x0, outline.y0}, {outline.x1, outline.y1}, black);
  const TRect rim = Grow(image, 2);
  Frame(canvas, rim, s.dark, s.bright);
  canvas.Plot(rim.x1, rim.y0, s.cornerColour);
  canvas.Plot(rim.x0, rim.y1, s.cornerColour);
}

void InvertArea(TBgiCanvas& canvas, TRect r) {
  for (int y = r.y0; y <= r.y1; ++y)
    for (int x = r.x0; x <= r.x1; ++x) canvas.Plot(x, y, 15, TWriteMode::Xor);
}

// Where the label's upper-left corner goes.
// The top of a label centred in the face (`beside` for one left or right
// of the button): the distances RIPterm keeps.
int CentredLabelY(const TButtonStyle& s, const TTextStyle& font, TRect face, bool beside) {
  const TTextMetric m = MetricOf(font);
  const int faceHeight = face.y1 - face.y0 + 1;
  if (font.font == 0 && beside) return face.y0 + (faceHeight - 6 * font.size) / 2;
  if (IsTerminalFont(font) && !beside) return face.y0 + (faceHeight - m.base) / 2 - m.top;
  const int lower = (s.flags & TButtonStyle::AdjustCentring) ? m.drop : m.base;
  return face.y0 + (faceHeight - (lower - m.top + 1)) / 2 - m.top;
}

TPoint LabelPosition(const TButtonStyle& s, const TTextStyle& font, TRect face, TRect outer,
                     int width) {
  int x = face.x0 + (face.x1 - face.x0 + 1 - width) / 2;
  const int indent = (s.flags & TButtonStyle::Chisel) ? 20 : 10;
  if (s.flags2 & TButtonStyle::LeftJustify) x = face.x0 + indent;
  if (s.flags2 & TButtonStyle::RightJustify) x = face.x1 + 1 - indent - width;
  // Above and below, RIPterm goes by the published font metrics.
  const int base = MetricOf(font).base;
  const int top = font.font == 0 ? 0 : StrokeFontMetric(font.font, font.size).top;
  switch (s.orientation) {
    case TButtonStyle::Above: return {x, outer.y0 - 7 - base};
    case TButtonStyle::Left: return {outer.x0 - 8 - width, CentredLabelY(s, font, face, true)};
    case TButtonStyle::Right: return {outer.x1 + 8, CentredLabelY(s, font, face, true)};
    case TButtonStyle::Below: return {x, outer.y1 + 2 - top};
    default: return {x, CentredLabelY(s, font, face, false)};
  }
}

void DrawLabel(TBgiCanvas& canvas, const TButtonStyle& s, const TTextStyle& font, TRect face,
               TRect outer, const TButtonRequest& request) {
  if (request.label.empty()) return;
  const int width = TextWidth(font, request.label);
  const TPoint at = LabelPosition(s, font, face, outer, width);
  if (s.flags & TButtonStyle::DropShadow)
    DrawText(canvas, font, {at.x + 1, at.y + 1}, request.label, s.shadowColour, TWriteMode::Copy);
  DrawText(canvas, font, at, request.label, s.labelColour, TWriteMode::Copy);

  const bool underline = s.flags & TButtonStyle::UnderlineHotKey;
  const bool highlight = s.flags2 & TButtonStyle::HighlightHotKey;
  if ((!underline && !highlight) || request.hotKey <= 0 || request.hotKey > 255) return;
  const std::size_t found = request.label.find(static_cast<char>(request.hotKey));
  if (found == std::string::npos) return;
  const std::string_view before = std::string_view(request.label).substr(0, found);
  const std::string_view key = std::string_view(request.label).substr(found, 1);
  const TPoint keyAt{at.x + TextWidth(font, before), at.y};
  if (highlight) DrawText(canvas, font, keyAt, key, s.hotKeyColour, TWriteMode::Copy);
  if (underline) {
    const TTextMetric m = MetricOf(font);
    const int y = keyAt.y + m.base + 1;
    SolidBar(canvas, keyAt.x, y, keyAt.x + TextWidth(font, key) - 1, y, s.hotKeyColour);
  }
}

}  // namespace

bool ButtonStyleFrom(const std::vector<int>& n, TButtonStyle& style) {
  if (n.size() < 15) return false;
  for (int i : {5, 6, 7, 8, 9, 12, 13})
    if (n[i] > 15) return false;
  style.width = n[0];
  style.height = n[1];
  style.orientation = n[2] <= 4 ? n[2] : TButtonStyle::Centre;
  style.flags = n[3];
  style.bevel = std::min(n[4], 100);
  style.labelColour = n[5];
  style.shadowColour = n[6];
  style.bright = n[7];
  style.dark = n[8];
  style.surface = n[9];
  style.group = n[10];
  style.flags2 = n[11];
  style.hotKeyColour = n[12];
  style.cornerColour = n[13];
  return true;
}

TButtonText SplitButtonText(std::string_view text) {
  TButtonText out;
  std::string* parts[3] = {&out.icon, &out.label, &out.hostCommand};
  for (int i = 0; i < 3; ++i) {
    const std::size_t split = i < 2 ? text.find("<>") : std::string_view::npos;
    *parts[i] = std::string(text.substr(0, split));
    if (split == std::string_view::npos) break;
    text.remove_prefix(split + 2);
  }
  return out;
}

bool CopyToClipboard(const TBgiCanvas& canvas, TRect a, TClipboard& clipboard) {
  const TRect& v = canvas.Viewport();
  if (a.x0 > a.x1 || a.y0 > a.y1 || a.x0 < 0 || a.y0 < 0 || a.x1 > v.x1 - v.x0 ||
      a.y1 > v.y1 - v.y0)
    return false;
  clipboard.width = a.x1 - a.x0 + 1;
  clipboard.height = a.y1 - a.y0 + 1;
  clipboard.pixels.resize(static_cast<std::size_t>(clipboard.width) * clipboard.height);
  for (int y = 0; y < clipboard.height; ++y)
    for (int x = 0; x < clipboard.width; ++x)
      clipboard.pixels[y * clipboard.width + x] =
          static_cast<std::uint8_t>(canvas.PixelAt(a.x0 + x, a.y0 + y));
  return true;
}

bool PasteClipboard(TBgiCanvas& canvas, const TClipboard& clipboard, TPoint at, int mode) {
  if (clipboard.Empty() || mode < 0 || mode > 4) return false;
  const TRect& v = canvas.Viewport();
  if (at.x < 0 || at.y < 0 || at.x + clipboard.width - 1 > v.x1 - v.x0) return false;
  for (int y = 0; y < clipboard.height; ++y) {
    for (int x = 0; x < clipboard.width; ++x) {
      const int old = canvas.PixelAt(at.x + x, at.y + y);
      if (old < 0) continue;
      const int src = clipboard.pixels[y * clipboard.width + x];
      int value = src;
      switch (mode) {
        case 1: value = old ^ src; break;
        case 2: value = old | src; break;
        case 3: value = old & src; break;
        case 4: value = ~src & 15; break;
        default: break;
      }
      canvas.Plot(at.x + x, at.y + y, value);
    }
  }
  return true;
}

bool DrawButton(TBgiCanvas& canvas, TButtonStyle& s, const TTextStyle& font, TClipboard& clipboard,
                const TButtonRequest& request, TRect& area) {
  const TRect& c = request.corners;
  TRect face;
  const bool icon = (s.flags & TButtonStyle::Icon) && request.icon != nullptr;
  // An icon button whose icon is not at hand is left out whole.
  if ((s.flags & TButtonStyle::Icon) && !icon && !(s.flags & TButtonStyle::Clipboard)) return false;
  if (s.flags & TButtonStyle::Clipboard) {
    if (clipboard.Empty()) return false;
    face = {c.x0, c.y0, c.x0 + clipboard.width - 1, c.y0 + clipboard.height - 1};
  } else if (icon) {
    face = {c.x0, c.y0, c.x0 + request.icon->width - 1, c.y0 + request.icon->height - 1};
  } else if (s.width > 0 && s.height > 0) {
    face = {c.x0, c.y0, c.x0 + s.width - 1, c.y0 + s.height - 1};
  } else {
    // The lower-right corner of a button sized by its command lies just
    // outside it.
    face = {std::min(c.x0, c.x1), std::min(c.y0, c.y1), std::max(c.x0, c.x1) - 1,
            std::max(c.y0, c.y1) - 1};
  }
  // The base image: the clipboard, the icon, or a plain face.
  if (s.flags & TButtonStyle::Clipboard)
    PasteClipboard(canvas, clipboard, {face.x0, face.y0}, 0);
  else if (icon)
    PasteClipboard(canvas, *request.icon, {face.x0, face.y0}, 0);
  else if (s.flags & TButtonStyle::Plain)
    SolidBar(canvas, face.x0, face.y0, face.x1, face.y1, s.surface);

  TRect image = face;
  if (s.flags & TButtonStyle::Bevel) {
    DrawBevel(canvas, s, face);
    image = Grow(face, std::max(s.bevel, 0));
  }
  if (s.flags & TButtonStyle::Chisel) DrawChisel(canvas, s, face);
  if (s.flags & TButtonStyle::Sunken) DrawSunken(canvas, s, face);
  if (request.selected) InvertArea(canvas, image);
  if (s.flags & TButtonStyle::Recessed) DrawRecess(canvas, s, image);

  if (s.flags & TButtonStyle::AutoStamp) {
    CopyToClipboard(canvas, image, clipboard);
    s.flags &= ~(TButtonStyle::Icon | TButtonStyle::Plain | TButtonStyle::Chisel |
                 TButtonStyle::Bevel | TButtonStyle::AutoStamp | TButtonStyle::Sunken);
    s.flags |= TButtonStyle::Clipboard;
  }
  const TRect outer = (s.flags & TButtonStyle::Recessed) ? Grow(image, 2) : image;
  DrawLabel(canvas, s, font, face, outer, request);
  area = image;
  return true;
}

}  // namespace rip
