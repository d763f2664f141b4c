#include "frame_encoder.h"

#include "cp437.h"

namespace tv {
namespace {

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

namespace {

// Where the cursor is brought back to after the changes of a frame.
enum class TReturn {
  Move,       // moved there from the last change
  SaveThere,  // saved (with the attributes) when it stands there, restored at the end
  GoFirst,    // taken there before the first change, saved, restored at the end
};

// One frame in one order: the changed cells top to bottom, then the cursor.
class TFrameWriter {
 public:
  TFrameWriter(TShownScreen& shown, const TScreenBuffer& screen, const TOutputProfile& profile,
               int width, int height, TReturn how)
      : shown_(shown),
        screen_(screen),
        profile_(profile),
        width_(width),
        height_(height),
        how_(how) {}

  std::string Write(const TCursorState& cursor);

 private:
  const TScreenCell& Wanted(int x, int y) const;
  bool Differs(int x, int y);
  void MoveTo(int x, int y);
  std::string Bridge(int x, std::size_t limit) const;
  void SetLook(const TCellLook& look);
  void Put(int x, int y);
  void Save();
  void PlaceCursor(const TCursorState& cursor);

  TShownScreen& shown_;
  const TScreenBuffer& screen_;
  const TOutputProfile& profile_;
  const int width_, height_;
  const TReturn how_;
  std::string out_;
  bool all_ = false;  // every cell is sent
  bool target_ = false;
  TPoint where_;  // of the cursor, when target_
  bool moved_ = false;
  bool saved_ = false;
  bool savedLookKnown_ = false;
  TCellLook savedLook_;
};

const TScreenCell& TFrameWriter::Wanted(int x, int y) const {
  static const TScreenCell kBlank{};
  return x < screen_.width && y < screen_.height ? screen_.at(x, y) : kBlank;
}

// Whether the cell must be sent. A change the terminal cannot show (a
// colour of the same look in monochrome) is only taken note of.
bool TFrameWriter::Differs(int x, int y) {
  if (profile_.lastCellScrolls && x == width_ - 1 && y == height_ - 1) return false;
  const TScreenCell& cell = Wanted(x, y);
  TScreenCell& old = shown_.cells.at(x, y);
  if (all_) return true;
  if (old == cell) return false;
  if (profile_.glyph[old.ch] == profile_.glyph[cell.ch] &&
      LookOfAttribute(old.attr, profile_.colors) == LookOfAttribute(cell.attr, profile_.colors)) {
    old = cell;
    return false;
  }
  return true;
}

// The cells from the cursor up to x on its row, rewritten as shown, when
// that is shorter than `limit` bytes and needs no attribute change.
std::string TFrameWriter::Bridge(int x, std::size_t limit) const {
  std::string bridge;
  if (!shown_.lookKnown || shown_.cursorY < 0 || x <= shown_.cursorX) return bridge;
  for (int g = shown_.cursorX; g < x; ++g) {
    const TScreenCell& same = shown_.cells.at(g, shown_.cursorY);
    if (LookOfAttribute(same.attr, profile_.colors) != shown_.look) return {};
    bridge += profile_.glyph[same.ch];
    if (bridge.size() >= limit) return {};
  }
  return bridge;
}

void TFrameWriter::MoveTo(int x, int y) {
  int& cx = shown_.cursorX;
  int& cy = shown_.cursorY;
  const bool first = !moved_;
  moved_ = true;
  if (cx == x && cy == y) return;
  if (target_ && !saved_ && cx >= 0) {
    if (first && how_ == TReturn::GoFirst && (cx != where_.x || cy != where_.y)) {
      out_ += CursorMotion(cx, cy, where_.x, where_.y);
      cx = where_.x;
      cy = where_.y;
    }
    if (how_ != TReturn::Move && cx == where_.x && cy == where_.y) Save();
    if (cx == x && cy == y) return;
  }
  const std::string motion = CursorMotion(cx, cy, x, y);
  const std::string bridge = cy == y ? Bridge(x, motion.size()) : std::string();
  out_ += bridge.empty() ? motion : bridge;
  cx = x;
  cy = y;
}

void TFrameWriter::Save() {
  out_ += profile_.saveCursor;
  saved_ = true;
  savedLookKnown_ = shown_.lookKnown;
  savedLook_ = shown_.look;
}

void TFrameWriter::SetLook(const TCellLook& look) {
  if (shown_.lookKnown && shown_.look == look) return;
  out_ += AttributeChange(shown_.lookKnown ? &shown_.look : nullptr, look, profile_);
  shown_.look = look;
  shown_.lookKnown = true;
}

void TFrameWriter::Put(int x, int y) {
  const TScreenCell& cell = Wanted(x, y);
  MoveTo(x, y);
  SetLook(LookOfAttribute(cell.attr, profile_.colors));
  out_ += profile_.glyph[cell.ch];
  shown_.cells.at(x, y) = cell;
  // After the last column the cursor waits to wrap, which terminals do
  // not agree on: its place is unknown until the next absolute move.
  const bool wraps = x + 1 >= width_;
  shown_.cursorX = wraps ? -1 : x + 1;
  shown_.cursorY = wraps ? -1 : y;
}

void TFrameWriter::PlaceCursor(const TCursorState& cursor) {
  if (!target_) return;
  int& cx = shown_.cursorX;
  int& cy = shown_.cursorY;
  if (saved_ && (cx != where_.x || cy != where_.y)) {
    out_ += profile_.restoreCursor;
    shown_.lookKnown = savedLookKnown_;
    shown_.look = savedLook_;
  } else {
    out_ += CursorMotion(cx, cy, where_.x, where_.y);
  }
  cx = where_.x;
  cy = where_.y;
  const bool canShape = !profile_.blockShape.empty();
  const int shape = cursor.block ? 1 : 0;
  if (canShape && shown_.shape != shape) {
    out_ += cursor.block ? profile_.blockShape : profile_.normalShape;
    shown_.shape = shape;
  }
  // Without a shape sequence, the very visible cursor stands for the block.
  const int visibility = !canShape && cursor.block && !profile_.veryVisibleCursor.empty() ? 2 : 1;
  if (shown_.visibility != visibility) {
    out_ += visibility == 2 ? profile_.veryVisibleCursor : profile_.showCursor;
    shown_.visibility = visibility;
  }
}

std::string TFrameWriter::Write(const TCursorState& cursor) {
  all_ = !shown_.cellsKnown || shown_.cells.width != width_ || shown_.cells.height != height_;
  if (all_) shown_.cells.Resize(width_, height_);
  shown_.cellsKnown = true;
  target_ = cursor.visible && cursor.where.x >= 0 && cursor.where.y >= 0 &&
            cursor.where.x < width_ && cursor.where.y < height_;
  where_ = cursor.where;
  // Hidden first, so that it is not seen running over the changes.
  if (!target_ && shown_.visibility != 0 && !profile_.hideCursor.empty()) {
    out_ += profile_.hideCursor;
    shown_.visibility = 0;
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (Differs(x, y)) Put(x, y);
  PlaceCursor(cursor);
  return std::move(out_);
}

// What the next character typed at the cursor would add: the change from
// the attributes the frame ends in to those of the cell under the cursor.
std::size_t NextKeyCost(const TShownScreen& shown, const TScreenBuffer& screen,
                        const TCursorState& cursor, const TOutputProfile& profile) {
  const TPoint w = cursor.where;
  if (!cursor.visible || w.x < 0 || w.y < 0 || w.x >= screen.width || w.y >= screen.height)
    return 0;
  const TCellLook look = LookOfAttribute(screen.at(w.x, w.y).attr, profile.colors);
  return AttributeChange(shown.lookKnown ? &shown.look : nullptr, look, profile).size();
}

}  // namespace

std::string EncodeFrame(TShownScreen& shown, const TScreenBuffer& screen,
                        const TCursorState& cursor, int width, int height,
                        const TOutputProfile& profile) {
  if (width <= 0 || height <= 0) return {};
  const bool canSave = !profile.saveCursor.empty() && !profile.restoreCursor.empty() &&
                       cursor.visible && shown.cursorX >= 0;
  if (!canSave)
    return TFrameWriter(shown, screen, profile, width, height, TReturn::Move).Write(cursor);
  TShownScreen best = shown;
  std::string bytes =
      TFrameWriter(best, screen, profile, width, height, TReturn::Move).Write(cursor);
  std::size_t cost = bytes.size() + NextKeyCost(best, screen, cursor, profile);
  for (TReturn how : {TReturn::SaveThere, TReturn::GoFirst}) {
    TShownScreen trial = shown;
    std::string other = TFrameWriter(trial, screen, profile, width, height, how).Write(cursor);
    const std::size_t otherCost = other.size() + NextKeyCost(trial, screen, cursor, profile);
    if (otherCost < cost) {
      cost = otherCost;
      bytes = std::move(other);
      best = std::move(trial);
    }
  }
  shown = std::move(best);
  return bytes;
}

}  // namespace tv
