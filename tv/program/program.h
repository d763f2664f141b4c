#pragma once
// TProgram / TApplication: the root group that owns the screen buffer,
// the command set and the event loop, over one backend.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "damage.h"
#include "desktop.h"
#include "group.h"
#include "history_list.h"
#include "menu.h"
#include "status_line.h"

namespace tv {

class TIdleTimer;

class TProgram : public TGroup {
 public:
  explicit TProgram(TBackend& backend);
  ~TProgram() override;

  // Creates desktop, status line and menu bar through the virtual Init*
  // (in that order, so the menu bar lies in front). A derived constructor
  // calls it first; Run calls it when nobody did.
  void InitViews();
  // Each gets the full extent and takes its part: by default the desktop
  // the lines between, an empty menu bar the top line, a status line with
  // "~Alt-X~ Exit" (and F10 for cmMenu) the bottom line. nullptr: none.
  virtual std::unique_ptr<TDeskTop> InitDeskTop(const TRect& bounds);
  virtual std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds);
  virtual std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds);

  TDeskTop* DeskTop = nullptr;  // owned as subviews
  TMenuBar* MenuBar = nullptr;
  TStatusLine* StatusLine = nullptr;
  int AppPalette = apColor;  // from the backend's colour mode

  // The main loop until EndModal(cmQuit) (or a termination signal).
  void Run();
  // One pass of the main loop: GetEvent, HandleEvent. For tests.
  void RunPass();

  // Queued events first; otherwise the screen is flushed and the backend
  // waited on until the next full second of the clock (so the clock view
  // ticks exactly) and an empty event comes back when nothing arrived, after
  // Idle. Keys and presses on the status line go to it first.
  void GetEvent(TEvent& event) override;
  void PutEvent(const TEvent& event) override;
  void EventError(TEvent&) override {}
  // cmQuit ends the loop; Alt+1..9 select windows by number.
  void HandleEvent(TEvent& event) override;
  // Status line update, the cmCommandSetChanged broadcast and the idle
  // timers that are due.
  virtual void Idle();
  // The timers whose actions Idle runs (idle_timer.h); they add and remove
  // themselves.
  void AddTimer(TIdleTimer* timer);
  void RemoveTimer(TIdleTimer* timer);
  const TPalette& GetPalette() const override;  // StandardAppPalette(AppPalette)

  // Low memory: the framework never runs short by itself; a program that
  // can says so here, and every new view then counts as failed.
  virtual void OutOfMemory() {}
  virtual bool LowMemory() const { return false; }
  // nullptr or low memory: OutOfMemory and nothing; a view that fails
  // Valid(cmValid) (and has said why) is destroyed. Else the view itself.
  std::unique_ptr<TView> ValidView(std::unique_ptr<TView> view);
  template <class T>
  std::unique_ptr<T> ValidView(std::unique_ptr<T> view) {
    return std::unique_ptr<T>(
        static_cast<T*>(ValidView(std::unique_ptr<TView>(std::move(view))).release()));
  }
  // Validates, fills from data (if given), runs on the desktop, reads back
  // into data unless cancelled, destroys. cmCancel when it could not run.
  std::uint16_t ExecuteDialog(std::unique_ptr<TView> dialog, void* data);
  // Validates and inserts on the desktop; nullptr when refused.
  TView* InsertWindow(std::unique_ptr<TView> window);

  // A terminating signal arrived: save what must be saved. The program
  // then ends every modal loop and Run returns.
  virtual void OnTerminate(long /*signal*/) {}
  // Ends the program for `signal` as if the backend had reported it: for
  // a signal that was taken while a child process ran. Only the first
  // counts.
  void Terminate(long signal);
  bool Terminating() const { return TerminateSignal != 0; }
  long TerminateSignal = 0;

  // A sixel picture over the cells from `cell` on, on a terminal that
  // draws them (backend.h); an empty one takes it away.
  bool DrawsPictures() { return Backend.DrawsSixels(); }
  void ShowPicture(TPoint cell, std::string sixel) { Backend.ShowSixels(cell, std::move(sixel)); }

  // The terminal handed back around a child process, then redrawn.
  void Suspend();
  void Resume();

  // Composes the screen where views asked for it and sends it.
  void FlushScreen();
  // The whole screen composed again at the next flush: after a resize,
  // a child process, a view opening or closing.
  void Invalidate() { ScreenDirty = true; }
  // A rectangle of the screen composed again at the next flush.
  void DamageScreen(const TRect& screenRect) { Damage.Add(screenRect); }
  // Every composition from damage is checked against a full one (on in
  // debug builds); a difference means a view changed without asking to
  // be drawn. It is reported here, or else on standard error, fatally.
  bool CheckDamage = false;
  std::function<void(const std::string&)> OnDamageMismatch;
  // Relays out to the backend's screen size and redraws.
  void Resize();

  // Commands
  TCommandSet CurCommandSet;
  bool CommandSetChanged = false;
  bool IsEnabled(std::uint16_t command) const { return CurCommandSet.Has(command); }
  void SetCommandState(const TCommandSet& commands, bool enable);
  void ReplaceCommands(const TCommandSet& commands);

  TView* ModalView = nullptr;  // innermost view running ExecView (or this)

  // What the input lines with a history number were given during the run.
  THistoryList History;

  TProgram* Program() override { return this; }
  TScreenBuffer* ScreenBuffer() override { return &Screen; }
  const TRect* ComposeClip() const override { return Composing ? &Clip : nullptr; }
  TBackend& Backend;
  TCursorState CursorState();  // where the focused view wants the cursor

 private:
  TScreenBuffer Screen;
  std::deque<TEvent> Pending;
  bool ScreenDirty = true;
  TDamage Damage;
  bool Composing = false;
  TRect Clip;  // of the composition under way
  void Compose(const TRect& screenRect);
  void VerifyComposition();
  std::string DescribeMismatch(const std::vector<TScreenCell>& partial);
  bool IdlePassDue = true;  // one empty pass before the loop blocks
  std::vector<TIdleTimer*> Timers;
  int MsToNextTimer() const;  // -1: none running
  void RunDueTimers();
  void RunIdlePass();
  void WaitForInput(TEvent& event);
  void TakeInput(TEvent& event);
  TEvent AutoRepeat();
  bool IsForStatusLine(const TEvent& event);
  bool ViewsCreated = false;
  static constexpr int AutoRepeatMs = 100;
  static constexpr int MaxAutoRepeats = 300;
  std::uint8_t MouseHeld = 0;  // buttons of the last mouse event
  TPoint MouseWhere;
  int AutoRepeats = 0;
};

class TApplication : public TProgram {
 public:
  explicit TApplication(TBackend& backend) : TProgram(backend) {}
};

}  // namespace tv
