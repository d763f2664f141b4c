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
  const TFontMetric m = StrokeFontMetric(style.font, style.size);
  return (m.base - m.top) / GlyphCapHeight;
}

int StrokeAdvance(const TStrokeGlyph* glyph, double scale) {
  if (glyph == nullptr) return 0;
  return static_cast<int>(std::lround((glyph->right - glyph->left) * scale));
}

// A point `along` the text and `across` it (down for horizontal text,
// rightwards for vertical text), from the start of its baseline side.
TPoint Place(const TTextStyle& style, TPoint origin, int along, int across) {
  if (style.direction == 1) return {origin.x + across, origin.y - along};
  return {origin.x + along, origin.y + across};
}

// Where `along` and `across` start. Vertical text reads upwards and ends
// at the given position, its first character lowest; bitmap glyphs stand
// left of it, stroke glyphs right of it.
TPoint Origin(const TTextStyle& style, TPoint at, std::string_view text) {
  if (style.direction != 1) return at;
  if (style.font == 0) return {at.x - 8 * style.size, at.y + TextWidth(style, text) - 1};
  return {at.x, at.y + TextWidth(style, text)};
}

// A bitmap glyph is drawn only where the whole of it fits in the viewport.
bool GlyphFits(const TBgiCanvas& canvas, const TTextStyle& style, TPoint origin, int pen) {
  const int size = 8 * style.size;
  const TPoint a = Place(style, origin, pen, 0);
  const TPoint b = Place(style, origin, pen + size - 1, size - 1);
  const TRect& v = canvas.Viewport();
  return std::min(a.x, b.x) >= 0 && std::min(a.y, b.y) >= 0 && std::max(a.x, b.x) <= v.x1 - v.x0 &&
         std::max(a.y, b.y) <= v.y1 - v.y0;
}

int DrawBitmapGlyph(TBgiCanvas& canvas, const TTextStyle& style, TPoint at, int pen,
                    unsigned char c, int colour, TWriteMode mode) {
  const int n = style.size;
  if (!GlyphFits(canvas, style, at, pen)) return 8 * n;
  const TCellFont& glyphs = CellFont(style.fonts, 0);
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      if (!glyphs.On(c, row, col)) continue;
      for (int dy = 0; dy < n; ++dy)
        for (int dx = 0; dx < n; ++dx) {
          const TPoint p = Place(style, at, pen + col * n + dx, row * n + dy);
          canvas.Plot(p.x, p.y, colour, mode);
        }
    }
  }
  return 8 * n;
}

// The terminal's stroke font for the style, if it was given.
const TChrFont* ChrFontOf(const TTextStyle& style) {
  return style.fonts != nullptr ? style.fonts->Stroke(style.font) : nullptr;
}

const TChrGlyph* ChrGlyphOf(const TChrFont& font, unsigned char c) {
  const TChrGlyph* glyph = font.Glyph(c);
  return glyph != nullptr ? glyph : font.Glyph(' ');
}

// Pixels from the text's position down to the baseline: the font's whole
// height, capitals to descenders, scaled.
int ChrBaseline(const TChrFont& font, int size) {
  return ChrScaled(font.capital - font.descender, size);
}

int DrawChrGlyph(TBgiCanvas& canvas, const TChrFont& font, const TTextStyle& style, TPoint at,
                 int pen, unsigned char c, int colour, TWriteMode mode) {
  const TChrGlyph* glyph = ChrGlyphOf(font, c);
  if (glyph == nullptr) return 0;
  const int base = ChrBaseline(font, style.size);
  TOutline outline;
  outline.colour = colour;
  outline.mode = mode;
  TPoint pen0 = Place(style, at, pen, base);
  for (const TChrStroke& s : glyph->strokes) {
    const TPoint p =
        Place(style, at, pen + ChrScaled(s.x, style.size), base - ChrScaled(s.y, style.size));
    if (s.draw) canvas.Line(pen0, p, outline);
    pen0 = p;
  }
  return ChrScaled(glyph->width, style.size);
}

int DrawStrokeGlyph(TBgiCanvas& canvas, const TTextStyle& style, TPoint at, int pen,
                    unsigned char c, int colour, TWriteMode mode) {
  if (const TChrFont* font = ChrFontOf(style))
    return DrawChrGlyph(canvas, *font, style, at, pen, c, colour, mode);
  const TStrokeGlyph* glyph = StrokeFont(style.font).Glyph(c);
  if (glyph == nullptr) glyph = StrokeFont(style.font).Glyph(' ');
  if (glyph == nullptr) return 0;
  const double scale = StrokeScale(style);
  const int base = StrokeFontMetric(style.font, style.size).base;
  TOutline outline;
  outline.colour = colour;
  outline.mode = mode;
  for (const auto& stroke : glyph->strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const int along = pen + static_cast<int>(std::lround((stroke[i].x - glyph->left) * scale));
      const int across =
          base + static_cast<int>(std::lround((stroke[i].y - GlyphBaseline) * scale));
      const TPoint p = Place(style, at, along, across);
      if (stroke.size() == 1) canvas.Plot(p.x, p.y, colour, mode);
      if (i == 0) continue;
      const TStrokePoint& prev = stroke[i - 1];
      const int prevAlong = pen + static_cast<int>(std::lround((prev.x - glyph->left) * scale));
      const int prevAcross = base + static_cast<int>(std::lround((prev.y - GlyphBaseline) * scale));
      canvas.Line(Place(style, at, prevAlong, prevAcross), p, outline);
    }
  }
  return StrokeAdvance(glyph, scale);
}

}  // namespace

bool IsTerminalFont(const TTextStyle& style) { return style.font != 0 && ChrFontOf(style); }

TTextMetric MetricOf(const TTextStyle& style) {
  if (style.font == 0) return {0, 7 * style.size - 1, 8 * style.size - 1};
  if (const TChrFont* font = ChrFontOf(style)) {
    const int base = ChrBaseline(*font, style.size);
    return {base - ChrScaled(font->capital, style.size), base,
            base - ChrScaled(font->descender, style.size)};
  }
  const TFontMetric m = StrokeFontMetric(style.font, style.size);
  // Hershey descenders reach 7 units below the baseline.
  const int drop = m.base + static_cast<int>(std::lround(7 * StrokeScale(style)));
  return {m.top, m.base, drop};
}

int TextWidth(const TTextStyle& style, std::string_view text) {
  if (style.font == 0) return static_cast<int>(text.size()) * 8 * style.size;
  if (const TChrFont* chr = ChrFontOf(style)) {
    // Measured as Borland's graphics measures it: the whole in font units,
    // scaled once (the pen still moves by each scaled glyph).
    int units = 0;
    for (unsigned char c : text)
      if (const TChrGlyph* glyph = ChrGlyphOf(*chr, c)) units += glyph->width;
    return ChrScaled(units, style.size);
  }
  const TStrokeFont& font = StrokeFont(style.font);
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
    pen += style.font == 0 ? DrawBitmapGlyph(canvas, style, origin, pen, c, colour, mode)
                           : DrawStrokeGlyph(canvas, style, origin, pen, c, colour, mode);
  }
  // After vertical text too, the position moves right by the text's length.
  return {at.x + pen, at.y};
}

}  // namespace rip
