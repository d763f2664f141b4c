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

constexpr std::uint16_t kLinePatterns[4] = {0xFFFF, 0x3333, 0x1E3F, 0x1F1F};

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
  static const std::string kDrawing = "mT@XLRBCOoAVIiZPplF";
  if (name.size() == 1) return kDrawing.find(name[0]) != std::string::npos;
  return name == "1M" || name == "1T" || name == "1t" || name == "1E" || name == "1C" ||
         name == "1P" || name == "1I" || name == "1U";
}

// A command made elsewhere than by the parser may lack numbers.
bool HasItsNumbers(const TRipCommand& command) {
  const TCommandShape* shape = FindCommandShape(command.name);
  if (shape == nullptr) return false;
  std::size_t needed = shape->widths.size();
  if (shape->pointList) {
    if (command.numbers.size() <= needed) return false;
    needed += 1 + 2 * static_cast<std::size_t>(std::max(command.numbers[needed], 0));
  }
  return command.numbers.size() == needed;
}

// Copies rows y0..y1 of the screen (not the viewport) to start at row
// `to`, in whole 8-pixel columns: from the column that holds x0 to the
// last one RIPterm takes for x1 (x1 itself when it starts a column, else
// the column before it, or the one before that when x1 lies in the first
// half of its column but not on its start).
void CopyScreenRows(TRipImage& image, TRect area, int to) {
  const int left = area.x0 & ~7;
  const int offset = area.x1 & 7;
  const int end =
      std::min(offset == 0 ? area.x1 : (area.x1 & ~7) - (offset < 4 ? 8 : 0), kScreenWidth);
  if (end <= left || area.y0 > area.y1 || area.y0 < 0 || area.y1 >= kScreenHeight) return;
  if (to < 0) return;
  const int rows = std::min(area.y1 - area.y0 + 1, kScreenHeight - to);
  if (rows <= 0) return;
  std::vector<std::uint8_t> copy;
  for (int y = 0; y < rows; ++y) {
    const auto from = image.pixels.begin() + (area.y0 + y) * kScreenWidth;
    copy.insert(copy.end(), from + left, from + end);
  }
  for (int y = 0; y < rows; ++y)
    std::copy_n(copy.begin() + y * (end - left), end - left,
                image.pixels.begin() + (to + y) * kScreenWidth + left);
}

}  // namespace

TRipRenderer::TRipRenderer(const TRipFonts* fonts, const TIconReader* icons)
    : fonts_(fonts), icons_(icons), canvas_(image_) {
  textWindow_.UseFonts(fonts);
  Reset();
  StartDrawing();
}

void TRipRenderer::StartDrawing() {
  // As RIPterm starts: drawing in black, bars solid light grey, and no
  // button style, so that a button without one shows nothing.
  colour_ = 0;
  fill_ = TFillStyle{BuiltInFillPattern(1), 7};
  lineStyle_ = TLineStyle{};
  writeMode_ = TWriteMode::Copy;
  textStyle_ = TTextStyle{};
  textStyle_.fonts = fonts_;
  position_ = {};
  buttonStyle_ = TButtonStyle{};
  buttonStyle_.flags = 0;
  buttonStyle_.labelColour = buttonStyle_.bright = buttonStyle_.dark = buttonStyle_.surface = 0;
  buttonStyle_.hotKeyColour = buttonStyle_.cornerColour = 0;
  inTextRegion_ = false;
}

void TRipRenderer::Reset() {
  std::fill(image_.pixels.begin(), image_.pixels.end(), 0);
  image_.palette = DefaultPalette();
  canvas_.SetViewport({0, 0, kScreenWidth - 1, kScreenHeight - 1});
  viewportDefined_ = true;
  textWindow_.Reset();
  clipboard_ = TClipboard{};
  mouseFields_.clear();
  // Colours, styles, fonts and a formatted text region carry on.
}

void TRipRenderer::Execute(const TRipCommand& command) {
  if (command.kind == TRipCommand::Kind::RawText) {
    textWindow_.Write(command.text, image_);
    return;
  }
  const std::string& name = command.name;
  if (!HasItsNumbers(command) || (!viewportDefined_ && UsesViewport(name))) return;
  const std::vector<int>& n = command.numbers;
  if (DrawWindow(name, n, command.text)) return;
  if (DrawStyle(name, n)) return;
  if (DrawShape(name, n)) return;
  if (DrawCurve(name, n)) return;
  if (DrawButtonsAndImages(name, n, command.text)) return;
  if (DrawTextRegion(name, n, command.text)) return;
  // Icons, scene files, file queries, variables and queries need files or
  // a host: nothing is drawn for them.
}

void TRipRenderer::SetViewport(const std::vector<int>& n) {
  if (n[0] == 0 && n[1] == 0 && n[2] == 0 && n[3] == 0) {
    viewportDefined_ = false;
    return;
  }
  if (n[0] >= n[2] || n[1] >= n[3] || n[2] >= kScreenWidth || n[3] >= kScreenHeight) return;
  canvas_.SetViewport({n[0], n[1], n[2], n[3]});
  viewportDefined_ = true;
}

bool TRipRenderer::DrawWindow(const std::string& name, const std::vector<int>& n,
                              const std::string& text) {
  if (name == "w") {
    textWindow_.Define(n[0], n[1], n[2], n[3], n[4] != 0, n[5]);
  } else if (name == "v") {
    SetViewport(n);
  } else if (name == "*") {
    Reset();
  } else if (name == "e") {
    textWindow_.Erase(image_);
  } else if (name == "E") {
    // The whole screen is erased, whatever the viewport.
    std::fill(image_.pixels.begin(), image_.pixels.end(), 0);
  } else if (name == "g") {
    textWindow_.GotoXY(n[0], n[1]);
  } else if (name == "H") {
    textWindow_.Home();
  } else if (name == ">") {
    textWindow_.EraseToEndOfLine(image_);
  } else if (name == "m") {
    position_ = {n[0], n[1]};
  } else if (name == "T") {
    DrawTextAt(position_, text);
  } else if (name == "@") {
    DrawTextAt({n[0], n[1]}, text);
  } else {
    return false;
  }
  return true;
}

bool TRipRenderer::DrawStyle(const std::string& name, const std::vector<int>& n) {
  if (name == "c") {
    colour_ = ColourOf(n[0]);
  } else if (name == "Q") {
    if (std::all_of(n.begin(), n.end(), [](int v) { return v <= 63; }))
      for (int i = 0; i < 16; ++i) image_.palette[i] = static_cast<std::uint8_t>(n[i]);
  } else if (name == "a") {
    if (n[0] <= 15 && n[1] <= 63) image_.palette[n[0]] = static_cast<std::uint8_t>(n[1]);
  } else if (name == "W") {
    if (n[0] <= 1) writeMode_ = n[0] == 1 ? TWriteMode::Xor : TWriteMode::Copy;
  } else if (name == "=") {
    if (n[0] > 4) return true;
    lineStyle_.pattern = n[0] == 4 ? Reversed(n[1]) : kLinePatterns[n[0]];
    lineStyle_.thickness = n[2] >= 3 ? 3 : 1;
  } else if (name == "S") {
    // A pattern number past the last fills with nothing but colour 0.
    fill_ = {BuiltInFillPattern(n[0] < kFillPatternCount ? n[0] : 0), ColourOf(n[1])};
  } else if (name == "s") {
    for (int i = 0; i < 8; ++i) fill_.pattern[i] = static_cast<std::uint8_t>(n[i]);
    fill_.colour = ColourOf(n[8]);
  } else if (name == "Y") {
    if (n[0] > 10 || n[1] > 1) return true;
    textStyle_ = {n[0], n[1], std::clamp(n[2], 1, 10), fonts_};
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
    canvas_.Plot(n[0], n[1], colour_);
  } else if (name == "L") {
    canvas_.Line({n[0], n[1]}, {n[2], n[3]}, Outline());
  } else if (name == "R") {
    canvas_.Rectangle({n[0], n[1]}, {n[2], n[3]}, Outline());
  } else if (name == "B") {
    canvas_.Bar({n[0], n[1]}, {n[2], n[3]}, fill_);
  } else if (name == "P" || name == "l") {
    canvas_.Polyline(Points(n), Outline(), name == "P");
  } else if (name == "p") {
    const std::vector<TPoint> points = Points(n);
    canvas_.FillPolygon(points, fill_);
    // RIPterm leaves the outline of a filled polygon out when drawing in
    // black (and only there: lines, ovals and pies draw black outlines).
    if (colour_ != 0) canvas_.Polyline(points, Outline(), true);
  } else if (name == "F") {
    canvas_.FloodFill({n[0], n[1]}, ColourOf(n[2]), fill_);
  } else {
    return false;
  }
  return true;
}

TOutline TRipRenderer::CurveOutline() const {
  // Curves take the thickness but neither the pattern nor the write mode.
  TOutline outline{colour_, {}, TWriteMode::Copy};
  outline.style.thickness = lineStyle_.thickness;
  return outline;
}

bool TRipRenderer::DrawCurve(const std::string& name, const std::vector<int>& n) {
  if (name == "C") {
    canvas_.Arc({n[0], n[1]}, n[2], AspectRadius(n[2]), 0, 360, CurveOutline());
  } else if (name == "A") {
    canvas_.Arc({n[0], n[1]}, n[4], AspectRadius(n[4]), n[2], n[3], CurveOutline());
  } else if (name == "O" || name == "V") {
    canvas_.Arc({n[0], n[1]}, n[4], n[5], n[2], n[3], CurveOutline());
  } else if (name == "o") {
    canvas_.FillEllipse({n[0], n[1]}, n[2], n[3], fill_);
    canvas_.Arc({n[0], n[1]}, n[2], n[3], 0, 360, CurveOutline());
  } else if (name == "I" || name == "i") {
    const TPoint centre{n[0], n[1]};
    const int rx = n[4];
    const int ry = name == "I" ? AspectRadius(n[4]) : n[5];
    // A slice whose start lies past its end is drawn from the end.
    const int start = std::min(n[2], n[3]);
    const int end = std::max(n[2], n[3]);
    if (start == end) return true;
    canvas_.FillPie(centre, rx, ry, start, end, fill_);
    canvas_.Arc(centre, rx, ry, start, end, CurveOutline());
    canvas_.Line(centre, TBgiCanvas::EllipsePoint(centre, rx, ry, start), CurveOutline());
    canvas_.Line(centre, TBgiCanvas::EllipsePoint(centre, rx, ry, end), CurveOutline());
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
      canvas_.Line(last, next, Outline());
      last = next;
    }
  } else {
    return false;
  }
  return true;
}

void TRipRenderer::DrawTextAt(TPoint at, std::string_view text) {
  position_ = DrawText(canvas_, textStyle_, at, text, colour_, writeMode_);
}

const TClipboard* TRipRenderer::Icon(const std::string& name) {
  if (icons_ == nullptr || !*icons_ || name.empty()) return nullptr;
  const std::string file = IconFileName(name);
  auto found = iconCache_.find(file);
  if (found == iconCache_.end()) {
    std::optional<TClipboard> icon;
    if (const std::optional<std::string> bytes = (*icons_)(file)) icon = ParseIcon(*bytes);
    found = iconCache_.emplace(file, std::move(icon)).first;
  }
  return found->second ? &*found->second : nullptr;
}

void TRipRenderer::AddMouseField(TRect area, std::string hostCommand) {
  if (mouseFields_.size() >= kMaxMouseFields) return;
  const TRect& v = canvas_.Viewport();
  mouseFields_.push_back(
      {{area.x0 + v.x0, area.y0 + v.y0, area.x1 + v.x0, area.y1 + v.y0}, std::move(hostCommand)});
}

bool TRipRenderer::DrawButtonsAndImages(const std::string& name, const std::vector<int>& n,
                                        const std::string& text) {
  if (name == "1K") {
    mouseFields_.clear();
  } else if (name == "1M") {
    // A mouse region is drawn as nothing.
    AddMouseField({n[1], n[2], n[3], n[4]}, text);
  } else if (name == "1C") {
    CopyToClipboard(canvas_, {n[0], n[1], n[2], n[3]}, clipboard_);
  } else if (name == "1P") {
    PasteClipboard(canvas_, clipboard_, {n[0], n[1]}, n[2]);
  } else if (name == "1G") {
    CopyScreenRows(image_, {n[0], n[1], n[2], n[3]}, n[5]);
  } else if (name == "1B") {
    TButtonStyle style;
    if (ButtonStyleFrom(n, style)) buttonStyle_ = style;
  } else if (name == "1I") {
    // Load icon: drawn in a put-image mode, also onto the clipboard if asked.
    if (const TClipboard* icon = Icon(text)) {
      PasteClipboard(canvas_, *icon, {n[0], n[1]}, n[2]);
      if (n[3] == 1) clipboard_ = *icon;
    }
  } else if (name == "1U") {
    const TButtonText parts = SplitButtonText(text);
    TButtonRequest request{{n[0], n[1], n[2], n[3]}, n[4], (n[5] & 1) != 0, parts.label};
    if (buttonStyle_.flags & TButtonStyle::kIcon) request.icon = Icon(parts.icon);
    TRect area;
    if (DrawButton(canvas_, buttonStyle_, textStyle_, clipboard_, request, area) &&
        (buttonStyle_.flags & TButtonStyle::kMouse))
      AddMouseField(area, parts.hostCommand);
  } else {
    return false;
  }
  return true;
}

bool TRipRenderer::DrawTextRegion(const std::string& name, const std::vector<int>& n,
                                  const std::string& text) {
  if (name == "1T") {
    inTextRegion_ = n[0] <= n[2] && n[1] <= n[3];
    textRegion_ = {n[0], n[1], n[2], n[3]};
    textRegionY_ = n[1];
  } else if (name == "1t") {
    if (!inTextRegion_) return true;
    // Lines follow each other three pixels below the text's height, on
    // past the region's bottom (where only the screen's edge stops them).
    const TTextStyle style{textStyle_.font, 0, textStyle_.size, fonts_};
    const int height = style.font == 0 ? 8 * style.size : MetricOf(style).base;
    DrawRegionLine(n[0] == 1, text);
    textRegionY_ += height + 3;
  } else if (name == "1E") {
    inTextRegion_ = false;
  } else {
    return false;
  }
  return true;
}

void TRipRenderer::DrawRegionLine(bool justify, std::string_view text) {
  // Region text is always horizontal.
  const TTextStyle style{textStyle_.font, 0, textStyle_.size, fonts_};
  const int room = textRegion_.x1 - textRegion_.x0 + 1;
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  if (!justify || words.size() < 2 || TextWidth(style, text) >= room) {
    DrawText(canvas_, style, {textRegion_.x0, textRegionY_}, text, colour_, writeMode_);
    return;
  }
  // The spaces between words grow evenly until the line meets both edges.
  int wordsWidth = 0;
  for (std::string_view word : words) wordsWidth += TextWidth(style, word);
  const int gaps = static_cast<int>(words.size()) - 1;
  const int spare = room - wordsWidth;
  int x = textRegion_.x0;
  for (int i = 0; i <= gaps; ++i) {
    DrawText(canvas_, style, {x, textRegionY_}, words[i], colour_, writeMode_);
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
