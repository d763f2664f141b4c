// A frame: the cells that differ from what the terminal shows, rows that
// moved together scrolled, and of the orders of sending the cheapest.
#include "frame_encoder.h"

#include <array>
#include <cstring>
#include <vector>

#include "row_shift.h"

namespace tv {

void TShownScreen::Forget() {
  CellsKnown = false;
  CursorX = -1;
  CursorY = -1;
  LookKnown = false;
  Visibility = -1;
  Shape = -1;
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
  int X = -1, Y = -1;
  bool LookKnown = false;
  TCellLook Look;
  int Visibility = -1;
  int Shape = -1;
};

TPen PenOf(const TShownScreen& shown) {
  return {shown.CursorX, shown.CursorY, shown.LookKnown, shown.Look, shown.Visibility, shown.Shape};
}

void KeepPen(TShownScreen& shown, const TPen& pen) {
  shown.CursorX = pen.X;
  shown.CursorY = pen.Y;
  shown.LookKnown = pen.LookKnown;
  shown.Look = pen.Look;
  shown.Visibility = pen.Visibility;
  shown.Shape = pen.Shape;
}

// The screen the terminal is to show: `screen`, blank beyond its edges.
class TWanted {
 public:
  TWanted(const TScreenBuffer& screen, int width) : Screen(screen), Columns(width) {}
  const TScreenCell& At(int index) const { return At(index % Columns, index / Columns); }
  const TScreenCell& At(int x, int y) const {
    static const TScreenCell Blank{};
    return x < Screen.Width && y < Screen.Height ? Screen.At(x, y) : Blank;
  }
  int Width() const { return Columns; }
  // Whether row y is `cells` (Width() of them), in one comparison.
  bool SameRow(int y, const TScreenCell* cells) const {
    return Screen.Width == Columns && y < Screen.Height &&
           std::memcmp(&Screen.At(0, y), cells, std::size_t(Columns) * sizeof(TScreenCell)) == 0;
  }

 private:
  const TScreenBuffer& Screen;
  int Columns;
};

// Two cells that the terminal shows alike (a colour of the same look in
// monochrome); the glyphs are compared only where the bytes differ.
bool LooksAlike(const TScreenCell& a, const TScreenCell& b, const TOutputProfile& profile) {
  if (a.Ch != b.Ch && profile.Glyph[a.Ch] != profile.Glyph[b.Ch]) return false;
  return a.Attr == b.Attr ||
         LookOfAttribute(a.Attr, profile.Colors) == LookOfAttribute(b.Attr, profile.Colors);
}

// The cells to send, as row-major indexes. A change the terminal cannot
// show (a colour of the same look in monochrome) is only taken note of.
std::vector<int> CellsToSend(TShownScreen& shown, const TWanted& wanted, int height,
                             const TOutputProfile& profile, const std::vector<bool>& unknownRows) {
  const int width = wanted.Width();
  const bool all = !shown.CellsKnown || shown.Cells.Width != width || shown.Cells.Height != height;
  if (all) shown.Cells.Resize(width, height);
  shown.CellsKnown = true;
  std::vector<int> send;
  for (int y = 0; y < height; ++y) {
    const TScreenCell* old = &shown.Cells.At(0, y);
    const bool whole = all || unknownRows[std::size_t(y)];
    if (!whole && wanted.SameRow(y, old)) continue;
    for (int x = 0; x < width; ++x) {
      if (profile.LastCellScrolls && x == width - 1 && y == height - 1) continue;
      const TScreenCell& cell = wanted.At(x, y);
      if (!whole && old[x] == cell) continue;
      if (!whole && LooksAlike(old[x], cell, profile)) {
        shown.Cells.At(x, y) = cell;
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
  for (int x = 0; x < screen.Width; ++x) {
    const std::uint8_t a = screen.At(x, y).Attr;
    if (++count[a] > count[attr]) attr = a;
  }
  const TCellLook look = LookOfAttribute(attr, profile.Colors);
  std::string out = CursorMotion(shown.CursorX, shown.CursorY, 0, y);
  out += AttributeChange(shown.LookKnown ? &shown.Look : nullptr, look, profile);
  out += "\x1b[2K";
  shown.CursorX = 0;
  shown.CursorY = y;
  shown.Look = look;
  shown.LookKnown = true;
  for (int x = 0; x < shown.Cells.Width; ++x) shown.Cells.At(x, y) = TScreenCell{' ', attr};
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
  if (!profile.ScrollRegions || !shown.CellsKnown || screen.Width != width ||
      screen.Height != height || shown.Cells.Width != width || shown.Cells.Height != height)
    return {};
  const TRowShift shift = FindRowShift(shown.Cells, screen, ScrollCost);
  if (shift.By == 0) return {};
  std::string out =
      "\x1b[" + std::to_string(shift.Top + 1) + ';' + std::to_string(shift.Bottom + 1) + 'r';
  if (shift.By > 0) {
    out += CursorMotion(-1, -1, 0, shift.Bottom);
    out.append(std::size_t(shift.By), '\n');
  } else {
    out += CursorMotion(-1, -1, 0, shift.Top);
    for (int i = 0; i < -shift.By; ++i) out += "\x1bM";
  }
  // Resetting the region takes the cursor home.
  out += "\x1b[r";
  ApplyRowShift(shown.Cells, shift, unknownRows);
  shown.CursorX = 0;
  shown.CursorY = 0;
  if (profile.BackColorErase && profile.Colors >= 8)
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
  if (!Pen.LookKnown || Pen.Y < 0 || x <= Pen.X) return bridge;
  for (int g = Pen.X; g < x; ++g) {
    const TScreenCell& same = Wanted.At(g, Pen.Y);
    if (LookOfAttribute(same.Attr, Profile.Colors) != Pen.Look) return {};
    bridge += Profile.Glyph[same.Ch];
    if (bridge.size() >= limit) return {};
  }
  return bridge;
}

// The cursor to (x, y) by the shorter of a motion and the cells between.
void TFrameWriter::Travel(int x, int y) {
  const std::string motion = CursorMotion(Pen.X, Pen.Y, x, y);
  const std::string bridge = Pen.Y == y ? Bridge(x, motion.size()) : std::string();
  Out += bridge.empty() ? motion : bridge;
  Pen.X = x;
  Pen.Y = y;
}

void TFrameWriter::MoveTo(int x, int y) {
  const bool first = !Moved;
  Moved = true;
  if (Pen.X == x && Pen.Y == y) return;
  if (Target && !Saved && Pen.X >= 0) {
    if (first && How == TReturn::GoFirst) Travel(Where.X, Where.Y);
    if (How != TReturn::Move && Pen.X == Where.X && Pen.Y == Where.Y) Save();
    if (Pen.X == x && Pen.Y == y) return;
  }
  Travel(x, y);
}

void TFrameWriter::Save() {
  Out += Profile.SaveCursor;
  Saved = true;
  SavedPen = Pen;
}

void TFrameWriter::SetLook(const TCellLook& look) {
  if (Pen.LookKnown && Pen.Look == look) return;
  Out += AttributeChange(Pen.LookKnown ? &Pen.Look : nullptr, look, Profile);
  Pen.Look = look;
  Pen.LookKnown = true;
}

// `count` cells of one row from (x, y), all alike.
void TFrameWriter::Put(int x, int y, int count) {
  const TScreenCell& cell = Wanted.At(x, y);
  MoveTo(x, y);
  const TCellLook look = LookOfAttribute(cell.Attr, Profile.Colors);
  SetLook(look);
  const std::string& glyph = Profile.Glyph[cell.Ch];
  if (glyph == " " && Erase(x, count, look)) return;
  if (!Repeat(glyph, count))
    for (int i = 0; i < count; ++i) Out += glyph;
  Advance(x, y, count);
}

// Blanks by an erase, where it fills with the colour of the look and is
// shorter than the blanks; the cursor stays where it is.
bool TFrameWriter::Erase(int x, int count, const TCellLook& look) {
  if (count < 2 || !Profile.BackColorErase || Profile.Colors < 8 || look.Underline || look.Reverse)
    return false;
  if (Profile.EraseLine && x + count == Wanted.Width()) {
    Out += "\x1b[K";
    return true;
  }
  // Repeated blanks move the cursor on as well, for one byte more.
  if (!Profile.EraseChars || Profile.RepeatChar) return false;
  std::string erase = "\x1b[" + std::to_string(count) + "X";
  // The cursor is then to be moved past them, for as many bytes.
  if (erase.size() + erase.size() >= std::size_t(count)) return false;
  Out += erase;
  return true;
}

bool TFrameWriter::Repeat(const std::string& glyph, int count) {
  if (count < 2 || !Profile.RepeatChar) return false;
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
  Pen.X = wraps ? -1 : x + count;
  Pen.Y = wraps ? -1 : y;
}

void TFrameWriter::PlaceCursor(const TCursorState& cursor) {
  if (!Target) return;
  if (Saved && (Pen.X != Where.X || Pen.Y != Where.Y)) {
    Out += Profile.RestoreCursor;
    Pen.LookKnown = SavedPen.LookKnown;
    Pen.Look = SavedPen.Look;
  } else {
    Travel(Where.X, Where.Y);
  }
  Pen.X = Where.X;
  Pen.Y = Where.Y;
  const bool canShape = !Profile.BlockShape.empty();
  const int shape = cursor.Block ? 1 : 0;
  if (canShape && Pen.Shape != shape) {
    Out += cursor.Block ? Profile.BlockShape : Profile.NormalShape;
    Pen.Shape = shape;
  }
  // Without a shape sequence, the very visible cursor stands for the block.
  const int visibility = !canShape && cursor.Block && !Profile.VeryVisibleCursor.empty() ? 2 : 1;
  if (Pen.Visibility != visibility) {
    Out += visibility == 2 ? Profile.VeryVisibleCursor : Profile.ShowCursor;
    Pen.Visibility = visibility;
  }
}

std::string TFrameWriter::Write(const std::vector<int>& cells, const TCursorState& cursor,
                                int height) {
  Target = cursor.Visible && cursor.Where.X >= 0 && cursor.Where.Y >= 0 &&
           cursor.Where.X < Wanted.Width() && cursor.Where.Y < height;
  Where = cursor.Where;
  // Hidden first, so that it is not seen running over the changes.
  if (!Target && Pen.Visibility != 0 && !Profile.HideCursor.empty()) {
    Out += Profile.HideCursor;
    Pen.Visibility = 0;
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
  if (!cursor.Visible || pen.X != cursor.Where.X || pen.Y != cursor.Where.Y) return 0;
  const TCellLook look = LookOfAttribute(wanted.At(pen.X, pen.Y).Attr, profile.Colors);
  return AttributeChange(pen.LookKnown ? &pen.Look : nullptr, look, profile).size();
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
  const bool canSave = !profile.SaveCursor.empty() && !profile.RestoreCursor.empty() &&
                       cursor.Visible && start.X >= 0 && !cells.empty() && cells.size() <= FewCells;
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
  for (int index : cells) shown.Cells.Cells[std::size_t(index)] = wanted.At(index);
  KeepPen(shown, pen);
  return scroll + bytes;
}

}  // namespace tv
