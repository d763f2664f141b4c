#include "rip_renderer.h"

#include <algorithm>
#include <cmath>

#include "command_shapes.h"
#include "icon_file.h"
#include "rip_parser.h"

namespace rip {
namespace {

// EGA pixels are taller than wide: a round circle of radius r is r pixels
// wide and r * 7750 / 10000 pixels high, the fraction dropped (but at
// least one pixel).
int AspectRadius(int r) {
  if (r <= 0) return 0;
  return std::max(1, static_cast<int>(static_cast<long long>(r) * 7750 / 10000));
}

constexpr std::uint16_t LinePatterns[4] = {0xFFFF, 0x3333, 0x1E3F, 0x1F1F};

// Colour numbers past 15 wrap round, as RIP terminals take them.
int ColourOf(int n) { return n & 15; }

// A custom line pattern is drawn from its lowest bit on.
std::uint16_t Reversed(int pattern) {
  std::uint16_t out = 0;
  for (int bit = 0; bit < 16; ++bit)
    if ((pattern >> bit) & 1) out |= static_cast<std::uint16_t>(1u << (15 - bit));
  return out;
}

// Commands that draw in the viewport and are ignored while it is undefined.
bool UsesViewport(const std::string& name) {
  static const std::string Drawing = "mT@XLRBCOoAVIiZPplF";
  if (name.size() == 1) return Drawing.find(name[0]) != std::string::npos;
  return name == "1M" || name == "1T" || name == "1t" || name == "1E" || name == "1C" ||
         name == "1P" || name == "1I" || name == "1U";
}

// A command made elsewhere than by the parser may lack numbers.
bool HasItsNumbers(const TRipCommand& command) {
  const TCommandShape* shape = FindCommandShape(command.Name);
  if (shape == nullptr) return false;
  std::size_t needed = shape->Widths.size();
  if (shape->PointList) {
    if (command.Numbers.size() <= needed) return false;
    needed += 1 + 2 * static_cast<std::size_t>(std::max(command.Numbers[needed], 0));
  }
  return command.Numbers.size() == needed;
}

// Copies rows y0..y1 of the screen (not the viewport) to start at row
// `to`, in whole 8-pixel columns: from the column that holds x0 to the
// last one RIPterm takes for x1 (x1 itself when it starts a column, else
// the column before it, or the one before that when x1 lies in the first
// half of its column but not on its start).
void CopyScreenRows(TRipImage& image, TRect area, int to) {
  const int left = area.X0 & ~7;
  const int offset = area.X1 & 7;
  const int end =
      std::min(offset == 0 ? area.X1 : (area.X1 & ~7) - (offset < 4 ? 8 : 0), ScreenWidth);
  if (end <= left || area.Y0 > area.Y1 || area.Y0 < 0 || area.Y1 >= ScreenHeight) return;
  if (to < 0) return;
  const int rows = std::min(area.Y1 - area.Y0 + 1, ScreenHeight - to);
  if (rows <= 0) return;
  std::vector<std::uint8_t> copy;
  for (int y = 0; y < rows; ++y) {
    const auto from = image.Pixels.begin() + (area.Y0 + y) * ScreenWidth;
    copy.insert(copy.end(), from + left, from + end);
  }
  for (int y = 0; y < rows; ++y)
    std::copy_n(copy.begin() + y * (end - left), end - left,
                image.Pixels.begin() + (to + y) * ScreenWidth + left);
}

}  // namespace

TRipRenderer::TRipRenderer(const TRipFonts* fonts, const TIconReader* icons)
    : Fonts(fonts), Icons(icons), Canvas(Screen) {
  TextWindow.UseFonts(fonts);
  Reset();
  StartDrawing();
}

void TRipRenderer::StartDrawing() {
  // As RIPterm starts: drawing in black, bars solid light grey, and no
  // button style, so that a button without one shows nothing.
  Colour = 0;
  Fill = TFillStyle{BuiltInFillPattern(1), 7};
  LineStyle = TLineStyle{};
  WriteMode = TWriteMode::Copy;
  TextStyle = TTextStyle{};
  TextStyle.Fonts = Fonts;
  Position = {};
  ButtonStyle = TButtonStyle{};
  ButtonStyle.Flags = 0;
  ButtonStyle.LabelColour = ButtonStyle.Bright = ButtonStyle.Dark = ButtonStyle.Surface = 0;
  ButtonStyle.HotKeyColour = ButtonStyle.CornerColour = 0;
  InTextRegion = false;
}

void TRipRenderer::Reset() {
  std::fill(Screen.Pixels.begin(), Screen.Pixels.end(), 0);
  Screen.Palette = DefaultPalette();
  Canvas.SetViewport({0, 0, ScreenWidth - 1, ScreenHeight - 1});
  ViewportDefined = true;
  TextWindow.Reset();
  Clipboard = TClipboard{};
  Fields.clear();
  // Colours, styles, fonts and a formatted text region carry on.
}

void TRipRenderer::Execute(const TRipCommand& command) {
  if (command.ItemKind == TRipCommand::Kind::RawText) {
    TextWindow.Write(command.Text, Screen);
    return;
  }
  const std::string& name = command.Name;
  if (!HasItsNumbers(command) || (!ViewportDefined && UsesViewport(name))) return;
  const std::vector<int>& n = command.Numbers;
  if (DrawWindow(name, n, command.Text)) return;
  if (DrawStyle(name, n)) return;
  if (DrawShape(name, n)) return;
  if (DrawCurve(name, n)) return;
  if (DrawButtonsAndImages(name, n, command.Text)) return;
  if (DrawTextRegion(name, n, command.Text)) return;
  // Icons, scene files, file queries, variables and queries need files or
  // a host: nothing is drawn for them.
}

void TRipRenderer::SetViewport(const std::vector<int>& n) {
  if (n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 0) {
    ViewportDefined = false;
    return;
  }
  if (n[0] >= n[2] || n[1] >= n[3] || n[2] >= ScreenWidth || n[3] >= ScreenHeight) return;
  Canvas.SetViewport({n[0], n[1], n[2], n[3]});
  ViewportDefined = true;
}

bool TRipRenderer::DrawWindow(const std::string& name, const std::vector<int>& n,
                              const std::string& text) {
  if (name == "w") {
    TextWindow.Define(n[0], n[1], n[2], n[3], n[4] != 0, n[5]);
  } else if (name == "v") {
    SetViewport(n);
  } else if (name == "*") {
    Reset();
  } else if (name == "e") {
    TextWindow.Erase(Screen);
  } else if (name == "E") {
    // The whole screen is erased, whatever the viewport.
    std::fill(Screen.Pixels.begin(), Screen.Pixels.end(), 0);
  } else if (name == "g") {
    TextWindow.GotoXY(n[0], n[1]);
  } else if (name == "H") {
    TextWindow.Home();
  } else if (name == ">") {
    TextWindow.EraseToEndOfLine(Screen);
  } else if (name == "m") {
    Position = {n[0], n[1]};
  } else if (name == "T") {
    DrawTextAt(Position, text);
  } else if (name == "@") {
    DrawTextAt({n[0], n[1]}, text);
  } else {
    return false;
  }
  return true;
}

bool TRipRenderer::DrawStyle(const std::string& name, const std::vector<int>& n) {
  if (name == "c") {
    Colour = ColourOf(n[0]);
  } else if (name == "Q") {
    if (std::all_of(n.begin(), n.end(), [](int v) { return v <= 63; }))
      for (int i = 0; i < 16; ++i) Screen.Palette[i] = static_cast<std::uint8_t>(n[i]);
  } else if (name == "a") {
    if (n[0] <= 15 && n[1] <= 63) Screen.Palette[n[0]] = static_cast<std::uint8_t>(n[1]);
  } else if (name == "W") {
    if (n[0] <= 1) WriteMode = n[0] == 1 ? TWriteMode::Xor : TWriteMode::Copy;
  } else if (name == "=") {
    if (n[0] > 4) return true;
    LineStyle.Pattern = n[0] == 4 ? Reversed(n[1]) : LinePatterns[n[0]];
    LineStyle.Thickness = n[2] >= 3 ? 3 : 1;
  } else if (name == "S") {
    // A pattern number past the last fills with nothing but colour 0.
    Fill = {BuiltInFillPattern(n[0] < FillPatternCount ? n[0] : 0), ColourOf(n[1])};
  } else if (name == "s") {
    for (int i = 0; i < 8; ++i) Fill.Pattern[i] = static_cast<std::uint8_t>(n[i]);
    Fill.Colour = ColourOf(n[8]);
  } else if (name == "Y") {
    if (n[0] > 10 || n[1] > 1) return true;
    TextStyle = {n[0], n[1], std::clamp(n[2], 1, 10), Fonts};
  } else {
    return false;
  }
  return true;
}

std::vector<TPoint> TRipRenderer::Points(const std::vector<int>& n) const {
  std::vector<TPoint> points;
  for (std::size_t i = 1; i + 1 < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
  return points;
}

bool TRipRenderer::DrawShape(const std::string& name, const std::vector<int>& n) {
  if (name == "X") {
    Canvas.Plot(n[0], n[1], Colour);
  } else if (name == "L") {
    Canvas.Line({n[0], n[1]}, {n[2], n[3]}, Outline());
  } else if (name == "R") {
    Canvas.Rectangle({n[0], n[1]}, {n[2], n[3]}, Outline());
  } else if (name == "B") {
    Canvas.Bar({n[0], n[1]}, {n[2], n[3]}, Fill);
  } else if (name == "P" || name == "l") {
    Canvas.Polyline(Points(n), Outline(), name == "P");
  } else if (name == "p") {
    const std::vector<TPoint> points = Points(n);
    Canvas.FillPolygon(points, Fill);
    // RIPterm leaves the outline of a filled polygon out when drawing in
    // black (and only there: lines, ovals and pies draw black outlines).
    if (Colour != 0) Canvas.Polyline(points, Outline(), true);
  } else if (name == "F") {
    Canvas.FloodFill({n[0], n[1]}, ColourOf(n[2]), Fill);
  } else {
    return false;
  }
  return true;
}

TOutline TRipRenderer::CurveOutline() const {
  // Curves take the thickness but neither the pattern nor the write mode.
  TOutline outline{Colour, {}, TWriteMode::Copy};
  outline.Style.Thickness = LineStyle.Thickness;
  return outline;
}

bool TRipRenderer::DrawCurve(const std::string& name, const std::vector<int>& n) {
  if (name == "C") {
    Canvas.Arc({n[0], n[1]}, n[2], AspectRadius(n[2]), 0, 360, CurveOutline());
  } else if (name == "A") {
    Canvas.Arc({n[0], n[1]}, n[4], AspectRadius(n[4]), n[2], n[3], CurveOutline());
  } else if (name == "O" || name == "V") {
    Canvas.Arc({n[0], n[1]}, n[4], n[5], n[2], n[3], CurveOutline());
  } else if (name == "o") {
    Canvas.FillEllipse({n[0], n[1]}, n[2], n[3], Fill);
    Canvas.Arc({n[0], n[1]}, n[2], n[3], 0, 360, CurveOutline());
  } else if (name == "I" || name == "i") {
    const TPoint centre{n[0], n[1]};
    const int rx = n[4];
    const int ry = name == "I" ? AspectRadius(n[4]) : n[5];
    // A slice whose start lies past its end is drawn from the end.
    const int start = std::min(n[2], n[3]);
    const int end = std::max(n[2], n[3]);
    if (start == end) return true;
    Canvas.FillPie(centre, rx, ry, start, end, Fill);
    Canvas.Arc(centre, rx, ry, start, end, CurveOutline());
    Canvas.Line(centre, TBgiCanvas::EllipsePoint(centre, rx, ry, start), CurveOutline());
    Canvas.Line(centre, TBgiCanvas::EllipsePoint(centre, rx, ry, end), CurveOutline());
  } else if (name == "Z") {
    const int segments = n[8];
    if (segments <= 0) return true;
    TPoint last{n[0], n[1]};
    for (int i = 1; i <= segments; ++i) {
      const double t = double(i) / segments;
      const double u = 1 - t;
      auto at = [&](int k) {
        return u * u * u * n[k] + 3 * u * u * t * n[k + 2] + 3 * u * t * t * n[k + 4] +
               t * t * t * n[k + 6];
      };
      const TPoint next{static_cast<int>(std::lround(at(0))), static_cast<int>(std::lround(at(1)))};
      Canvas.Line(last, next, Outline());
      last = next;
    }
  } else {
    return false;
  }
  return true;
}

void TRipRenderer::DrawTextAt(TPoint at, std::string_view text) {
  Position = DrawText(Canvas, TextStyle, at, text, Colour, WriteMode);
}

const TClipboard* TRipRenderer::Icon(const std::string& name) {
  if (Icons == nullptr || !*Icons || name.empty()) return nullptr;
  const std::string file = IconFileName(name);
  auto found = IconCache.find(file);
  if (found == IconCache.end()) {
    std::optional<TClipboard> icon;
    if (const std::optional<std::string> bytes = (*Icons)(file)) icon = ParseIcon(*bytes);
    found = IconCache.emplace(file, std::move(icon)).first;
  }
  return found->second ? &*found->second : nullptr;
}

void TRipRenderer::AddMouseField(TRect area, std::string hostCommand) {
  if (Fields.size() >= MaxMouseFields) return;
  const TRect& v = Canvas.Viewport();
  Fields.push_back(
      {{area.X0 + v.X0, area.Y0 + v.Y0, area.X1 + v.X0, area.Y1 + v.Y0}, std::move(hostCommand)});
}

bool TRipRenderer::DrawButtonsAndImages(const std::string& name, const std::vector<int>& n,
                                        const std::string& text) {
  if (name == "1K") {
    Fields.clear();
  } else if (name == "1M") {
    // A mouse region is drawn as nothing.
    AddMouseField({n[1], n[2], n[3], n[4]}, text);
  } else if (name == "1C") {
    CopyToClipboard(Canvas, {n[0], n[1], n[2], n[3]}, Clipboard);
  } else if (name == "1P") {
    PasteClipboard(Canvas, Clipboard, {n[0], n[1]}, n[2]);
  } else if (name == "1G") {
    CopyScreenRows(Screen, {n[0], n[1], n[2], n[3]}, n[5]);
  } else if (name == "1B") {
    TButtonStyle style;
    if (ButtonStyleFrom(n, style)) ButtonStyle = style;
  } else if (name == "1I") {
    // Load icon: drawn in a put-image mode, also onto the clipboard if asked.
    if (const TClipboard* icon = Icon(text)) {
      PasteClipboard(Canvas, *icon, {n[0], n[1]}, n[2]);
      if (n[3] == 1) Clipboard = *icon;
    }
  } else if (name == "1U") {
    const TButtonText parts = SplitButtonText(text);
    TButtonRequest request{{n[0], n[1], n[2], n[3]}, n[4], (n[5] & 1) != 0, parts.Label};
    if (ButtonStyle.Flags & TButtonStyle::Icon) request.Icon = Icon(parts.Icon);
    TRect area;
    if (DrawButton(Canvas, ButtonStyle, TextStyle, Clipboard, request, area) &&
        (ButtonStyle.Flags & TButtonStyle::Mouse))
      AddMouseField(area, parts.HostCommand);
  } else {
    return false;
  }
  return true;
}

bool TRipRenderer::DrawTextRegion(const std::string& name, const std::vector<int>& n,
                                  const std::string& text) {
  if (name == "1T") {
    InTextRegion = n[0] <= n[2] && n[1] <= n[3];
    TextRegion = {n[0], n[1], n[2], n[3]};
    TextRegionY = n[1];
  } else if (name == "1t") {
    if (!InTextRegion) return true;
    // Lines follow each other three pixels below the text's height, on
    // past the region's bottom (where only the screen's edge stops them).
    const TTextStyle style{TextStyle.Font, 0, TextStyle.Size, Fonts};
    const int height = style.Font == 0 ? 8 * style.Size : MetricOf(style).Base;
    DrawRegionLine(n[0] == 1, text);
    TextRegionY += height + 3;
  } else if (name == "1E") {
    InTextRegion = false;
  } else {
    return false;
  }
  return true;
}

void TRipRenderer::DrawRegionLine(bool justify, std::string_view text) {
  // Region text is always horizontal.
  const TTextStyle style{TextStyle.Font, 0, TextStyle.Size, Fonts};
  const int room = TextRegion.X1 - TextRegion.X0 + 1;
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (!justify || words.size() < 2 || TextWidth(style, text) >= room) {
    DrawText(Canvas, style, {TextRegion.X0, TextRegionY}, text, Colour, WriteMode);
    return;
  }
  // The spaces between words grow evenly until the line meets both edges.
  int wordsWidth = 0;
  for (std::string_view word : words) wordsWidth += TextWidth(style, word);
  const int gaps = static_cast<int>(words.size()) - 1;
  const int spare = room - wordsWidth;
  int x = TextRegion.X0;
  for (int i = 0; i <= gaps; ++i) {
    DrawText(Canvas, style, {x, TextRegionY}, words[i], Colour, WriteMode);
    x += TextWidth(style, words[i]) + spare / gaps + (i < spare % gaps ? 1 : 0);
  }
}

TRipImage RenderRip(std::string_view scene, const TRipFonts* fonts, const TIconReader* icons) {
  TRipParser parser;
  TRipRenderer renderer(fonts, icons);
  TRipCommand command;
  parser.Feed(scene);
  parser.Finish();
  while (parser.Pop(command)) renderer.Execute(command);
  return renderer.Image();
}

}  // namespace rip
