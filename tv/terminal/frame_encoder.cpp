#include "frame_encoder.h"

#include "cp437.h"

namespace tv {
namespace {

// The widest gap of unchanged cells rewritten rather than jumped over.
constexpr int kMaxBridge = 3;

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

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
  AppendParam(full, ForegroundCode(to.fg));
  AppendParam(full, BackgroundCode(to.bg));
  if (to.bold) AppendParam(full, 1);
  if (to.underline) AppendParam(full, 4);
  if (to.reverse) AppendParam(full, 7);
  std::string params = full;
  if (from != nullptr) {
    std::string part;
    if (from->fg != to.fg) AppendParam(part, ForegroundCode(to.fg));
    if (from->bg != to.bg) AppendParam(part, BackgroundCode(to.bg));
    if (from->bold != to.bold) AppendParam(part, to.bold ? 1 : 22);
    if (from->underline != to.underline) AppendParam(part, to.underline ? 4 : 24);
    if (from->reverse != to.reverse) AppendParam(part, to.reverse ? 7 : 27);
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
  const bool onlyAdds = from != nullptr && (!from->bold || to.bold) &&
                        (!from->reverse || to.reverse) && (!from->underline || to.underline);
  std::string out;
  if (!onlyAdds) out = profile.resetAttrs;
  const bool had = onlyAdds;
  if (to.bold && !(had && from->bold)) out += profile.bold;
  if (to.reverse && !(had && from->reverse)) out += profile.reverse;
  if (to.underline && !(had && from->underline)) out += profile.underline;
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

void TShownScreen::Forget() {
  cellsKnown = false;
  cursorX = -1;
  cursorY = -1;
  lookKnown = false;
  visibility = -1;
  shape = -1;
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
  return profile.colors >= 8 ? ColorChange(from, to) : MonochromeChange(from, to, profile);
}

std::string EncodeFrame(TShownScreen& shown, const TScreenBuffer& screen,
                        const TCursorState& cursor, int width, int height,
                        const TOutputProfile& profile) {
  std::string out;
  if (width <= 0 || height <= 0) return out;
  const bool all = !shown.cellsKnown || shown.cells.width != width || shown.cells.height != height;
  if (all) shown.cells.Resize(width, height);
  shown.cellsKnown = true;

  const bool show = cursor.visible && cursor.where.x >= 0 && cursor.where.y >= 0 &&
                    cursor.where.x < width && cursor.where.y < height;
  // Hidden first, so that it is not seen running over the changes.
  if (!show && shown.visibility != 0 && !profile.hideCursor.empty()) {
    out += profile.hideCursor;
    shown.visibility = 0;
  }

  static const TScreenCell kBlank{};
  int& cx = shown.cursorX;
  int& cy = shown.cursorY;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (profile.lastCellScrolls && x == width - 1 && y == height - 1) continue;
      const TScreenCell& cell = (x < screen.width && y < screen.height) ? screen.at(x, y) : kBlank;
      TScreenCell& old = shown.cells.at(x, y);
      if (!all && old == cell) continue;
      const TCellLook look = LookOfAttribute(cell.attr, profile.colors);
      if (!all) {
        // A change the terminal cannot show (a colour of the same look
        // in monochrome) costs nothing.
        if (profile.glyph[old.ch] == profile.glyph[cell.ch] &&
            LookOfAttribute(old.attr, profile.colors) == look) {
          old = cell;
          continue;
        }
      }
      if (cx != x || cy != y) {
        const std::string motion = CursorMotion(cx, cy, x, y);
        // A short gap of cells already in the current attribute is
        // cheaper rewritten than jumped over.
        std::string bridge;
        bool bridged = cy == y && cx >= 0 && x > cx && x - cx <= kMaxBridge && shown.lookKnown;
        for (int g = cx; bridged && g < x; ++g) {
          const TScreenCell& same = shown.cells.at(g, y);
          bridged = LookOfAttribute(same.attr, profile.colors) == shown.look;
          bridge += profile.glyph[same.ch];
        }
        out += bridged && bridge.size() < motion.size() ? bridge : motion;
      }
      if (!shown.lookKnown || shown.look != look) {
        out += AttributeChange(shown.lookKnown ? &shown.look : nullptr, look, profile);
        shown.look = look;
        shown.lookKnown = true;
      }
      out += profile.glyph[cell.ch];
      old = cell;
      // After the last column the cursor waits to wrap, which terminals
      // do not agree on: its place is unknown until the next absolute move.
      cx = x + 1 < width ? x + 1 : -1;
      cy = x + 1 < width ? y : -1;
    }
  }

  if (show) {
    out += CursorMotion(cx, cy, cursor.where.x, cursor.where.y);
    cx = cursor.where.x;
    cy = cursor.where.y;
    const bool canShape = !profile.blockShape.empty();
    const int shape = cursor.block ? 1 : 0;
    if (canShape && shown.shape != shape) {
      out += cursor.block ? profile.blockShape : profile.normalShape;
      shown.shape = shape;
    }
    // Without a shape sequence, the very visible cursor stands for the block.
    const int visibility = !canShape && cursor.block && !profile.veryVisibleCursor.empty() ? 2 : 1;
    if (shown.visibility != visibility) {
      out += visibility == 2 ? profile.veryVisibleCursor : profile.showCursor;
      shown.visibility = visibility;
    }
  }
  return out;
}

}  // namespace tv
