#include "program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "clock.h"
#include "idle_timer.h"

namespace tv {

namespace {

#ifdef BREVIUM_CHECK_DAMAGE
constexpr bool CheckDamageByDefault = true;
#else
constexpr bool CheckDamageByDefault = false;
#endif

int PaletteFor(TColorMode mode) {
  switch (mode) {
    case TColorMode::BlackWhite: return apBlackWhite;
    case TColorMode::Monochrome: return apMonochrome;
    default: return apColor;
  }
}

TRect ScreenRect(const TBackend& backend) {
  const TPoint s = backend.ScreenSize();
  return TRect(0, 0, std::max(0, s.X), std::max(0, s.Y));
}

// The views are laid out on at least two lines, so that menu bar, desktop
// and status line keep their places through a terminal too small to show
// them; the screen buffer clips.
TRect LayoutRect(const TBackend& backend) {
  TRect r = ScreenRect(backend);
  r.B.Y = std::max(r.B.Y, 2);
  return r;
}

// Waiting until the next full second lets the clock view change exactly
// on the second without any wake-up in between.
int MsToNextSecond() {
  const int ms = dos::CurrentClock().Now().Millisecond;
  return std::clamp(1000 - ms, 1, 1000);
}

}  // namespace

TProgram::TProgram(TBackend& backend) : TGroup(LayoutRect(backend)), Backend(backend) {
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
  AppPalette = PaletteFor(backend.ColorMode());
  const TRect s = ScreenRect(backend);
  Screen.Resize(s.B.X, s.B.Y);
  Damage.Resize(s.B.X, s.B.Y);
  CheckDamage = CheckDamageByDefault;
  CurCommandSet = TCommandSet::All();
  for (std::uint16_t c : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) CurCommandSet.DisableCmd(c);
}

TProgram::~TProgram() {
  // The subviews may still ask the program (command states) while they go.
  ModalView = nullptr;
  // Their timers go after the program's members.
  for (TIdleTimer* timer : Timers) timer->Program = nullptr;
}

void TProgram::InitViews() {
  if (ViewsCreated) return;
  ViewsCreated = true;
  const TRect r = GetExtent();
  if (auto d = InitDeskTop(r)) DeskTop = Insert(std::move(d));
  if (auto s = InitStatusLine(r)) StatusLine = Insert(std::move(s));
  if (auto m = InitMenuBar(r)) MenuBar = Insert(std::move(m));
}

std::unique_ptr<TDeskTop> TProgram::InitDeskTop(const TRect& bounds) {
  TRect r = bounds;
  r.A.Y += 1;
  r.B.Y -= 1;
  if (r.B.Y < r.A.Y) r.B.Y = r.A.Y;
  return std::make_unique<TDeskTop>(r);
}

std::unique_ptr<TMenuBar> TProgram::InitMenuBar(const TRect& bounds) {
  TRect r = bounds;
  r.B.Y = r.A.Y + 1;
  return std::make_unique<TMenuBar>(r, TMenu{});
}

std::unique_ptr<TStatusLine> TProgram::InitStatusLine(const TRect& bounds) {
  TRect r = bounds;
  r.A.Y = r.B.Y - 1;
  return std::make_unique<TStatusLine>(
      r, std::vector<TStatusDef>{
             {0, 0xFFFF, {{"~Alt-X~ Exit", kbAltX, cmQuit}, {"", kbF10, cmMenu}}}});
}

void TProgram::Run() {
  InitViews();
  ModalView = this;
  Execute();
  ModalView = nullptr;
}

void TProgram::RunPass() {
  InitViews();
  if (ModalView == nullptr) ModalView = this;
  TEvent e;
  GetEvent(e);
  HandleEvent(e);
  if (e.What != evNothing) EventError(e);
}

void TProgram::GetEvent(TEvent& event) {
  if (!Pending.empty()) {
    event = Pending.front();
    Pending.pop_front();
    IdlePassDue = true;
  } else if (Terminating()) {
    event = TEvent{};
  } else {
    WaitForInput(event);
  }
  if (Terminating()) {
    // Every modal loop ends; the outermost with cmQuit.
    TView* top = ModalView ? ModalView : this;
    top->EndModal(top == this ? cmQuit : cmCancel);
  }
  if (event.What == evNothing || event.What == evMouseAuto) Idle();
  if (StatusLine && IsForStatusLine(event)) StatusLine->HandleEvent(event);
}

// Keys go to the status line before anyone else (its shortcuts work in
// every modal loop), and so do presses on it.
bool TProgram::IsForStatusLine(const TEvent& event) {
  if (event.What == evKeyDown) return true;
  if (event.What != evMouseDown) return false;
  return FirstThat([&](TView* v) { return v->ContainsMouse(event); }) == StatusLine;
}

// Flushes the screen and blocks until input, a signal or the next second.
void TProgram::WaitForInput(TEvent& event) {
  if (IdlePassDue) RunIdlePass();
  FlushScreen();
  int timeout = MsToNextSecond();
  if (MouseHeld != 0) timeout = std::min(timeout, AutoRepeatMs);
  if (const int timer = MsToNextTimer(); timer >= 0)
    timeout = std::min(timeout, std::max(timer, 1));
  if (Backend.WaitEvent(event, timeout))
    TakeInput(event);
  else
    event = AutoRepeat();
  if (event.What != evNothing) IdlePassDue = true;
}

// A button held still repeats, for scroll arrows and drag scrolling; a
// release that never came stops repeating after a while.
TEvent TProgram::AutoRepeat() {
  TEvent event;
  if (MouseHeld != 0 && AutoRepeats < MaxAutoRepeats) {
    ++AutoRepeats;
    event.What = evMouseAuto;
    event.Mouse.Where = MouseWhere;
    event.Mouse.Buttons = MouseHeld;
  }
  return event;
}

// What the backend reported: mouse state kept for the repeats; a resize
// and a termination signal are dealt with here and leave no event.
void TProgram::TakeInput(TEvent& event) {
  if (event.What & (evMouseDown | evMouseUp | evMouseMove)) {
    MouseHeld = event.What == evMouseUp ? 0 : event.Mouse.Buttons;
    MouseWhere = event.Mouse.Where;
    AutoRepeats = 0;
  } else if (event.What == evResize) {
    Resize();
    event = TEvent{};
  } else if (event.What == evTerminate) {
    const long signal = event.Message.InfoInt != 0 ? event.Message.InfoInt : 15;
    event = TEvent{};
    Terminate(signal);
  }
}

void TProgram::Terminate(long signal) {
  if (Terminating()) return;
  TerminateSignal = signal;
  OnTerminate(signal);
}

// After an event, before the loop blocks: the empty pass the loop would
// make if it polled, so that what the event started (the end of an edit,
// the clock, the command states) is seen at once and drawn. The program's
// own handler sees it only from the main loop, as with every event.
void TProgram::RunIdlePass() {
  IdlePassDue = false;
  Idle();
  if (ModalView == nullptr || ModalView == this) {
    TEvent empty;
    HandleEvent(empty);
  }
}

void TProgram::PutEvent(const TEvent& event) { Pending.push_back(event); }

void TProgram::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown && event.KeyDown.KeyCode >= kbAlt1 &&
      event.KeyDown.KeyCode <= kbAlt9) {
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = cmSelectWindowNum;
    e.Message.InfoInt = event.KeyDown.KeyCode - kbAlt0;
    if (DeskTop) {
      DeskTop->HandleEvent(e);
      if (e.What == evNothing) ClearEvent(event);
    }
  }
  TGroup::HandleEvent(event);
  if (event.What == evCommand && event.Message.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::AddTimer(TIdleTimer* timer) { Timers.push_back(timer); }

void TProgram::RemoveTimer(TIdleTimer* timer) {
  Timers.erase(std::remove(Timers.begin(), Timers.end(), timer), Timers.end());
}

int TProgram::MsToNextTimer() const {
  int next = -1;
  for (const TIdleTimer* timer : Timers) {
    const int left = timer->MsLeft();
    if (left >= 0 && (next < 0 || left < next)) next = left;
  }
  return next;
}

// An action may start, stop, make or destroy timers: each is looked up
// again before it runs.
void TProgram::RunDueTimers() {
  const std::vector<TIdleTimer*> timers = Timers;
  for (TIdleTimer* timer : timers)
    if (std::find(Timers.begin(), Timers.end(), timer) != Timers.end()) timer->RunIfDue();
}

void TProgram::Idle() {
  RunDueTimers();
  if (StatusLine) StatusLine->Update();
  if (CommandSetChanged) {
    CommandSetChanged = false;
    // To the views only: Idle runs inside modal loops too, where the
    // application's own HandleEvent must not run.
    TEvent e;
    e.What = evBroadcast;
    e.Message.Command = cmCommandSetChanged;
    TGroup::HandleEvent(e);
  }
}

const TPalette& TProgram::GetPalette() const { return StandardAppPalette(AppPalette); }

std::unique_ptr<TView> TProgram::ValidView(std::unique_ptr<TView> view) {
  if (!view) {
    OutOfMemory();
    return nullptr;
  }
  if (LowMemory()) {
    view.reset();
    OutOfMemory();
    return nullptr;
  }
  if (!view->Valid(cmValid)) return nullptr;
  return view;
}

std::uint16_t TProgram::ExecuteDialog(std::unique_ptr<TView> dialog, void* data) {
  std::unique_ptr<TView> d = ValidView(std::move(dialog));
  if (!d) return cmCancel;
  if (data) d->SetData(data);
  TGroup* host = DeskTop ? static_cast<TGroup*>(DeskTop) : this;
  const std::uint16_t c = host->ExecView(d.get());
  if (c != cmCancel && data) d->GetData(data);
  return c;
}

TView* TProgram::InsertWindow(std::unique_ptr<TView> window) {
  std::unique_ptr<TView> w = ValidView(std::move(window));
  if (!w) return nullptr;
  TGroup* host = DeskTop ? static_cast<TGroup*>(DeskTop) : this;
  return host->Insert(std::move(w));
}

void TProgram::Suspend() { Backend.Suspend(); }

void TProgram::Resume() {
  Backend.Resume();
  Invalidate();
}

void TProgram::FlushScreen() {
  if (ScreenDirty) {
    Compose(TRect(0, 0, Screen.Width, Screen.Height));
  } else {
    for (const TRect& band : Damage.Bands()) Compose(band);
    if (CheckDamage) VerifyComposition();
  }
  // Views that ask again while being drawn are already on the screen.
  ScreenDirty = false;
  Damage.Clear();
  Backend.Flush(Screen, CursorState());
}

// Blank, then every view that reaches into the rectangle, back to front,
// its writes clipped to the rectangle: there, the screen becomes what a
// composition of the whole screen would give.
void TProgram::Compose(const TRect& screenRect) {
  Clip = screenRect;
  Clip.Intersect(TRect(0, 0, Screen.Width, Screen.Height));
  for (int y = Clip.A.Y; y < Clip.B.Y; ++y)
    for (int x = Clip.A.X; x < Clip.B.X; ++x) Screen.At(x, y) = TScreenCell{};
  Composing = true;
  Draw();
  Composing = false;
}

void TProgram::VerifyComposition() {
  const std::vector<TScreenCell> partial = Screen.Cells;
  Compose(TRect(0, 0, Screen.Width, Screen.Height));
  if (partial == Screen.Cells) return;
  const std::string report = DescribeMismatch(partial);
  if (OnDamageMismatch) {
    OnDamageMismatch(report);
  } else {
    std::fprintf(stderr, "%s\n", report.c_str());
    std::abort();
  }
}

std::string TProgram::DescribeMismatch(const std::vector<TScreenCell>& partial) {
  std::size_t at = 0;
  while (partial[at] == Screen.Cells[at]) ++at;
  const TPoint p{static_cast<int>(at % std::size_t(Screen.Width)),
                 static_cast<int>(at / std::size_t(Screen.Width))};
  // The front-most view at that cell, the one most likely to have changed.
  TView* v = this;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    TView* front = g->FirstThat([&](TView* c) {
      return (c->State & sfVisible) && c->GetExtent().Contains(c->MakeLocal(p));
    });
    if (front == nullptr) break;
    v = front;
  }
  char text[200];
  std::snprintf(text, sizeof text,
                "screen composed from damage differs at column %d, row %d: %02X/%02X where a "
                "full composition gives %02X/%02X, under a %s",
                p.X, p.Y, partial[at].Ch, partial[at].Attr, Screen.Cells[at].Ch,
                Screen.Cells[at].Attr, typeid(*v).name());
  return text;
}

void TProgram::Resize() {
  const TRect s = ScreenRect(Backend);
  AppPalette = PaletteFor(Backend.ColorMode());
  Screen.Resize(s.B.X, s.B.Y);
  Damage.Resize(s.B.X, s.B.Y);
  ChangeBounds(LayoutRect(Backend));
  Invalidate();
}

void TProgram::SetCommandState(const TCommandSet& commands, bool enable) {
  TCommandSet next = CurCommandSet;
  if (enable)
    next.EnableCmd(commands);
  else
    next.DisableCmd(commands);
  ReplaceCommands(next);
}

void TProgram::ReplaceCommands(const TCommandSet& commands) {
  if (commands == CurCommandSet) return;
  CurCommandSet = commands;
  // The views that show command states draw again on the broadcast.
  CommandSetChanged = true;
}

TCursorState TProgram::CursorState() {
  TCursorState cs;
  TView* v = FocusedLeaf();
  if (v == this || !(v->State & sfCursorVis) || !(v->State & sfFocused)) return cs;
  if (!v->GetExtent().Contains(v->Cursor)) return cs;
  // Hidden behind any view in front of it, or outside an owner.
  TPoint p = v->Cursor;
  for (TView* c = v; c->Owner; c = c->Owner) {
    if (!(c->State & sfVisible)) return cs;
    p = p + c->Origin;
    TGroup* g = c->Owner;
    if (!g->GetExtent().Contains(p)) return cs;
    for (TView* f = g->NextOf(c); f; f = g->NextOf(f))
      if ((f->State & sfVisible) && f->GetBounds().Contains(p)) return cs;
  }
  cs.Where = p;
  cs.Visible = Screen.Width > 0 && TRect(0, 0, Screen.Width, Screen.Height).Contains(p);
  cs.Block = (v->State & sfCursorIns) != 0;
  return cs;
}

}  // namespace tv
