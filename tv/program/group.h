#pragma once
// TGroup: a view made of subviews it owns. The subviews are kept in one
// order that is both the painting order (first = back, last = front) and
// the tab order (insertion order).
#include <functional>
#include <memory>
#include <vector>

#include "view.h"

namespace tv {

// How SetCurrent changes the selection.
enum selectMode { normalSelect, enterSelect, leaveSelect };

// The phase of focused-event handling, readable by subviews (Owner->Phase).
enum phaseType { phFocused, phPreProcess, phPostProcess };

class TGroup : public TView {
 public:
  explicit TGroup(const TRect& bounds);
  ~TGroup() override;

  // Insert at the front (on top, last in tab order); returns the view. A
  // view that is selectable becomes current when the group has none yet or
  // when it has ofTopSelect (a window on the desktop).
  TView* Insert(std::unique_ptr<TView> view);
  // Insert just behind `target` (before it in tab order); nullptr: at the front.
  TView* InsertBefore(std::unique_ptr<TView> view, TView* target);
  template <class T>
  T* Insert(std::unique_ptr<T> view) {
    return static_cast<T*>(Insert(std::unique_ptr<TView>(std::move(view))));
  }
  // Takes a subview out and hands it back; nullptr if it is not ours (a
  // view lent for a modal run stays until the run ends).
  std::unique_ptr<TView> Remove(TView* view);
  void Delete(TView* view);  // Remove and destroy

  TView* Current = nullptr;  // the selected subview
  phaseType Phase = phFocused;
  std::uint16_t EndState = 0;  // set by EndModal in the modal loop

  TView* First() const;                    // back-most, first in tab order
  TView* Last() const;                     // front-most
  TView* NextOf(const TView* view) const;  // nullptr after the last
  TView* PrevOf(const TView* view) const;
  int IndexOf(const TView* view) const;  // -1 when not ours
  int Count() const { return static_cast<int>(Subviews.size()); }

  // Back to front.
  void ForEach(const std::function<void(TView*)>& action);
  // Front to back (topmost first): the first view for which test is true.
  TView* FirstThat(const std::function<bool(TView*)>& test) const;

  // Selection
  void SetCurrent(TView* view, selectMode mode);
  void ResetCurrent();  // picks a visible selectable view if Current is gone
  // The next (or previous) selectable view in tab order after Current.
  TView* FindNext(bool forwards) const;
  void SelectNext(bool forwards);
  bool FocusNext(bool forwards);  // as SelectNext, asking ofValidate views first

  // Pre-process, focused, post-process for keys and commands; the
  // topmost view under the mouse for mouse events; everyone for broadcasts.
  void HandleEvent(TEvent& event) override;

  // Runs p modally: p becomes current and gets sfModal, its Execute loop
  // runs, the end command is returned. A view of this group stays ours; a
  // view without owner stays its caller's and is only lent to the group
  // for the run (see ExecView in group.cpp).
  std::uint16_t ExecView(TView* p);
  std::uint16_t Execute() override;  // the modal loop: GetEvent, HandleEvent until EndModal
  void EndModal(std::uint16_t command) override;

  void Draw() override;                             // paints subviews back to front, with shadows
  void Redraw();                                    // asks to be drawn whole again
  void ChangeBounds(const TRect& bounds) override;  // relays out subviews by GrowMode
  void SetState(std::uint16_t aState, bool enable) override;
  std::uint16_t GetHelpCtx() const override;  // the current view's, else our own
  bool Valid(std::uint16_t command) override;
  void Awaken() override;

  // Dialog records: the subviews' data in tab order, one after the other.
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  // The innermost focused view (following Current down), or this group.
  TView* FocusedLeaf();

 private:
  friend class TView;
  friend struct TModalRun;
  // A subview and, unless it is lent for a modal run, its ownership.
  struct TSubview {
    TView* View = nullptr;
    std::unique_ptr<TView> Owned;
  };
  TView* Attach(TSubview entry, TView* target);
  void Detach(int index);
  void ReturnLent(TView* view);
  void MoveView(TView* view, int newIndex);
  void InvalidateScreen();
  std::vector<TView*> Snapshot(bool frontFirst) const;
  void FocusView(TView* view, bool enable);
  bool TakesPart(const TView* view, const TEvent& event) const;
  void Offer(TView* view, TEvent& event);
  void OfferToAll(TEvent& event);
  std::uint16_t RunUntilEndModal();
  std::vector<TSubview> Subviews;
};

// The shadow behind views with sfShadow. The cells under it keep their
// characters and show them dark grey on black, as on a PC screen.
inline constexpr TPoint ShadowSize{2, 1};
inline constexpr std::uint8_t ShadowAttr = 0x08;

}  // namespace tv
