#pragma once
// TView: a rectangle of the screen that draws itself and handles events.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "backend.h"
#include "commands.h"
#include "draw_buffer.h"
#include "event.h"
#include "geometry.h"
#include "palette.h"

namespace tv {

class TGroup;
class TProgram;

// TView::State
enum : std::uint16_t {
  sfVisible = 0x0001,
  sfCursorVis = 0x0002,
  sfCursorIns = 0x0004,  // block cursor (overwrite mode)
  sfShadow = 0x0008,
  sfActive = 0x0010,
  sfSelected = 0x0020,
  sfFocused = 0x0040,
  sfDragging = 0x0080,
  sfDisabled = 0x0100,
  sfModal = 0x0200,
  sfDefault = 0x0400,
  sfExposed = 0x0800,
};

// TView::Options
enum : std::uint16_t {
  ofSelectable = 0x0001,
  ofTopSelect = 0x0002,   // selecting it brings it to the front
  ofFirstClick = 0x0004,  // the click that selects it is also handled
  ofFramed = 0x0008,
  ofPreProcess = 0x0010,   // sees focused events before the focused view
  ofPostProcess = 0x0020,  // and after it
  ofBuffered = 0x0040,
  ofTileable = 0x0080,
  ofCenterX = 0x0100,  // centred in the owner when inserted
  ofCenterY = 0x0200,
  ofCentered = 0x0300,
  ofValidate = 0x0400,  // asked Valid(cmReleasedFocus) before losing focus
};

// TView::GrowMode: which edges follow the owner's lower right corner.
enum : std::uint8_t {
  gfGrowLoX = 0x01,
  gfGrowLoY = 0x02,
  gfGrowHiX = 0x04,
  gfGrowHiY = 0x08,
  gfGrowAll = 0x0F,
  gfGrowRel = 0x10,  // keep position and size in proportion instead
};

// TView::DragMode
enum : std::uint8_t {
  dmDragMove = 0x01,
  dmDragGrow = 0x02,
  dmLimitLoX = 0x10,
  dmLimitLoY = 0x20,
  dmLimitHiX = 0x40,
  dmLimitHiY = 0x80,
  dmLimitAll = 0xF0,
};

// Events that go to the focused view, and those that go by position.
inline constexpr std::uint16_t focusedEvents = evKeyboard | evCommand;
inline constexpr std::uint16_t positionalEvents = evMouse;

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  TPoint Origin;  // in the owner's coordinates
  TPoint Size;
  TPoint Cursor;  // in the view's own coordinates
  std::uint8_t GrowMode = 0;
  std::uint8_t DragMode = dmLimitLoY;
  std::uint16_t HelpCtx = hcNoContext;
  std::uint16_t State = sfVisible;
  std::uint16_t Options = 0;
  std::uint16_t EventMask = evMouseDown | evKeyDown | evCommand;
  TGroup* Owner = nullptr;  // back link; the owner holds the view

  // Drawing. Draw fills the view through the Write* calls. A view that
  // changes its look asks to be drawn again: DrawView for all of it (and
  // its shadow), DrawArea for a part (own coordinates); the screen is then
  // composed again there, and only there, before the next flush.
  virtual void Draw();
  void DrawView();
  void DrawArea(const TRect& area);
  bool Exposed() const;
  // The part of the view that the composition under way covers, in own
  // coordinates: Draw may leave out what lies outside it.
  TRect DrawClip() const;
  // Whether any of `area` (own coordinates) is being composed.
  bool InDrawClip(const TRect& area) const;
  // The bounds with the shadow, in the owner's coordinates.
  TRect AreaInOwner() const;
  // Writes clip to the view, then to every owner, then to the screen.
  // Colours given as a palette index are mapped through the owners.
  void WriteBuf(int x, int y, int w, int h, const TScreenCell* cells);  // w*h cells, row-major
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& line);  // the same line h times
  void WriteStr(int x, int y, std::string_view cp437, std::uint8_t colorIndex);
  // Recolours cells already drawn (shadows), clipped like the writes.
  void WriteAttr(int x, int y, int w, int h, std::uint8_t attr);

  // Colours
  virtual const TPalette& GetPalette() const;  // empty: pass the index on
  std::uint8_t MapColor(std::uint8_t index) const;
  // Two indexes (low and high byte) mapped to two attributes.
  std::uint16_t GetColor(std::uint16_t indexes) const;

  // Events
  virtual void HandleEvent(TEvent& event);
  void ClearEvent(TEvent& event);              // marks it handled (InfoPtr = this)
  virtual void GetEvent(TEvent& event);        // from the owner, in the end the program
  virtual void PutEvent(const TEvent& event);  // queued for the next GetEvent
  virtual void EventError(TEvent& event);      // an event nobody handled
  // Reads events until one of `mask` or a button release; false on release.
  bool MouseEvent(TEvent& event, std::uint16_t mask);
  bool MouseInView(TPoint globalWhere) const;
  bool ContainsMouse(const TEvent& event) const;

  // State
  virtual void SetState(std::uint16_t aState, bool enable);
  bool GetState(std::uint16_t aState) const { return (State & aState) == aState; }
  void Show();
  void Hide();
  void Select();                     // makes it the owner's current view
  bool Focus();                      // selects it and its owners, asking ofValidate views
  void MakeFirst();                  // brings it to the front of its owner
  void PutInFrontOf(TView* target);  // nullptr: to the very front

  virtual std::uint16_t GetHelpCtx() const;
  virtual bool Valid(std::uint16_t command);
  // Called once the view sits in an owner that sits in the program (so
  // command states can be read); groups pass it on to their subviews.
  virtual void Awaken();

  // Modal running
  virtual std::uint16_t Execute();               // the plain view: cmCancel at once
  virtual void EndModal(std::uint16_t command);  // ends the innermost modal loop
  TView* TopView() const;                        // the innermost modal view

  // Data transfer for dialogs
  virtual std::size_t DataSize();
  virtual void GetData(void* rec);
  virtual void SetData(const void* rec);

  // Geometry
  TRect GetBounds() const;    // in the owner's coordinates
  TRect GetExtent() const;    // (0,0) to Size
  TRect GetClipRect() const;  // the part visible through the owners, own coordinates
  virtual void ChangeBounds(const TRect& bounds);
  void Locate(TRect bounds);  // limited by SizeLimits, then ChangeBounds
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  virtual void SizeLimits(TPoint& min, TPoint& max) const;
  // The new bounds after the owner's size changed by delta (GrowMode). A
  // view whose edges follow nothing (GrowMode 0: dialogs, message boxes,
  // open menus) keeps its size and is moved only as far as it must to stay
  // inside the owner, and back to where it stood when the owner grows.
  virtual void CalcBounds(TRect& bounds, TPoint delta) const;
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;

  // Cursor
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();
  void BlockCursor();
  void NormalCursor();

  // Commands: the program's current command set (a view that is not in a
  // program sees every command enabled and changes nothing).
  bool CommandEnabled(std::uint16_t command) const;
  void EnableCommands(const TCommandSet& commands);
  void DisableCommands(const TCommandSet& commands);
  void EnableCommand(std::uint16_t command);
  void DisableCommand(std::uint16_t command);
  void GetCommands(TCommandSet& commands) const;
  void SetCommands(const TCommandSet& commands);
  void SetCmdState(const TCommandSet& commands, bool enable);

  // The program at the root of the owner chain, or nullptr.
  virtual TProgram* Program();
  const TProgram* Program() const;
  void Beep();  // through the program's backend

  // The screen buffer at the root (the program's); nullptr for others.
  virtual TScreenBuffer* ScreenBuffer() { return nullptr; }
  // The screen rectangle being composed, at the root; nullptr for others.
  virtual const TRect* ComposeClip() const { return nullptr; }

 private:
  TRect KeptOnOwner() const;
  // Where a view that keeps its size stood before a smaller owner pushed
  // it, and where it was pushed to (moved since, it stays where it is put).
  // Kept by CalcBounds, which asks nothing else of the view.
  mutable bool Pushed = false;
  mutable TPoint PushedFrom;
  mutable TPoint PushedTo;
  // For a view that keeps its proportions (gfGrowRel): where it stood, in
  // an owner of what size, when it was last placed by anything but a
  // resize, and where CalcBounds last put it. Each resize scales from
  // there, so a shrink and a grow back lose nothing to rounding.
  struct TRelativeHome {
    TRect Bounds;
    TPoint OwnerSize;
    TRect Placed;
  };
  mutable std::optional<TRelativeHome> RelativeHome;
};

// Sends an event to a view; returns the InfoPtr of the handled event (the
// handler's `this` after ClearEvent), or nullptr when nobody handled it.
void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);

}  // namespace tv
