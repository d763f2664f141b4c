// The bytes of single changes on the terminal: the glyph of each CP437
// byte, the shortest cursor motion, the shortest attribute change.
#include <array>
#include <charconv>
#include <string>

#include "cp437.h"
#include "frame_encoder.h"

namespace tv {
namespace {

void AppendNumber(std::string& out, int n) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, std::size_t(end - digits));
}

// A relative move along one axis: "\e[B" for one step, "\e[5B" for five.
void AppendSteps(std::string& out, int n, char final) {
  out += "\x1b[";
  if (n != 1) AppendNumber(out, n);
  out += final;
}

std::string AbsoluteMotion(int x, int y) {
  std::string out = "\x1b[";
  if (x != 0 || y != 0) AppendNumber(out, y + 1);
  if (x != 0) {
    out += ';';
    AppendNumber(out, x + 1);
  }
  out += 'H';
  return out;
}

int ForegroundCode(int color) { return color < 8 ? 30 + color : 90 + color - 8; }
int BackgroundCode(int color) { return color < 8 ? 40 + color : 100 + color - 8; }

void AppendParam(std::string& params, int code) {
  if (!params.empty()) params += ';';
  AppendNumber(params, code);
}

std::string ColorChange(const TCellLook* from, const TCellLook& to) {
  // After "0" the terminal's own colours apply, so both are always named.
  std::string full = "0";
  AppendParam(full, ForegroundCode(to.Fg));
  AppendParam(full, BackgroundCode(to.Bg));
  if (to.Bold) AppendParam(full, 1);
  if (to.Underline) AppendParam(full, 4);
  if (to.Reverse) AppendParam(full, 7);
  std::string params = full;
  if (from != nullptr) {
    std::string part;
    if (from->Fg != to.Fg) AppendParam(part, ForegroundCode(to.Fg));
    if (from->Bg != to.Bg) AppendParam(part, BackgroundCode(to.Bg));
    if (from->Bold != to.Bold) AppendParam(part, to.Bold ? 1 : 22);
    if (from->Underline != to.Underline) AppendParam(part, to.Underline ? 4 : 24);
    if (from->Reverse != to.Reverse) AppendParam(part, to.Reverse ? 7 : 27);
    if (part.empty()) return {};
    if (part.size() <= full.size()) params = part;
  }
  return "\x1b[" + params + "m";
}

std::string MonochromeChange(const TCellLook* from, const TCellLook& to,
                             const TOutputProfile& profile) {
  if (from != nullptr && *from == to) return {};
  // Terminfo has no single "off" for each attribute: a reset, unless
  // attributes are only switched on.
  const bool onlyAdds = from != nullptr && (!from->Bold || to.Bold) &&
                        (!from->Reverse || to.Reverse) && (!from->Underline || to.Underline);
  std::string out;
  if (!onlyAdds) out = profile.ResetAttrs;
  const bool had = onlyAdds;
  if (to.Bold && !(had && from->Bold)) out += profile.Bold;
  if (to.Reverse && !(had && from->Reverse)) out += profile.Reverse;
  if (to.Underline && !(had && from->Underline)) out += profile.Underline;
  return out;
}

}  // namespace

std::array<std::string, 256> MakeGlyphTable(bool utf8, int (*columns)(char32_t)) {
  std::array<std::string, 256> table;
  for (int c = 0; c < 256; ++c) {
    const auto byte = std::uint8_t(c);
    std::string& glyph = table[std::size_t(c)];
    const char32_t u = GlyphOf(byte);
    // A glyph drawn two columns wide (or not at all) would shift the row.
    if (utf8 && columns(u) == 1) {
      dos::AppendUtf8(glyph, u);
    } else {
      glyph = AsciiFallback(byte);
    }
  }
  return table;
}

std::string CursorMotion(int fromX, int fromY, int toX, int toY) {
  if (fromX == toX && fromY == toY) return {};
  std::string best = AbsoluteMotion(toX, toY);
  if (fromX < 0 || fromY < 0) return best;
  std::string relative;
  if (toY > fromY) AppendSteps(relative, toY - fromY, 'B');
  if (toY < fromY) AppendSteps(relative, fromY - toY, 'A');
  if (toX == 0 && fromX != 0) {
    relative += '\r';
  } else if (toX == fromX - 1) {
    relative += '\b';
  } else if (toX < fromX) {
    AppendSteps(relative, fromX - toX, 'D');
  } else if (toX > fromX) {
    AppendSteps(relative, toX - fromX, 'C');
  }
  return relative.size() < best.size() ? relative : best;
}

std::string AttributeChange(const TCellLook* from, const TCellLook& to,
                            const TOutputProfile& profile) {
  return profile.Colors >= 8 ? ColorChange(from, to) : MonochromeChange(from, to, profile);
}

}  // namespace tv
