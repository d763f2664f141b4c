// A frame: the cells that differ from what the terminal shows, rows that
// moved together scrolled, and of the orders of sending the cheapest.
#include "frame_encoder.h"

#include <array>
#include <cstring>
#include <vector>

#include "row_shift.h"

namespace tv {

void TShownScreen::Forget() {
  cellsKnown = false;
  cursorX = -1;
  cursorY = -1;
  lookKnown = false;
  visibility = -1;
  shape = -1;
}

namespace {

// Where the cursor is brought back to after the changes of a frame.
enum class TReturn {
  Move,       // moved there from the last change
  SaveThere,  // saved (with the attributes) when it stands there, restored at the end
  GoFirst,    // taken there before the first change, saved, restored at the end
};

// What a frame changes in the terminal besides its cells.
struct TPen {
  int x = -1, y = -1;
  bool lookKnown = false;
  TCellLook look;
  int visibility = -1;
  int shape = -1;
};

TPen PenOf(const TShownScreen& shown) {
  return {shown.cursorX, shown.cursorY, shown.lookKnown, shown.look, shown.visibility, shown.shape};
}

void KeepPen(TShownScreen& shown, const TPen& pen) {
  shown.cursorX = pen.x;
  shown.cursorY = pen.y;
  shown.lookKnown = pen.lookKnown;
  shown.look = pen.look;
  shown.visibility = pen.visibility;
  shown.shape = pen.shape;
}

// The screen the terminal is to show: `screen`, blank beyond its edges.
class TWanted {
 public:
  TWanted(const TScreenBuffer& screen, int width) : Screen(screen), Columns(width) {}
  const TScreenCell& At(int index) const { return At(index % Columns, index / Columns); }
  const TScreenCell& At(int x, int y) const {
    static const TScreenCell Blank{};
    return x < Screen.width && y < Screen.height ? Screen.at(x, y) : Blank;
  }
  int Width() const { return Columns; }
  // Whether row y is `cells` (Width() of them), in one comparison.
  bool SameRow(int y, const TScreenCell* cells) const {
    return Screen.width == Columns && y < Screen.height &&
           std::memcmp(&Screen.at(0, y), cells, std::size_t(Columns) * sizeof(TScreenCell)) == 0;
  }

 private:
  const TScreenBuffer& Screen;
  int Columns;
};

// Two cells that the terminal shows alike (a colour of the same look in
// monochrome); the glyphs are compared only where the bytes differ.
bool LooksAlike(const TScreenCell& a, const TScreenCell& b, const TOutputProfile& profile) {
  if (a.ch != b.ch && profile.glyph[a.ch] != profile.glyph[b.ch]) return false;
  return a.attr == b.attr ||
         LookOfAttribute(a.attr, profile.colors) == LookOfAttribute(b.attr, profile.colors);
}

// The cells to send, as row-major indexes. A change the terminal cannot
// show (a colour of the same look in monochrome) is only taken note of.
std::vector<int> CellsToSend(TShownScreen& shown, const TWanted& wanted, int height,
                             const TOutputProfile& profile, const std::vector<bool>& unknownRows) {
  const int width = wanted.Width();
  const bool all = !shown.cellsKnown || shown.cells.width != width || shown.cells.height != height;
  if (all) shown.cells.Resize(width, height);
  shown.cellsKnown = true;
  std::vector<int> send;
  for (int y = 0; y < height; ++y) {
    const TScreenCell* old = &shown.cells.at(0, y);
    const bool whole = all || unknownRows[std::size_t(y)];
    if (!whole && wanted.SameRow(y, old)) continue;
    for (int x = 0; x < width; ++x) {
      if (profile.lastCellScrolls && x == width - 1 && y == height - 1) continue;
      const TScreenCell& cell = wanted.At(x, y);
      if (!whole && old[x] == cell) continue;
      if (!whole && LooksAlike(old[x], cell, profile)) {
        shown.cells.at(x, y) = cell;
        continue;
      }
      send.push_back(y * width + x);
    }
  }
  return send;
}

// A row the scrolling uncovered, erased in the colour most of its cells
// will have: what remains to send is only what differs from that.
std::string EraseRow(TShownScreen& shown, const TScreenBuffer& screen, int y,
                     const TOutputProfile& profile, std::vector<bool>& unknownRows) {
  std::array<int, 256> count{};
  std::uint8_t attr = 0;
  for (int x = 0; x < screen.width; ++x) {
    const std::uint8_t a = screen.at(x, y).attr;
    if (++count[a] > count[attr]) attr = a;
  }
  const TCellLook look = LookOfAttribute(attr, profile.colors);
  std::string out = CursorMotion(shown.cursorX, shown.cursorY, 0, y);
  out += AttributeChange(shown.lookKnown ? &shown.look : nullptr, look, profile);
  out += "\x1b[2K";
  shown.cursorX = 0;
  shown.cursorY = y;
  shown.look = look;
  shown.lookKnown = true;
  for (int x = 0; x < shown.cells.width; ++x) shown.cells.at(x, y) = TScreenCell{' ', attr};
  unknownRows[std::size_t(y)] = false;
  return out;
}

// Rows that moved together are scrolled within a region rather than sent
// again; the terminal's cursor is then at an unknown place.
std::string ScrollShiftedRows(TShownScreen& shown, const TScreenBuffer& screen, int width,
                              int height, const TOutputProfile& profile,
                              std::vector<bool>& unknownRows) {
  // The region, the move to its edge, the reset: about this many cells.
  constexpr int ScrollCost = 20;
  if (!profile.scrollRegions || !shown.cellsKnown || screen.width != width ||
      screen.height != height || shown.cells.width != width || shown.cells.height != height)
    return {};
  const TRowShift shift = FindRowShift(shown.cells, screen, ScrollCost);
  if (shift.by == 0) return {};
  std::string out =
      "\x1b[" + std::to_string(shift.top + 1) + ';' + std::to_string(shift.bottom + 1) + 'r';
  if (shift.by > 0) {
    out += CursorMotion(-1, -1, 0, shift.bottom);
    out.append(std::size_t(shift.by), '\n');
  } else {
    out += CursorMotion(-1, -1, 0, shift.top);
    for (int i = 0; i < -shift.by; ++i) out += "\x1bM";
  }
  // Resetting the region takes the cursor home.
  out += "\x1b[r";
  ApplyRowShift(shown.cells, shift, unknownRows);
  shown.cursorX = 0;
  shown.cursorY = 0;
  if (profile.backColorErase && profile.colors >= 8)
    for (int y = 0; y < height; ++y)
      if (unknownRows[std::size_t(y)]) out += EraseRow(shown, screen, y, profile, unknownRows);
  return out;
}

// One frame in one order: the cells to send top to bottom, then the cursor.
class TFrameWriter {
 public:
  TFrameWriter(const TWanted& wanted, const TOutputProfile& profile, TPen pen, TReturn how)
      : Wanted(wanted), Profile(profile), Pen(pen), How(how) {}

  std::string Write(const std::vector<int>& cells, const TCursorState& cursor, int height);
  const TPen& FinalPen() const { return Pen; }

 private:
  void Travel(int x, int y);
  void MoveTo(int x, int y);
  std::string Bridge(int x, std::size_t limit) const;
  void SetLook(const TCellLook& look);
  void Put(int x, int y, int count);
  bool Erase(int x, int count, const TCellLook& look);
  bool Repeat(const std::string& glyph, int count);
  void Advance(int x, int y, int count);
  void Save();
  void PlaceCursor(const TCursorState& cursor);

  const TWanted& Wanted;
  const TOutputProfile& Profile;
  TPen Pen;
  const TReturn How;
  std::string Out;
  bool Target = false;
  TPoint Where;  // of the cursor, when Target
  bool Moved = false;
  bool Saved = false;
  TPen SavedPen;
};

// The cells from the cursor up to x on its row, rewritten as they are
// (they do not change), when that is shorter than `limit` bytes and needs
// no attribute change.
std::string TFrameWriter::Bridge(int x, std::size_t limit) const {
  std::string bridge;
  if (!Pen.lookKnown || Pen.y < 0 || x <= Pen.x) return bridge;
  for (int g = Pen.x; g < x; ++g) {
    const TScreenCell& same = Wanted.At(g, Pen.y);
    if (LookOfAttribute(same.attr, Profile.colors) != Pen.look) return {};
    bridge += Profile.glyph[same.ch];
    if (bridge.size() >= limit) return {};
  }
  return bridge;
}

// The cursor to (x, y) by the shorter of a motion and the cells between.
void TFrameWriter::Travel(int x, int y) {
  const std::string motion = CursorMotion(Pen.x, Pen.y, x, y);
  const std::string bridge = Pen.y == y ? Bridge(x, motion.size()) : std::string();
  Out += bridge.empty() ? motion : bridge;
  Pen.x = x;
  Pen.y = y;
}

void TFrameWriter::MoveTo(int x, int y) {
  const bool first = !Moved;
  Moved = true;
  if (Pen.x == x && Pen.y == y) return;
  if (Target && !Saved && Pen.x >= 0) {
    if (first && How == TReturn::GoFirst) Travel(Where.x, Where.y);
    if (How != TReturn::Move && Pen.x == Where.x && Pen.y == Where.y) Save();
    if (Pen.x == x && Pen.y == y) return;
  }
  Travel(x, y);
}

void TFrameWriter::Save() {
  Out += Profile.saveCursor;
  Saved = true;
  SavedPen = Pen;
}

void TFrameWriter::SetLook(const TCellLook& look) {
  if (Pen.lookKnown && Pen.look == look) return;
  Out += AttributeChange(Pen.lookKnown ? &Pen.look : nullptr, look, Profile);
  Pen.look = look;
  Pen.lookKnown = true;
}

// `count` cells of one row from (x, y), all alike.
void TFrameWriter::Put(int x, int y, int count) {
  const TScreenCell& cell = Wanted.At(x, y);
  MoveTo(x, y);
  const TCellLook look = LookOfAttribute(cell.attr, Profile.colors);
  SetLook(look);
  const std::string& glyph = Profile.glyph[cell.ch];
  if (glyph == " " && Erase(x, count, look)) return;
  if (!Repeat(glyph, count))
    for (int i = 0; i < count; ++i) Out += glyph;
  Advance(x, y, count);
}

// Blanks by an erase, where it fills with the colour of the look and is
// shorter than the blanks; the cursor stays where it is.
bool TFrameWriter::Erase(int x, int count, const TCellLook& look) {
  if (count < 2 || !Profile.backColorErase || Profile.colors < 8 || look.underline || look.reverse)
    return false;
  if (Profile.eraseLine && x + count == Wanted.Width()) {
    Out += "\x1b[K";
    return true;
  }
  // Repeated blanks move the cursor on as well, for one byte more.
  if (!Profile.eraseChars || Profile.repeatChar) return false;
  std::string erase = "\x1b[" + std::to_string(count) + "X";
  // The cursor is then to be moved past them, for as many bytes.
  if (erase.size() + erase.size() >= std::size_t(count)) return false;
  Out += erase;
  return true;
}

bool TFrameWriter::Repeat(const std::string& glyph, int count) {
  if (count < 2 || !Profile.repeatChar) return false;
  std::string repeat = "\x1b[" + std::to_string(count - 1) + "b";
  if (repeat.size() >= glyph.size() * std::size_t(count - 1)) return false;
  Out += glyph;
  Out += repeat;
  return true;
}

void TFrameWriter::Advance(int x, int y, int count) {
  // After the last column the cursor waits to wrap, which terminals do
  // not agree on: its place is unknown until the next absolute move.
  const bool wraps = x + count >= Wanted.Width();
  Pen.x = wraps ? -1 : x + count;
  Pen.y = wraps ? -1 : y;
}

void TFrameWriter::PlaceCursor(const TCursorState& cursor) {
  if (!Target) return;
  if (Saved && (Pen.x != Where.x || Pen.y != Where.y)) {
    Out += Profile.restoreCursor;
    Pen.lookKnown = SavedPen.lookKnown;
    Pen.look = SavedPen.look;
  } else {
    Travel(Where.x, Where.y);
  }
  Pen.x = Where.x;
  Pen.y = Where.y;
  const bool canShape = !Profile.blockShape.empty();
  const int shape = cursor.block ? 1 : 0;
  if (canShape && Pen.shape != shape) {
    Out += cursor.block ? Profile.blockShape : Profile.normalShape;
    Pen.shape = shape;
  }
  // Without a shape sequence, the very visible cursor stands for the block.
  const int visibility = !canShape && cursor.block && !Profile.veryVisibleCursor.empty() ? 2 : 1;
  if (Pen.visibility != visibility) {
    Out += visibility == 2 ? Profile.veryVisibleCursor : Profile.showCursor;
    Pen.visibility = visibility;
  }
}

std::string TFrameWriter::Write(const std::vector<int>& cells, const TCursorState& cursor,
                                int height) {
  Target = cursor.visible && cursor.where.x >= 0 && cursor.where.y >= 0 &&
           cursor.where.x < Wanted.Width() && cursor.where.y < height;
  Where = cursor.where;
  // Hidden first, so that it is not seen running over the changes.
  if (!Target && Pen.visibility != 0 && !Profile.hideCursor.empty()) {
    Out += Profile.hideCursor;
    Pen.visibility = 0;
  }
  const int width = Wanted.Width();
  for (std::size_t i = 0; i < cells.size();) {
    const int index = cells[i];
    const int x = index % width;
    const int y = index / width;
    // Cells alike that follow on the same row go together.
    const TScreenCell& first = Wanted.At(x, y);
    int count = 1;
    while (i + std::size_t(count) < cells.size() &&
           cells[i + std::size_t(count)] == index + count && x + count < width &&
           Wanted.At(x + count, y) == first)
      ++count;
    Put(x, y, count);
    i += std::size_t(count);
  }
  PlaceCursor(cursor);
  return std::move(Out);
}

// What the next character typed at the cursor would add: the change from
// the attributes the frame ends in to those of the cell under the cursor.
std::size_t NextKeyCost(const TPen& pen, const TWanted& wanted, const TCursorState& cursor,
                        const TOutputProfile& profile) {
  if (!cursor.visible || pen.x != cursor.where.x || pen.y != cursor.where.y) return 0;
  const TCellLook look = LookOfAttribute(wanted.At(pen.x, pen.y).attr, profile.colors);
  return AttributeChange(pen.lookKnown ? &pen.look : nullptr, look, profile).size();
}

}  // namespace

std::string EncodeFrame(TShownScreen& shown, const TScreenBuffer& screen,
                        const TCursorState& cursor, int width, int height,
                        const TOutputProfile& profile) {
  if (width <= 0 || height <= 0) return {};
  const TWanted wanted(screen, width);
  std::vector<bool> unknownRows(std::size_t(height), false);
  const std::string scroll = ScrollShiftedRows(shown, screen, width, height, profile, unknownRows);
  const std::vector<int> cells = CellsToSend(shown, wanted, height, profile, unknownRows);
  const TPen start = PenOf(shown);
  TFrameWriter plain(wanted, profile, start, TReturn::Move);
  std::string bytes = plain.Write(cells, cursor, height);
  TPen pen = plain.FinalPen();
  // The other orders pay where a frame is a few cells, as after a key.
  constexpr std::size_t FewCells = 256;
  const bool canSave = !profile.saveCursor.empty() && !profile.restoreCursor.empty() &&
                       cursor.visible && start.x >= 0 && !cells.empty() && cells.size() <= FewCells;
  if (canSave) {
    std::size_t cost = bytes.size() + NextKeyCost(pen, wanted, cursor, profile);
    for (TReturn how : {TReturn::SaveThere, TReturn::GoFirst}) {
      TFrameWriter other(wanted, profile, start, how);
      std::string otherBytes = other.Write(cells, cursor, height);
      const std::size_t otherCost =
          otherBytes.size() + NextKeyCost(other.FinalPen(), wanted, cursor, profile);
      if (otherCost < cost) {
        cost = otherCost;
        bytes = std::move(otherBytes);
        pen = other.FinalPen();
      }
    }
  }
  for (int index : cells) shown.cells.cells[std::size_t(index)] = wanted.At(index);
  KeepPen(shown, pen);
  return scroll + bytes;
}

}  // namespace tv
