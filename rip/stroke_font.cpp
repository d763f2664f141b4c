#include "stroke_font.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace rip {
namespace {

// Hershey coordinates are letters, 'R' being 0.
int Coordinate(char c) { return c - 'R'; }

// Reads a decimal field of `width` bytes at `text`.
int Field(const char* text, std::size_t width) {
  int value = 0;
  for (std::size_t i = 0; i < width; ++i)
    if (text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i] - '0');
  return value;
}

// Top and baseline of fonts 1..10 at sizes 1..10, in pixels below the
// text position (RIP's published font metric tables; the small font's
// size 7 baseline, printed there as 13, is put between its neighbours).
constexpr std::array<std::array<TFontMetric, 10>, 10> Metrics = {{
    {{{6, 18},
      {6, 20},
      {8, 23},
      {10, 31},
      {13, 41},
      {16, 51},
      {20, 62},
      {25, 77},
      {30, 93},
      {40, 124}}},
    {{{2, 5}, {2, 6}, {2, 6}, {3, 9}, {4, 12}, {5, 15}, {6, 18}, {7, 22}, {9, 27}, {12, 36}}},
    {{{7, 19},
      {7, 21},
      {9, 24},
      {11, 32},
      {14, 42},
      {18, 53},
      {22, 64},
      {28, 80},
      {33, 96},
      {74, 158}}},
    {{{7, 19},
      {7, 21},
      {9, 24},
      {11, 32},
      {14, 42},
      {18, 53},
      {22, 64},
      {28, 80},
      {33, 96},
      {44, 128}}},
    {{{10, 22},
      {10, 24},
      {12, 27},
      {16, 37},
      {21, 49},
      {26, 61},
      {32, 74},
      {40, 92},
      {48, 111},
      {63, 147}}},
    {{{9, 21},
      {9, 23},
      {11, 26},
      {14, 35},
      {18, 46},
      {23, 58},
      {28, 70},
      {35, 87},
      {42, 105},
      {56, 140}}},
    {{{5, 17},
      {5, 19},
      {7, 22},
      {9, 30},
      {12, 40},
      {15, 50},
      {19, 61},
      {24, 77},
      {29, 92},
      {39, 123}}},
    {{{8, 20},
      {8, 22},
      {10, 25},
      {13, 34},
      {17, 45},
      {22, 57},
      {27, 69},
      {34, 86},
      {41, 104},
      {54, 139}}},
    {{{7, 32},
      {7, 35},
      {9, 40},
      {12, 54},
      {16, 72},
      {20, 96},
      {25, 109},
      {31, 136},
      {38, 164},
      {51, 219}}},
    {{{11, 35},
      {13, 39},
      {14, 44},
      {19, 59},
      {27, 79},
      {33, 99},
      {39, 119},
      {49, 149},
      {59, 179},
      {79, 239}}},
}};

}  // namespace

TStrokeFont::TStrokeFont(const char* jhf) {
  const char* at = jhf;
  const char* end = jhf + std::strlen(jhf);
  while (end - at >= 10) {
    // A glyph: 5-digit number, 3-digit count of coordinate pairs (the
    // extent pair included), then the pairs; " R" lifts the pen. A long
    // glyph may run over several lines.
    const int pairs = Field(at + 5, 3);
    at += 8;
    std::string data;
    while (at < end && static_cast<int>(data.size()) < pairs * 2) {
      if (*at != '\n' && *at != '\r') data += *at;
      ++at;
    }
    while (at < end && (*at == '\n' || *at == '\r')) ++at;
    if (data.size() < 2) break;
    TStrokeGlyph glyph;
    glyph.Left = Coordinate(data[0]);
    glyph.Right = Coordinate(data[1]);
    glyph.Strokes.emplace_back();
    for (std::size_t i = 2; i + 1 < data.size(); i += 2) {
      if (data[i] == ' ' && data[i + 1] == 'R') {
        glyph.Strokes.emplace_back();
        continue;
      }
      glyph.Strokes.back().push_back({Coordinate(data[i]), Coordinate(data[i + 1])});
    }
    Glyphs.push_back(std::move(glyph));
  }
}

const TStrokeGlyph* TStrokeFont::Glyph(unsigned char c) const {
  if (c < 32 || c - 32u >= Glyphs.size()) return nullptr;
  return &Glyphs[c - 32u];
}

TFontMetric StrokeFontMetric(int font, int size) {
  font = std::clamp(font, 1, 10);
  size = std::clamp(size, 1, 10);
  return Metrics[font - 1][size - 1];
}

const TStrokeFont& StrokeFont(int font) {
  // Triplex, small, sans serif, gothic, script, simplex, triplex script,
  // complex, European (a sans serif here) and bold.
  static const char* const Sources[10] = {
      HersheyRowmant, HersheyRowmans, HersheyFuturam, HersheyGothiceng, HersheyScripts,
      HersheyFutural, HersheyScriptc, HersheyRowmand, HersheyFuturam,   HersheyTimesrb};
  // Immutable once read; read on first use only.
  static const std::array<std::unique_ptr<const TStrokeFont>, 10> fonts = [] {
    std::array<std::unique_ptr<const TStrokeFont>, 10> all;
    for (int i = 0; i < 10; ++i) all[i] = std::make_unique<const TStrokeFont>(Sources[i]);
    return all;
  }();
  return *fonts[std::clamp(font, 1, 10) - 1];
}

}  // namespace rip
