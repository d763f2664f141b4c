#include "group.h"

#include <algorithm>

#include "program.h"

namespace tv {

namespace {

bool CanBeCurrent(const TView* v) {
  return v && (v->State & sfVisible) && !(v->State & sfDisabled) &&
         ((v->Options & ofSelectable) || (v->State & sfModal));
}

}  // namespace

TGroup::TGroup(const TRect& bounds) : TView(bounds) { EventMask = 0xFFFF; }

TGroup::~TGroup() {
  // Subviews go before the group, front first; their back links are cut
  // first so that nothing reaches a half-destroyed owner.
  Current = nullptr;
  for (auto& v : Subviews) v.View->Owner = nullptr;
  while (!Subviews.empty()) Subviews.pop_back();
}

TView* TGroup::Insert(std::unique_ptr<TView> view) {
  return InsertBefore(std::move(view), nullptr);
}

TView* TGroup::InsertBefore(std::unique_ptr<TView> view, TView* target) {
  if (!view) return nullptr;
  TView* p = view.get();
  return Attach(TSubview{p, std::move(view)}, target);
}

TView* TGroup::Attach(TSubview entry, TView* target) {
  TView* p = entry.View;
  p->Owner = this;
  if (p->Options & ofCenterX) p->Origin.X = (Size.X - p->Size.X) / 2;
  if (p->Options & ofCenterY) p->Origin.Y = (Size.Y - p->Size.Y) / 2;
  const int at = target ? IndexOf(target) : -1;
  if (at < 0)
    Subviews.push_back(std::move(entry));
  else
    Subviews.insert(Subviews.begin() + at, std::move(entry));
  if (State & sfActive) p->SetState(sfActive, true);
  if (CanBeCurrent(p) && (Current == nullptr || (p->Options & ofTopSelect)))
    SetCurrent(p, normalSelect);
  if (Program()) p->Awaken();
  InvalidateScreen();
  return p;
}

std::unique_ptr<TView> TGroup::Remove(TView* view) {
  const int at = IndexOf(view);
  if (at < 0 || !Subviews[std::size_t(at)].Owned) return nullptr;
  std::unique_ptr<TView> out = std::move(Subviews[std::size_t(at)].Owned);
  Detach(at);
  return out;
}

void TGroup::ReturnLent(TView* view) {
  const int at = IndexOf(view);
  if (at >= 0 && !Subviews[std::size_t(at)].Owned) Detach(at);
}

void TGroup::Detach(int index) {
  TView* view = Subviews[std::size_t(index)].View;
  const bool wasCurrent = Current == view;
  if (wasCurrent) {
    FocusView(view, false);
    view->SetState(sfSelected, false);
    Current = nullptr;
  }
  InvalidateScreen();
  Subviews.erase(Subviews.begin() + index);
  view->Owner = nullptr;
  if (wasCurrent) ResetCurrent();
}

void TGroup::Delete(TView* view) { Remove(view).reset(); }

TView* TGroup::First() const { return Subviews.empty() ? nullptr : Subviews.front().View; }
TView* TGroup::Last() const { return Subviews.empty() ? nullptr : Subviews.back().View; }

int TGroup::IndexOf(const TView* view) const {
  for (std::size_t i = 0; i < Subviews.size(); ++i)
    if (Subviews[i].View == view) return static_cast<int>(i);
  return -1;
}

TView* TGroup::NextOf(const TView* view) const {
  const int i = IndexOf(view);
  return i >= 0 && i + 1 < Count() ? Subviews[std::size_t(i + 1)].View : nullptr;
}

TView* TGroup::PrevOf(const TView* view) const {
  const int i = IndexOf(view);
  return i > 0 ? Subviews[std::size_t(i - 1)].View : nullptr;
}

std::vector<TView*> TGroup::Snapshot(bool frontFirst) const {
  std::vector<TView*> out;
  out.reserve(Subviews.size());
  for (auto& v : Subviews) out.push_back(v.View);
  if (frontFirst) std::reverse(out.begin(), out.end());
  return out;
}

void TGroup::MoveView(TView* view, int newIndex) {
  const int at = IndexOf(view);
  if (at < 0 || at == newIndex) return;
  TSubview v = std::move(Subviews[std::size_t(at)]);
  Subviews.erase(Subviews.begin() + at);
  newIndex = std::clamp(newIndex, 0, Count());
  Subviews.insert(Subviews.begin() + newIndex, std::move(v));
}

void TGroup::ForEach(const std::function<void(TView*)>& action) {
  // A view the action removed is skipped.
  for (TView* v : Snapshot(false))
    if (IndexOf(v) >= 0) action(v);
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  for (auto it = Subviews.rbegin(); it != Subviews.rend(); ++it)
    if (test(it->View)) return it->View;
  return nullptr;
}

void TGroup::FocusView(TView* view, bool enable) {
  if ((State & sfFocused) && view) view->SetState(sfFocused, enable);
}

void TGroup::SetCurrent(TView* view, selectMode mode) {
  if (Current == view) return;
  TView* old = Current;
  FocusView(old, false);
  if (mode != enterSelect && old) old->SetState(sfSelected, false);
  if (mode != leaveSelect && view) view->SetState(sfSelected, true);
  Current = view;
  FocusView(view, true);
}

void TGroup::ResetCurrent() {
  if (CanBeCurrent(Current)) return;
  SetCurrent(FirstThat(CanBeCurrent), normalSelect);
}

TView* TGroup::FindNext(bool forwards) const {
  const int n = Count();
  if (n == 0) return nullptr;
  const int dir = forwards ? 1 : -1;
  const int start = Current ? IndexOf(Current) : (forwards ? n - 1 : 0);
  for (int i = 1; i <= n; ++i) {
    const int idx = ((start + dir * i) % n + n) % n;
    TView* v = Subviews[std::size_t(idx)].View;
    if ((v->State & sfVisible) && !(v->State & sfDisabled) && (v->Options & ofSelectable))
      return v == Current ? nullptr : v;
  }
  return nullptr;
}

void TGroup::SelectNext(bool forwards) {
  if (TView* p = FindNext(forwards)) p->Select();
}

bool TGroup::FocusNext(bool forwards) {
  TView* p = FindNext(forwards);
  return p ? p->Focus() : true;
}

// Whether `view` takes part in the current phase of handling `event`: a
// disabled view gets no input, pre- and post-processing are by option.
// Offer then hands over only the kinds of event in the view's mask.
bool TGroup::TakesPart(const TView* view, const TEvent& event) const {
  if (view == nullptr || event.What == evNothing) return false;
  if ((view->State & sfDisabled) && (event.What & (positionalEvents | focusedEvents))) return false;
  switch (Phase) {
    case phPreProcess: return (view->Options & ofPreProcess) != 0;
    case phPostProcess: return (view->Options & ofPostProcess) != 0;
    default: return true;
  }
}

void TGroup::Offer(TView* view, TEvent& event) {
  if (TakesPart(view, event) && (event.What & view->EventMask)) view->HandleEvent(event);
}

// Every subview, front first; one that an earlier handler removed is skipped.
void TGroup::OfferToAll(TEvent& event) {
  for (TView* v : Snapshot(true))
    if (IndexOf(v) >= 0) Offer(v, event);
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evNothing) return;
  if (event.What & focusedEvents) {
    // Keys and commands: the views that look first, the current view, the
    // views that look after it.
    for (phaseType phase : {phPreProcess, phFocused, phPostProcess}) {
      Phase = phase;
      if (phase == phFocused)
        Offer(Current, event);
      else
        OfferToAll(event);
    }
    Phase = phFocused;
    return;
  }
  Phase = phFocused;
  if (event.What & positionalEvents)
    Offer(FirstThat([&](TView* v) { return v->ContainsMouse(event); }), event);
  else
    OfferToAll(event);  // broadcasts
}

// Puts the group back as it was when a modal run ends, also by exception.
struct TModalRun {
  TGroup* Group;
  TView* View;
  std::uint16_t Options;
  TView* Current;
  TProgram* Prog;
  TView* Top;
  TCommandSet Commands;
  bool Lent;

  ~TModalRun() {
    if (Prog) Prog->ModalView = Top;
    Group->SetCurrent(Group->IndexOf(Current) >= 0 ? Current : nullptr, leaveSelect);
    View->SetState(sfModal, false);
    View->Options = Options;
    if (Lent) Group->ReturnLent(View);
    Group->ResetCurrent();
    Group->SetCommands(Commands);
  }
};

// Ownership in a modal run, one owner at a time: a view that belongs to
// this group (a menu bar, a window) stays ours. A view without an owner
// belongs to the caller, on its stack or in its unique_ptr (a dialog, a
// message box, a pull-down box), and is only lent: listed among our
// subviews while it runs, so that it draws and gets events, never owned,
// never destroyed by us, and unlisted again when the run ends.
std::uint16_t TGroup::ExecView(TView* p) {
  if (p == nullptr) return cmCancel;
  TProgram* prog = Program();
  TCommandSet saved;
  GetCommands(saved);
  const std::uint16_t options = p->Options;
  TView* current = Current;
  const bool lent = p->Owner == nullptr;
  if (lent) {
    p->Options = static_cast<std::uint16_t>(p->Options & ~ofTopSelect);
    Attach(TSubview{p, nullptr}, nullptr);
  }
  TModalRun run{this, p, options, current, prog, prog ? prog->ModalView : nullptr, saved, lent};
  p->Options = static_cast<std::uint16_t>(p->Options & ~ofSelectable);
  p->SetState(sfModal, true);
  SetCurrent(p, enterSelect);
  if (prog) prog->ModalView = p;
  return p->Execute();
}

// The modal loop: events until EndModal names a command that the group
// accepts (Valid), or the program is ending.
std::uint16_t TGroup::Execute() {
  for (;;) {
    const std::uint16_t command = RunUntilEndModal();
    if (Valid(command) || (Program() && Program()->Terminating())) return command;
  }
}

std::uint16_t TGroup::RunUntilEndModal() {
  EndState = 0;
  while (EndState == 0) {
    TEvent e;
    GetEvent(e);
    HandleEvent(e);
    if (e.What != evNothing) EventError(e);
  }
  return EndState;
}

void TGroup::EndModal(std::uint16_t command) {
  if (State & sfModal)
    EndState = command;
  else
    TView::EndModal(command);
}

// A view opening or closing changes what every view behind it shows.
void TGroup::InvalidateScreen() {
  if (TProgram* p = Program()) p->Invalidate();
}

void TGroup::Draw() {
  for (TView* v : Snapshot(false)) {
    if (!(v->State & sfVisible) || !InDrawClip(v->AreaInOwner())) continue;
    v->Draw();
    if (v->State & sfShadow) {
      const TRect b = v->GetBounds();
      WriteAttr(b.B.X, b.A.Y + ShadowSize.Y, ShadowSize.X, b.Height(), ShadowAttr);
      WriteAttr(b.A.X + ShadowSize.X, b.B.Y, b.Width() - ShadowSize.X, ShadowSize.Y, ShadowAttr);
    }
  }
}

void TGroup::Redraw() { DrawView(); }

void TGroup::ChangeBounds(const TRect& bounds) {
  const TPoint d = (bounds.B - bounds.A) - Size;
  if (Owner && (State & sfVisible)) Owner->DrawArea(AreaInOwner());
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
  if (d.X != 0 || d.Y != 0) {
    ForEach([d](TView* v) {
      TRect r;
      v->CalcBounds(r, d);
      v->ChangeBounds(r);
    });
  }
  DrawView();
}

void TGroup::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  const std::uint16_t passed = aState & (sfActive | sfDragging);
  if (passed) ForEach([=](TView* v) { v->SetState(passed, enable); });
  if ((aState & sfFocused) && Current) Current->SetState(sfFocused, enable);
}

std::uint16_t TGroup::GetHelpCtx() const {
  std::uint16_t h = Current ? Current->GetHelpCtx() : hcNoContext;
  if (h == hcNoContext) h = TView::GetHelpCtx();
  return h;
}

bool TGroup::Valid(std::uint16_t command) {
  if (command == cmReleasedFocus)
    return Current == nullptr || !(Current->Options & ofValidate) || Current->Valid(command);
  for (TView* v : Snapshot(false))
    if (IndexOf(v) >= 0 && !v->Valid(command)) return false;
  return true;
}

void TGroup::Awaken() {
  ForEach([](TView* v) { v->Awaken(); });
}

std::size_t TGroup::DataSize() {
  std::size_t n = 0;
  for (auto& v : Subviews) n += v.View->DataSize();
  return n;
}

void TGroup::GetData(void* rec) {
  std::size_t at = 0;
  for (auto& v : Subviews) {
    v.View->GetData(static_cast<char*>(rec) + at);
    at += v.View->DataSize();
  }
}

void TGroup::SetData(const void* rec) {
  std::size_t at = 0;
  for (auto& v : Subviews) {
    v.View->SetData(static_cast<const char*>(rec) + at);
    at += v.View->DataSize();
  }
}

TView* TGroup::FocusedLeaf() {
  TView* v = this;
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (g->Current == nullptr) break;
    v = g->Current;
  }
  return v;
}

}  // namespace tv
