/*
 * Supplies the base behaviour of views: geometry relative to the owner, clipped writes to the
 * screen buffer, colour mapping, states, focus, events and access to commands. Much of it walks
 * the Owner chain up to the root, and what needs the program falls back to a default or does
 * nothing while the view is detached. DrawView does not paint; it reports damage to the program,
 * which composes the damaged parts at the next flush by calling Draw, and the Write methods then
 * clip to the part being composed.
 */
#include "view.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "group.h"
#include "program.h"

namespace tv {

namespace {

// Clips a rectangle of view v's own coordinates by v and every owner and
// moves it to the root's coordinates; the root, or nullptr when nothing
// of it shows.
const TView* MapToRoot(const TView* v, TRect& r, TPoint& offset) {
  r.Intersect(v->GetExtent());
  offset = {0, 0};
  for (const TView* p = v;; p = p->Owner) {
    if (!(p->State & sfVisible) || r.Empty()) return nullptr;
    // The rectangle moves into the owner's coordinates before the owner's extent cuts it. For a
    // view at (2,1) in an owner at (10,5) under a root at (0,0), offset ends as (12,6), the view's
    // place on the screen.
    r.Move(p->Origin.X, p->Origin.Y);
    offset = offset + p->Origin;
    if (p->Owner == nullptr) return p;
    r.Intersect(p->Owner->GetExtent());
  }
}

// As MapToRoot, then clipped to the screen and to the part being composed.
bool ClipToScreen(TView* v, TRect& r, TPoint& offset, TScreenBuffer*& screen) {
  const TView* root = MapToRoot(v, r, offset);
  if (root == nullptr) return false;
  screen = const_cast<TView*>(root)->ScreenBuffer();
  // A tree whose root offers no screen buffer is not on a screen, so writes to it are dropped.
  if (screen == nullptr) return false;
  r.Intersect(TRect(0, 0, screen->Width, screen->Height));
  if (const TRect* clip = root->ComposeClip()) r.Intersect(*clip);
  return !r.Empty();
}

const TView* RootOf(const TView* v) {
  while (v->Owner) v = v->Owner;
  return v;
}

int Range(int value, int lo, int hi) { return value < lo ? lo : (value > hi ? hi : value); }

}  // namespace

TView::TView(const TRect& bounds) : Origin(bounds.A), Size(bounds.B - bounds.A) {}

TView::~TView() = default;

void TView::Draw() {
  TDrawBuffer b(Size.X);
  b.MoveChar(0, ' ', MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

// Asks for a later redraw. A hidden view asks for nothing, so code that hides or moves one must
// report the area it leaves through the owner.
void TView::DrawView() {
  if (!(State & sfVisible)) return;
  if (Owner)
    Owner->DrawArea(AreaInOwner());
  else if (TProgram* p = Program())
    p->Invalidate();
}

// The area is in this view's own coordinates. It is cut by the owners on the way up and dropped if
// one of them is hidden or the root is not the program.
void TView::DrawArea(const TRect& area) {
  TProgram* p = Program();
  if (p == nullptr) return;
  TRect r = area;
  TPoint offset;
  if (MapToRoot(this, r, offset) == p) p->DamageScreen(r);
}

// A shadow lies outside the bounds, to the right and below. Without it in the damaged area,
// remains of the shadow would stay on the screen after a move.
TRect TView::AreaInOwner() const {
  TRect r = GetBounds();
  if (State & sfShadow) {
    r.B.X += ShadowSize.X;
    r.B.Y += ShadowSize.Y;
  }
  return r;
}

TRect TView::DrawClip() const {
  TRect r = GetClipRect();
  if (const TRect* clip = RootOf(this)->ComposeClip()) {
    // The composition clip is in screen coordinates, so a copy is moved back by the view's global
    // origin. For a view at (10,5), a clip from (12,6) to (20,8) becomes (2,1) to (10,3).
    const TPoint g = MakeGlobal({0, 0});
    TRect c = *clip;
    r.Intersect(c.Move(-g.X, -g.Y));
  }
  return r;
}

bool TView::InDrawClip(const TRect& area) const {
  const TRect* clip = RootOf(this)->ComposeClip();
  // Outside a composition there is no clip to miss, so the answer is true.
  if (clip == nullptr) return true;
  const TPoint g = MakeGlobal({0, 0});
  TRect r = area;
  return !r.Move(g.X, g.Y).Intersect(*clip).Empty();
}

bool TView::Exposed() const {
  const TView* p = this;
  for (; p->Owner; p = p->Owner)
    if (!(p->State & sfVisible)) return false;
  return (p->State & sfVisible) && Program() != nullptr && !GetClipRect().Empty();
}

// The caller must supply w * h cells, row after row; each row is clipped on its own.
void TView::WriteBuf(int x, int y, int w, int h, const TScreenCell* cells) {
  for (int row = 0; row < h; ++row) {
    TRect r(x, y + row, x + w, y + row + 1);
    TPoint off;
    TScreenBuffer* screen = nullptr;
    if (!ClipToScreen(this, r, off, screen)) continue;
    // Skips the source cells cut off at the left. With the view at screen column 10, x = 2 and the
    // clipped row starting at column 15, copying starts at cell 15 - 10 - 2 = 3.
    const TScreenCell* src = cells + std::size_t(row) * std::size_t(w) + (r.A.X - off.X - x);
    std::copy_n(src, r.B.X - r.A.X, &screen->At(r.A.X, r.A.Y));
  }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& line) {
  // Keeps WriteBuf from reading past the end of the line buffer, which is repeated on each of the
  // h rows.
  w = std::min(w, line.Width());
  // Rows outside the part being composed would be clipped away one by one.
  const TRect clip = DrawClip();
  const int last = std::min(y + h, clip.B.Y);
  for (int row = std::max(y, clip.A.Y); row < last; ++row) WriteBuf(x, row, w, 1, line.Data());
}

void TView::WriteStr(int x, int y, std::string_view cp437, std::uint8_t colorIndex) {
  if (cp437.empty()) return;
  TDrawBuffer b(static_cast<int>(cp437.size()));
  b.MoveStr(0, cp437, MapColor(colorIndex));
  WriteBuf(x, y, b.Width(), 1, b.Data());
}

void TView::WriteAttr(int x, int y, int w, int h, std::uint8_t attr) {
  TRect r(x, y, x + w, y + h);
  TPoint off;
  TScreenBuffer* screen = nullptr;
  if (!ClipToScreen(this, r, off, screen)) return;
  for (int gy = r.A.Y; gy < r.B.Y; ++gy)
    for (int gx = r.A.X; gx < r.B.X; ++gx) screen->At(gx, gy).Attr = attr;
}

const TPalette& TView::GetPalette() const {
  static const TPalette none;
  return none;
}

// Translates an index through this view's palette and then each owner's, the result of one lookup
// being the index for the next. Entries count from 1, and an empty palette passes the index on
// unchanged. Zero or an index past a palette's end gives ErrorAttr.
std::uint8_t TView::MapColor(std::uint8_t index) const {
  if (index == 0) return ErrorAttr;
  int color = index;
  for (const TView* p = this; p; p = p->Owner) {
    const TPalette& pal = p->GetPalette();
    if (pal.Empty()) continue;
    if (color > pal.Size()) return ErrorAttr;
    color = pal[color];
    if (color == 0) return ErrorAttr;
  }
  return static_cast<std::uint8_t>(color);
}

// Maps two indexes at once: 0x0301 puts the colour for index 1 in the low byte and the one for
// index 3 in the high byte. A zero high byte stays zero instead of becoming ErrorAttr.
std::uint16_t TView::GetColor(std::uint16_t indexes) const {
  std::uint16_t result = MapColor(static_cast<std::uint8_t>(indexes & 0xFF));
  if (indexes & 0xFF00)
    result = static_cast<std::uint16_t>(result |
                                        (MapColor(static_cast<std::uint8_t>(indexes >> 8)) << 8));
  return result;
}

void TView::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && !(State & (sfSelected | sfDisabled)) &&
      (Options & ofSelectable)) {
    // The press that selects a view is used up by that unless ofFirstClick lets it through; it is
    // also used up when the focus is refused. Derived handlers that call this first then find
    // evNothing.
    if (!Focus() || !(Options & ofFirstClick)) ClearEvent(event);
  }
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  // Message returns this pointer to its caller, which thus learns which view took the event.
  event.Message.InfoPtr = this;
}

void TView::GetEvent(TEvent& event) {
  if (Owner)
    Owner->GetEvent(event);
  else
    event = TEvent{};
}

void TView::PutEvent(const TEvent& event) {
  if (Owner) Owner->PutEvent(event);
}

void TView::EventError(TEvent& event) {
  if (Owner) Owner->EventError(event);
}

// Waits for an event in the mask or a release, discarding others on the way; false means the
// button is up.
bool TView::MouseEvent(TEvent& event, std::uint16_t mask) {
  for (;;) {
    GetEvent(event);
    const TProgram* p = Program();
    // A terminating program hands out empty events without blocking, so waiting for a real release
    // could spin forever. Reporting one here ends the caller's loop.
    if (p == nullptr || p->Terminating()) {
      event.What = evMouseUp;
      return false;
    }
    if (event.What & (mask | evMouseUp)) break;
  }
  return event.What != evMouseUp;
}

bool TView::MouseInView(TPoint globalWhere) const {
  return GetExtent().Contains(MakeLocal(globalWhere));
}

bool TView::ContainsMouse(const TEvent& event) const {
  return (State & sfVisible) && MouseInView(event.Mouse.Where);
}

void TView::SetState(std::uint16_t aState, bool enable) {
  const std::uint16_t old = State;
  if (enable)
    State |= aState;
  else
    State = static_cast<std::uint16_t>(State & ~aState);
  if (State == old || Owner == nullptr) return;
  if (aState & sfVisible) {
    // Showing or hiding a selectable view can change which sibling should be current.
    if (Options & ofSelectable) Owner->ResetCurrent();
    // Goes to the owner directly because DrawView does nothing for a view that has just been
    // hidden.
    Owner->DrawArea(AreaInOwner());
  }
  if (aState & sfFocused) {
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = enable ? cmReceivedFocus : cmReleasedFocus;
    e.Message.InfoPtr = this;
    // The program's own handler sees only what its event loop hands it (a
    // menu opening moves the focus while the application must stay still).
    if (Owner == Program())
      Owner->TGroup::HandleEvent(e);
    else
      Owner->HandleEvent(e);
  }
  // The cursor is read at every flush; only other states change the look.
  if (aState & ~(sfCursorVis | sfCursorIns)) DrawView();
}

void TView::Show() {
  if (!(State & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

void TView::Select() {
  if (!(Options & ofSelectable)) return;
  if (Options & ofTopSelect) MakeFirst();
  if (Owner) Owner->SetCurrent(this, normalSelect);
}

// Focuses the owners first, then selects this view. The owner's current view can refuse to let go
// if it has ofValidate and fails Valid(cmReleasedFocus); the result is then false, though owners
// further up may already have been selected.
bool TView::Focus() {
  bool result = true;
  if (!(State & (sfSelected | sfModal)) && Owner) {
    result = Owner->Focus();
    if (result) {
      TView* cur = Owner->Current;
      if (cur == nullptr || !(cur->Options & ofValidate) || cur->Valid(cmReleasedFocus))
        Select();
      else
        result = false;
    }
  }
  return result;
}

void TView::MakeFirst() { PutInFrontOf(nullptr); }

void TView::PutInFrontOf(TView* target) {
  if (Owner == nullptr || target == this) return;
  const int me = Owner->IndexOf(this);
  int to = Owner->Count() - 1;
  if (target) {
    const int t = Owner->IndexOf(target);
    if (t < 0) return;
    // The position counts after this view has left its old place. Moving from 1 in front of a
    // target at 3 gives 3, as the target slips to 2; moving from 3 in front of a target at 1 gives
    // 2.
    to = t < me ? t + 1 : t;
  }
  Owner->MoveView(this, to);
  DrawView();
}

std::uint16_t TView::GetHelpCtx() const { return HelpCtx; }
bool TView::Valid(std::uint16_t) { return true; }
void TView::Awaken() {}
std::uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(std::uint16_t command) {
  TView* top = TopView();
  // A view that is itself on top does nothing here, which also keeps the call from recursing
  // without end.
  if (top && top != this) top->EndModal(command);
}

TView* TView::TopView() const {
  // The program's record of the running modal view comes first; the search for sfModal among the
  // owners serves when there is none.
  if (const TProgram* p = Program(); p && p->ModalView) return p->ModalView;
  const TView* v = this;
  while (v && !(v->State & sfModal)) v = v->Owner;
  return const_cast<TView*>(v);
}

std::size_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }
TRect TView::GetExtent() const { return TRect(0, 0, Size.X, Size.Y); }

TRect TView::GetClipRect() const {
  TRect r = GetExtent();
  TPoint d{0, 0};
  for (const TView* v = this; v->Owner; v = v->Owner) {
    d = d + v->Origin;
    TRect oe = v->Owner->GetExtent();
    // Brings the owner's extent into this view's coordinates. At column 5 in an owner 12 wide, it
    // spans -5 to 7, so a view 10 wide keeps columns 0 to 7, the end not included.
    oe.Move(-d.X, -d.Y);
    r.Intersect(oe);
  }
  return r;
}

void TView::ChangeBounds(const TRect& bounds) {
  // Taken before the bounds change, since the area left behind, shadow included, must be drawn
  // again too. Size limits are not applied here; Locate does that.
  const TRect before = AreaInOwner();
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
  if (Owner && (State & sfVisible)) Owner->DrawArea(before);
  DrawView();
}

void TView::Locate(TRect bounds) {
  TPoint mn, mx;
  SizeLimits(mn, mx);
  bounds.B.X = bounds.A.X + Range(bounds.B.X - bounds.A.X, mn.X, mx.X);
  bounds.B.Y = bounds.A.Y + Range(bounds.B.Y - bounds.A.Y, mn.Y, mx.Y);
  if (bounds != GetBounds()) ChangeBounds(bounds);
}

void TView::MoveTo(int x, int y) { Locate(TRect(x, y, x + Size.X, y + Size.Y)); }
void TView::GrowTo(int x, int y) { Locate(TRect(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y)); }

void TView::SizeLimits(TPoint& min, TPoint& max) const {
  min = {0, 0};
  if (Owner)
    max = Owner->Size;
  else
    max = {INT_MAX / 2, INT_MAX / 2};
}

// Pushes a view back inside a shrunken owner and remembers where it came from. A view 20 wide at
// column 60 goes to 30 when the owner narrows to 50, and returns to 60 once the owner is 80 wide
// again. If it was moved in the meantime, Origin differs from PushedTo and the new place becomes
// its home. Needs an owner; a view larger than the owner starts at 0.
TRect TView::KeptOnOwner() const {
  const TPoint home = Pushed && Origin == PushedTo ? PushedFrom : Origin;
  TPoint at = home;
  at.X = std::max(std::min(at.X, Owner->Size.X - Size.X), 0);
  at.Y = std::max(std::min(at.Y, Owner->Size.Y - Size.Y), 0);
  Pushed = at != home;
  PushedFrom = home;
  PushedTo = at;
  return TRect(at.X, at.Y, at.X + Size.X, at.Y + Size.Y);
}

namespace {

// Where an edge goes when the owner's size along it changed by `delta` to
// `ownerSize`: along with the far side, or (proportional) to the same
// fraction of the owner, rounded to the nearest cell.
int FollowOwner(int edge, int ownerSize, int delta, bool proportional) {
  if (!proportional) return edge + delta;
  const int before = ownerSize - delta;
  // Adding half the divisor rounds to nearest: edge 10 in an owner growing from 80 to 100 gives
  // (1000 + 40) / 80 = 13.
  return before == 0 ? edge : (edge * ownerSize + before / 2) / before;
}

}  // namespace

void TView::CalcBounds(TRect& bounds, TPoint delta) const {
  bounds = GetBounds();
  if (Owner == nullptr) return;
  if (GrowMode == 0) {
    bounds = KeptOnOwner();
    return;
  }
  const bool proportional = (GrowMode & gfGrowRel) != 0;
  const TPoint owner = Owner->Size;
  if (proportional) {
    // Moved or sized since the last resize: that is where it belongs now.
    if (!RelativeHome || RelativeHome->Placed != bounds)
      RelativeHome = TRelativeHome{bounds, owner - delta, bounds};
    // Each resize is computed from the remembered bounds and owner size, not from the last result,
    // so rounding errors do not add up over many resizes.
    bounds = RelativeHome->Bounds;
    delta = owner - RelativeHome->OwnerSize;
  }
  struct Edge {
    std::uint8_t Flag;
    int& At;
    int OwnerSize, Delta;
  } edges[] = {{gfGrowLoX, bounds.A.X, owner.X, delta.X},
               {gfGrowHiX, bounds.B.X, owner.X, delta.X},
               {gfGrowLoY, bounds.A.Y, owner.Y, delta.Y},
               {gfGrowHiY, bounds.B.Y, owner.Y, delta.Y}};
  // At refers into bounds, so this changes the result in place.
  for (Edge& e : edges)
    if (GrowMode & e.Flag) e.At = FollowOwner(e.At, e.OwnerSize, e.Delta, proportional);
  // Then within the view's size limits, keeping the top left corner. A
  // view that moves with the owner along an axis keeps its size there: cut
  // on a small screen, it would stay cut when the screen grows.
  TPoint mn, mx;
  SizeLimits(mn, mx);
  auto moves = [&](std::uint8_t both) { return !proportional && (GrowMode & both) == both; };
  // The inner std::max lets the minimum win when the owner is smaller than it.
  if (!moves(gfGrowLoX | gfGrowHiX))
    bounds.B.X = bounds.A.X + Range(bounds.B.X - bounds.A.X, mn.X, std::max(mn.X, mx.X));
  if (!moves(gfGrowLoY | gfGrowHiY))
    bounds.B.Y = bounds.A.Y + Range(bounds.B.Y - bounds.A.Y, mn.Y, std::max(mn.Y, mx.Y));
  // Lets the next call tell whether the view was moved or sized in between.
  if (proportional) RelativeHome->Placed = bounds;
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v; v = v->Owner) local = local + v->Origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  for (const TView* v = this; v; v = v->Owner) global = global - v->Origin;
  return global;
}

void TView::SetCursor(int x, int y) { Cursor = {x, y}; }
void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::BlockCursor() { SetState(sfCursorIns, true); }
void TView::NormalCursor() { SetState(sfCursorIns, false); }

bool TView::CommandEnabled(std::uint16_t command) const {
  const TProgram* p = Program();
  // Without a program there is no command set to consult, so commands count as enabled.
  return p == nullptr || p->IsEnabled(command);
}

void TView::EnableCommands(const TCommandSet& commands) { SetCmdState(commands, true); }
void TView::DisableCommands(const TCommandSet& commands) { SetCmdState(commands, false); }
void TView::EnableCommand(std::uint16_t command) { SetCmdState(TCommandSet{command}, true); }
void TView::DisableCommand(std::uint16_t command) { SetCmdState(TCommandSet{command}, false); }

void TView::GetCommands(TCommandSet& commands) const {
  if (const TProgram* p = Program())
    commands = p->CurCommandSet;
  else
    commands = TCommandSet::All();
}

void TView::SetCommands(const TCommandSet& commands) {
  if (TProgram* p = Program()) p->ReplaceCommands(commands);
}

void TView::SetCmdState(const TCommandSet& commands, bool enable) {
  // The set changes at once, but views hear of it only at the program's next Idle, so several
  // changes in a row cost one broadcast.
  if (TProgram* p = Program()) p->SetCommandState(commands, enable);
}

// Climbs until TProgram's override returns itself; a tree without a program at its root gives
// nullptr.
TProgram* TView::Program() { return Owner ? Owner->Program() : nullptr; }
const TProgram* TView::Program() const { return const_cast<TView*>(this)->Program(); }

void TView::Beep() {
  if (TProgram* p = Program()) p->Backend.Beep();
}

// Delivers the event at once, bypassing the queue. The result is the InfoPtr left by whoever
// cleared the event, or nullptr when nobody did.
void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr) {
  if (receiver == nullptr) return nullptr;
  TEvent e;
  e.What = what;
  e.Message.Command = command;
  e.Message.InfoPtr = infoPtr;
  receiver->HandleEvent(e);
  return e.What == evNothing ? e.Message.InfoPtr : nullptr;
}

}  // namespace tv
