/*
 * Checks how a group picks its current view, routes events to its views, keeps their order and
 * runs modal loops. Most tests put logging views into a group on the desktop, hand an event
 * directly to that group and compare the shared log, whose order shows who saw the event and in
 * which phase. The modal tests work the other way round: they queue keys first and then call
 * ExecView, which returns only when the view ends its own loop, so every script must contain the
 * key that does so.
 */
#include "group.h"

#include <gtest/gtest.h>

#include <string>

#include "core_fixture.h"

namespace tv::coretest {
namespace {

// Records every event it sees, by name and phase, into a shared log.
class TLogView : public TView {
 public:
  // The full event mask lets every class of event through, so what is missing from the log was
  // held back by the group.
  TLogView(const TRect& r, std::string name, std::string* log)
      : TView(r), Name(std::move(name)), Log(log) {
    Options |= ofSelectable;
    EventMask = 0xFFFF;
  }
  void HandleEvent(TEvent& e) override {
    TView::HandleEvent(e);
    // The base class may use an event up, as with a press that only selects the view; such an
    // event is not logged.
    if (e.What == evNothing) return;
    const char* phase = Owner->Phase == phPreProcess    ? "pre"
                        : Owner->Phase == phPostProcess ? "post"
                                                        : "foc";
    *Log += Name + ":" + phase + " ";
    // A view consumes the key that matches the first letter of its name, so a test picks who
    // handles a key by the character it sends. The log entry comes first, so the consumer is
    // listed too.
    if (e.What == evKeyDown && e.KeyDown.CharCode == static_cast<std::uint8_t>(Name[0]))
      ClearEvent(e);
    // InfoPtr carries the view that got the focus. The cast needs that view to be a TLogView.
    if (e.What == evBroadcast && e.Message.Command == cmReceivedFocus && e.Message.InfoPtr != this)
      *Log += "(" + static_cast<TLogView*>(e.Message.InfoPtr)->Name + " got focus) ";
  }
  std::string Name;
  std::string* Log;
};

class GroupTest : public CoreTest {
 protected:
  // The group itself has to be selected on the desktop, or its current view would be selected but
  // not focused. The desktop owns it; G only points to it.
  GroupTest() {
    G = App.DeskTop->Insert(std::make_unique<TGroup>(TRect(0, 0, 40, 10)));
    G->Options |= ofSelectable;
    G->Select();
  }
  // By default all the views share one cell, which does no harm where no mouse event is sent.
  TLogView* Add(const std::string& name, TRect r = TRect(0, 0, 1, 1)) {
    return G->Insert(std::make_unique<TLogView>(r, name, &Log));
  }
  TGroup* G;
  std::string Log;
};

TEST_F(GroupTest, FirstInsertedSelectableBecomesCurrentAndTabFollowsInsertionOrder) {
  auto* a = Add("a");
  auto* b = Add("b");
  auto* c = Add("c");
  // Cleared after the insertion, which is early enough: a is current already, and the flag is
  // looked at when the selection moves.
  c->Options &= static_cast<std::uint16_t>(~ofSelectable);
  auto* d = Add("d");
  EXPECT_EQ(G->Current, a);
  EXPECT_TRUE(a->GetState(sfSelected | sfFocused));
  G->SelectNext(true);
  EXPECT_EQ(G->Current, b);
  EXPECT_FALSE(a->GetState(sfFocused));
  EXPECT_TRUE(b->GetState(sfFocused));
  G->SelectNext(true);
  EXPECT_EQ(G->Current, d);  // c is not selectable
  G->SelectNext(true);
  EXPECT_EQ(G->Current, a);  // wraps
  G->SelectNext(false);
  EXPECT_EQ(G->Current, d);
  // Going backwards from the disabled d, the next stop is b, because c is still passed over.
  d->SetState(sfDisabled, true);
  G->SelectNext(false);
  EXPECT_EQ(G->Current, b);
  G->SelectNext(false);
  EXPECT_EQ(G->Current, a);
}

TEST_F(GroupTest, FocusMovesWithBroadcasts) {
  auto* a = Add("a");
  auto* b = Add("b");
  // Adding the views moves the focus as well, so the log is emptied before the step under test.
  Log.clear();
  b->Select();
  EXPECT_NE(Log.find("(b got focus)"), std::string::npos) << Log;
  EXPECT_TRUE(b->GetState(sfFocused));
  EXPECT_FALSE(a->GetState(sfSelected));
}

TEST_F(GroupTest, KeysGoThroughPreProcessFocusedAndPostProcess) {
  auto* pre = Add("p");
  pre->Options |= ofPreProcess;
  auto* focused = Add("f");
  auto* post = Add("q");
  post->Options |= ofPostProcess;
  auto* other = Add("o");
  (void)other;
  // The first view added became current, so the one meant to have the focus must be selected
  // explicitly.
  focused->Select();
  Log.clear();
  TEvent e = TEvent::Key('z', 'z');
  G->HandleEvent(e);
  // The view o has neither flag nor focus and therefore sees nothing. Nobody takes the z, so the
  // event comes back unchanged.
  EXPECT_EQ(Log, "p:pre f:foc q:post ");
  EXPECT_EQ(e.What, evKeyDown);

  // Handled by the focused view: post-process never sees it.
  Log.clear();
  e = TEvent::Key('f', 'f');
  G->HandleEvent(e);
  EXPECT_EQ(Log, "p:pre f:foc ");
  EXPECT_EQ(e.What, evNothing);

  // Handled in pre-process: the focused view never sees it.
  Log.clear();
  e = TEvent::Key('p', 'p');
  G->HandleEvent(e);
  EXPECT_EQ(Log, "p:pre ");
}

TEST_F(GroupTest, DisabledViewsGetNoFocusedEvents) {
  auto* pre = Add("p");
  pre->Options |= ofPreProcess;
  // The flag for pre-processing does not help a disabled view: only the focused one sees the key.
  pre->SetState(sfDisabled, true);
  Add("f")->Select();
  Log.clear();
  TEvent e = TEvent::Key('z', 'z');
  G->HandleEvent(e);
  EXPECT_EQ(Log, "f:foc ");
}

TEST_F(GroupTest, BroadcastsReachEveryViewUntilOneAnswers) {
  Add("a");
  Add("b");
  Add("c");
  Log.clear();
  TEvent e;
  e.What = evBroadcast;
  e.Message.Command = cmScrollBarChanged;
  G->HandleEvent(e);
  // A later view is inserted in front of the earlier ones, so c comes first. Broadcasts go round
  // in a single pass without the pre and post phases.
  EXPECT_EQ(Log, "c:foc b:foc a:foc ");  // front to back
}

TEST_F(GroupTest, MouseGoesToTheTopmostViewUnderIt) {
  Add("a", TRect(0, 0, 10, 3));
  Add("b", TRect(5, 0, 15, 3));
  Log.clear();
  TEvent e;
  // A release is used because a press could be spent on selecting the view before it is logged.
  e.What = evMouseUp;
  // Column 7 lies in both views and goes to b, which is in front. Column 2 lies only in a, and
  // column 30 in neither, so there the event is not passed to the current view instead.
  e.Mouse.Where = G->MakeGlobal({7, 1});
  G->HandleEvent(e);
  EXPECT_EQ(Log, "b:foc ");
  Log.clear();
  e.Mouse.Where = G->MakeGlobal({2, 1});
  G->HandleEvent(e);
  EXPECT_EQ(Log, "a:foc ");
  Log.clear();
  e.Mouse.Where = G->MakeGlobal({30, 1});
  G->HandleEvent(e);
  EXPECT_EQ(Log, "");
}

TEST_F(GroupTest, PressOnAnUnselectedViewSelectsIt) {
  auto* a = Add("a", TRect(0, 0, 10, 3));
  auto* b = Add("b", TRect(20, 0, 30, 3));
  EXPECT_EQ(G->Current, a);
  TEvent e;
  e.What = evMouseDown;
  e.Mouse.Buttons = mbLeftButton;
  e.Mouse.Where = G->MakeGlobal({21, 1});
  G->HandleEvent(e);
  EXPECT_EQ(G->Current, b);
  EXPECT_EQ(e.What, evNothing);  // the selecting click is used up without ofFirstClick
}

TEST_F(GroupTest, RemoveHandsTheViewBackAndPicksANewCurrent) {
  auto* a = Add("a");
  auto* b = Add("b");
  // The returned pointer takes over ownership, so a stays alive and can still be examined below.
  std::unique_ptr<TView> out = G->Remove(a);
  ASSERT_EQ(out.get(), a);
  EXPECT_EQ(a->Owner, nullptr);
  EXPECT_FALSE(a->GetState(sfSelected));
  EXPECT_EQ(G->Current, b);
  EXPECT_EQ(G->Count(), 1);
  // A view that is no longer in the group gives null and changes nothing.
  EXPECT_EQ(G->Remove(a), nullptr);
  G->Delete(b);
  EXPECT_EQ(G->Current, nullptr);
  EXPECT_EQ(G->Count(), 0);
}

TEST_F(GroupTest, OrderFrontAndBack) {
  auto* a = Add("a");
  auto* b = Add("b");
  auto* c = Add("c");
  EXPECT_EQ(G->First(), a);
  EXPECT_EQ(G->Last(), c);
  // First is the view at the back and Last the one in front, so MakeFirst turns the order a b c
  // into b c a.
  a->MakeFirst();
  EXPECT_EQ(G->Last(), a);
  EXPECT_EQ(G->First(), b);
  // The order is now c b a, and NextOf goes one step towards the front. Inserting d before c puts
  // it behind all of them: d c b a.
  b->PutInFrontOf(c);
  EXPECT_EQ(G->NextOf(c), b);
  auto* d = G->InsertBefore(std::make_unique<TLogView>(TRect(0, 0, 1, 1), "d", &Log), c);
  EXPECT_EQ(G->NextOf(d), c);
  EXPECT_EQ(G->First(), d);
}

TEST_F(GroupTest, HelpContextFallsBackThroughOwners) {
  auto innerGroup = std::make_unique<TGroup>(TRect(0, 0, 10, 5));
  innerGroup->Options |= ofSelectable;
  auto* inner = G->Insert(std::move(innerGroup));
  auto* leaf = inner->Insert(std::make_unique<TLogView>(TRect(0, 0, 1, 1), "l", &Log));
  G->HelpCtx = 5;
  // The leaf and the inner group have no context yet, so the 5 of the outermost group counts. A
  // deeper view that sets one takes precedence.
  EXPECT_EQ(G->GetHelpCtx(), 5);
  inner->HelpCtx = 6;
  EXPECT_EQ(G->GetHelpCtx(), 6);
  leaf->HelpCtx = 7;
  EXPECT_EQ(G->GetHelpCtx(), 7);
  EXPECT_EQ(App.GetHelpCtx(), 7);
  leaf->HelpCtx = hcNoContext;
  inner->HelpCtx = hcNoContext;
  EXPECT_EQ(App.GetHelpCtx(), 5);
}

// A group that ends its modal loop on a key and counts Valid calls.
class TModal : public TGroup {
 public:
  explicit TModal(const TRect& r) : TGroup(r) {}
  void HandleEvent(TEvent& e) override {
    // Views inside the group see the event first; only a key that none of them used is counted
    // here.
    TGroup::HandleEvent(e);
    if (e.What == evKeyDown) {
      ++Keys;
      if (e.KeyDown.KeyCode == kbEnter) EndModal(cmOK);
      if (e.KeyDown.KeyCode == kbEsc) EndModal(cmCancel);
      ClearEvent(e);
    }
  }
  // The first OK is refused and later ones pass, so a script needs two Enter keys to end with
  // cmOK. Other commands pass without being counted.
  bool Valid(std::uint16_t command) override { return command != cmOK || ++OkChecks > 1; }
  int Keys = 0;
  int OkChecks = 0;
};

TEST_F(CoreTest, ExecViewRunsANestedLoopUntilEndModal) {
  // Lives on the stack, so the desktop must not keep or delete it when the loop ends.
  TModal dialog(TRect(10, 5, 30, 10));
  Backend.PushKey('a');
  Backend.PushTimeout();
  Backend.PushKey(kbEnter);  // refused once by Valid
  Backend.PushKey(kbEnter);
  const int idlesBefore = App.Idles;
  App.Seen.clear();
  const std::uint16_t result = App.DeskTop->ExecView(&dialog);
  EXPECT_EQ(result, cmOK);
  // The a and both Enter keys; the refused Enter counts because the loop simply went on after it.
  EXPECT_EQ(dialog.Keys, 3);
  EXPECT_EQ(dialog.OkChecks, 2);
  EXPECT_GT(App.Idles, idlesBefore);  // idle runs inside modal loops
  EXPECT_TRUE(App.Seen.empty());      // the application's HandleEvent does not
  EXPECT_EQ(dialog.Owner, nullptr);   // taken out again, still ours
  EXPECT_FALSE(dialog.GetState(sfModal));
  EXPECT_EQ(App.ModalView, nullptr);
}

// A view run without an owner stays its caller's: the group lists it for
// the run and hands nothing back when asked to let go of it.
TEST_F(CoreTest, AViewRunWithoutOwnerIsOnlyLent) {
  struct TProbe : TModal {
    using TModal::TModal;
    void HandleEvent(TEvent& e) override {
      if (e.What == evKeyDown && e.KeyDown.KeyCode == kbF2) {
        Listed = Owner != nullptr && Owner->IndexOf(this) >= 0;
        // The probe lives on the stack: handing it back as an owning pointer would delete it here.
        HandedBack = Owner->Remove(this) != nullptr;
        ClearEvent(e);
        return;
      }
      TModal::HandleEvent(e);
    }
    // Both start at the value that fails the test, so an F2 that never arrives is noticed.
    bool Listed = false;
    bool HandedBack = true;
  };
  TProbe probe(TRect(0, 0, 10, 5));
  Backend.PushKey(kbF2);
  Backend.PushKey(kbEsc);
  EXPECT_EQ(App.DeskTop->ExecView(&probe), cmCancel);
  EXPECT_TRUE(probe.Listed);
  EXPECT_FALSE(probe.HandedBack);
  EXPECT_EQ(probe.Owner, nullptr);
  EXPECT_EQ(App.DeskTop->IndexOf(&probe), -1);
}

TEST_F(CoreTest, ExecViewNestsAndRestoresTheTopView) {
  struct TOuter : TModal {
    using TModal::TModal;
    void HandleEvent(TEvent& e) override {
      if (e.What == evKeyDown && e.KeyDown.KeyCode == kbF2) {
        TModal inner(TRect(0, 0, 5, 5));
        // The inner loop runs inside this handler and takes its keys from the same script, so the
        // Esc ends it and only the Enter keys after it reach the outer view.
        InnerResult = Owner->ExecView(&inner);
        TopAfterInner = TopView();
        ClearEvent(e);
        return;
      }
      TModal::HandleEvent(e);
    }
    std::uint16_t InnerResult = 0;
    TView* TopAfterInner = nullptr;
  };
  TOuter outer(TRect(0, 0, 20, 10));
  Backend.PushKey(kbF2);
  Backend.PushKey(kbEsc);    // ends the inner one
  Backend.PushKey(kbEnter);  // refused once
  Backend.PushKey(kbEnter);
  // Set beforehand, so that the last check can tell restoring the earlier modal view from merely
  // clearing it.
  App.ModalView = &App;
  EXPECT_EQ(App.DeskTop->ExecView(&outer), cmOK);
  EXPECT_EQ(outer.InnerResult, cmCancel);
  EXPECT_EQ(outer.TopAfterInner, &outer);
  EXPECT_EQ(App.ModalView, &App);
}

TEST_F(CoreTest, DialogDataGoesInAndComesBackInTabOrder) {
  class TByte : public TView {
   public:
    using TView::TView;
    std::size_t DataSize() override { return 1; }
    void GetData(void* rec) override { *static_cast<char*>(rec) = Value; }
    void SetData(const void* rec) override {
      // Adding one on the way in makes the round trip visible: a comes back as b only if the view
      // received the byte and returned it.
      Value = static_cast<char>(*static_cast<const char*>(rec) + 1);
    }
    char Value = 0;
  };
  auto dialog = std::make_unique<TModal>(TRect(0, 0, 10, 5));
  dialog->Insert(std::make_unique<TByte>(TRect(0, 0, 1, 1)));
  dialog->Insert(std::make_unique<TByte>(TRect(0, 0, 1, 1)));
  char rec[2] = {'a', 'x'};
  Backend.PushKey(kbEnter);
  Backend.PushKey(kbEnter);
  // The dialog is given away and cannot be examined afterwards, so the result is read from rec.
  EXPECT_EQ(App.ExecuteDialog(std::move(dialog), rec), cmOK);
  EXPECT_EQ(rec[0], 'b');
  EXPECT_EQ(rec[1], 'y');

  auto cancelled = std::make_unique<TModal>(TRect(0, 0, 10, 5));
  cancelled->Insert(std::make_unique<TByte>(TRect(0, 0, 1, 1)));
  Backend.PushKey(kbEsc);
  // A cancelled dialog must not write back, or rec[0] would have become c.
  EXPECT_EQ(App.ExecuteDialog(std::move(cancelled), rec), cmCancel);
  EXPECT_EQ(rec[0], 'b');  // untouched
}

}  // namespace
}  // namespace tv::coretest
