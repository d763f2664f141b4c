#include "graphics_text.h"

#include <algorithm>
#include <cmath>

#include "stroke_font.h"

namespace rip {
namespace {

// Hershey capitals run from -12 to the baseline at 9.
constexpr int GlyphBaseline = 9;
constexpr double GlyphCapHeight = 21.0;

double StrokeScale(const TTextStyle& style) {
  const TFontMetric m = StrokeFontMetric(style.Font, style.Size);
  return (m.Base - m.Top) / GlyphCapHeight;
}

int StrokeAdvance(const TStrokeGlyph* glyph, double scale) {
  if (glyph == nullptr) return 0;
  return static_cast<int>(std::lround((glyph->Right - glyph->Left) * scale));
}

// A point `along` the text and `across` it (down for horizontal text,
// rightwards for vertical text), from the start of its baseline side.
TPoint Place(const TTextStyle& style, TPoint origin, int along, int across) {
  if (style.Direction == 1) return {origin.X + across, origin.Y - along};
  return {origin.X + along, origin.Y + across};
}

// Where `along` and `across` start. Vertical text reads upwards and ends
// at the given position, its first character lowest; bitmap glyphs stand
// left of it, stroke glyphs right of it.
TPoint Origin(const TTextStyle& style, TPoint at, std::string_view text) {
  if (style.Direction != 1) return at;
  if (style.Font == 0) return {at.X - 8 * style.Size, at.Y + TextWidth(style, text) - 1};
  return {at.X, at.Y + TextWidth(style, text)};
}

// A bitmap glyph is drawn only where the whole of it fits in the viewport.
bool GlyphFits(const TBgiCanvas& canvas, const TTextStyle& style, TPoint origin, int pen) {
  const int size = 8 * style.Size;
  const TPoint a = Place(style, origin, pen, 0);
  const TPoint b = Place(style, origin, pen + size - 1, size - 1);
  const TRect& v = canvas.Viewport();
  return std::min(a.X, b.X) >= 0 && std::min(a.Y, b.Y) >= 0 && std::max(a.X, b.X) <= v.X1 - v.X0 &&
         std::max(a.Y, b.Y) <= v.Y1 - v.Y0;
}

int DrawBitmapGlyph(TBgiCanvas& canvas, const TTextStyle& style, TPoint at, int pen,
                    unsigned char c, int colour, TWriteMode mode) {
  const int n = style.Size;
  if (!GlyphFits(canvas, style, at, pen)) return 8 * n;
  const TCellFont& glyphs = CellFont(style.Fonts, 0);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      if (!glyphs.On(c, row, col)) continue;
      for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx) {
          const TPoint p = Place(style, at, pen + col * n + dx, row * n + dy);
          canvas.Plot(p.X, p.Y, colour, mode);
        }
    }
  }
  return 8 * n;
}

// The terminal's stroke font for the style, if it was given.
const TChrFont* ChrFontOf(const TTextStyle& style) {
  return style.Fonts != nullptr ? style.Fonts->Stroke(style.Font) : nullptr;
}

const TChrGlyph* ChrGlyphOf(const TChrFont& font, unsigned char c) {
  const TChrGlyph* glyph = font.Glyph(c);
  return glyph != nullptr ? glyph : font.Glyph(' ');
}

// Pixels from the text's position down to the baseline: the font's whole
// height, capitals to descenders, scaled.
int ChrBaseline(const TChrFont& font, int size) {
  return ChrScaled(font.Capital - font.Descender, size);
}

int DrawChrGlyph(TBgiCanvas& canvas, const TChrFont& font, const TTextStyle& style, TPoint at,
                 int pen, unsigned char c, int colour, TWriteMode mode) {
  const TChrGlyph* glyph = ChrGlyphOf(font, c);
  if (glyph == nullptr) return 0;
  const int base = ChrBaseline(font, style.Size);
  TOutline outline;
  outline.Colour = colour;
  outline.Mode = mode;
  TPoint pen0 = Place(style, at, pen, base);
  for (const TChrStroke& s : glyph->Strokes) {
    const TPoint p =
        Place(style, at, pen + ChrScaled(s.X, style.Size), base - ChrScaled(s.Y, style.Size));
    if (s.Draw) canvas.Line(pen0, p, outline);
    pen0 = p;
  }
  return ChrScaled(glyph->Width, style.Size);
}

int DrawStrokeGlyph(TBgiCanvas& canvas, const TTextStyle& style, TPoint at, int pen,
                    unsigned char c, int colour, TWriteMode mode) {
  if (const TChrFont* font = ChrFontOf(style))
    return DrawChrGlyph(canvas, *font, style, at, pen, c, colour, mode);
  const TStrokeGlyph* glyph = StrokeFont(style.Font).Glyph(c);
  if (glyph == nullptr) glyph = StrokeFont(style.Font).Glyph(' ');
  if (glyph == nullptr) return 0;
  const double scale = StrokeScale(style);
  const int base = StrokeFontMetric(style.Font, style.Size).Base;
  TOutline outline;
  outline.Colour = colour;
  outline.Mode = mode;
  for (const auto& stroke : glyph->Strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const int along = pen + static_cast<int>(std::lround((stroke[i].X - glyph->Left) * scale));
      const int across =
          base + static_cast<int>(std::lround((stroke[i].Y - GlyphBaseline) * scale));
      const TPoint p = Place(style, at, along, across);
      if (stroke.size() == 1) canvas.Plot(p.X, p.Y, colour, mode);
      if (i == 0) continue;
      const TStrokePoint& prev = stroke[i - 1];
      const int prevAlong = pen + static_cast<int>(std::lround((prev.X - glyph->Left) * scale));
      const int prevAcross = base + static_cast<int>(std::lround((prev.Y - GlyphBaseline) * scale));
      canvas.Line(Place(style, at, prevAlong, prevAcross), p, outline);
    }
  }
  return StrokeAdvance(glyph, scale);
}

}  // namespace

bool IsTerminalFont(const TTextStyle& style) { return style.Font != 0 && ChrFontOf(style); }

TTextMetric MetricOf(const TTextStyle& style) {
  if (style.Font == 0) return {0, 7 * style.Size - 1, 8 * style.Size - 1};
  if (const TChrFont* font = ChrFontOf(style)) {
    const int base = ChrBaseline(*font, style.Size);
    return {base - ChrScaled(font->Capital, style.Size), base,
            base - ChrScaled(font->Descender, style.Size)};
  }
  const TFontMetric m = StrokeFontMetric(style.Font, style.Size);
  // Hershey descenders reach 7 units below the baseline.
  const int drop = m.Base + static_cast<int>(std::lround(7 * StrokeScale(style)));
  return {m.Top, m.Base, drop};
}

int TextWidth(const TTextStyle& style, std::string_view text) {
  if (style.Font == 0) return static_cast<int>(text.size()) * 8 * style.Size;
  if (const TChrFont* chr = ChrFontOf(style)) {
    // Measured as Borland's graphics measures it: the whole in font units,
    // scaled once (the pen still moves by each scaled glyph).
    int units = 0;
    for (unsigned char c : text)
      if (const TChrGlyph* glyph = ChrGlyphOf(*chr, c)) units += glyph->Width;
    return ChrScaled(units, style.Size);
  }
  const TStrokeFont& font = StrokeFont(style.Font);
  const double scale = StrokeScale(style);
  int width = 0;
  for (unsigned char c : text) {
    const TStrokeGlyph* glyph = font.Glyph(c);
    width += StrokeAdvance(glyph != nullptr ? glyph : font.Glyph(' '), scale);
  }
  return width;
}

TPoint DrawText(TBgiCanvas& canvas, const TTextStyle& style, TPoint at, std::string_view text,
                int colour, TWriteMode mode) {
  const TPoint origin = Origin(style, at, text);
  int pen = 0;
  for (unsigned char c : text) {
    // Nothing of a text that has left every screen is visible.
    if (pen > 4 * ScreenWidth) break;
    pen += style.Font == 0 ? DrawBitmapGlyph(canvas, style, origin, pen, c, colour, mode)
                           : DrawStrokeGlyph(canvas, style, origin, pen, c, colour, mode);
  }
  // After vertical text too, the position moves right by the text's length.
  return {at.X + pen, at.Y};
}

}  // namespace rip
