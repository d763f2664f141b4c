#pragma once
// The scalable fonts 1 to 10 of RIP text, drawn with Dr. A. V. Hershey's
// stroke glyphs (Debian's hershey-fonts-data), placed and scaled by the
// font metrics RIP terminals use.
#include <vector>

namespace rip {

extern const char HersheyRowmant[];
extern const char HersheyRowmans[];
extern const char HersheyFuturam[];
extern const char HersheyGothiceng[];
extern const char HersheyScripts[];
extern const char HersheyFutural[];
extern const char HersheyScriptc[];
extern const char HersheyRowmand[];
extern const char HersheyTimesrb[];

struct TStrokePoint {
  int X, Y;  // glyph units: x from the glyph's centre, y down, baseline at 9
};

struct TStrokeGlyph {
  int Left = 0, Right = 0;                         // extent in glyph units
  std::vector<std::vector<TStrokePoint>> Strokes;  // each a polyline
};

class TStrokeFont {
 public:
  // Reads glyphs in the Hershey text form, characters 32 to 127 in order.
  explicit TStrokeFont(const char* jhf);
  // The glyph of a character; null for one the font lacks.
  const TStrokeGlyph* Glyph(unsigned char c) const;

 private:
  std::vector<TStrokeGlyph> Glyphs;
};

// Pixels from the top of the text to the top of capitals and to the
// baseline, for font 1..10 at size 1..10.
struct TFontMetric {
  int Top, Base;
};
TFontMetric StrokeFontMetric(int font, int size);

// The font 1..10, read once.
const TStrokeFont& StrokeFont(int font);

}  // namespace rip
