/*
 * Draws the window border, turns mouse presses on it into actions, and gives a group the behaviour
 * of a window. The frame is a subview that reads flags, title and number from its owner. A press
 * on an icon queues a command that comes back through the window's event handler, while dragging
 * moves or sizes the window directly. State changes flow the other way: the window's active and
 * dragging bits choose how the frame is drawn, so a change to either redraws it.
 */
#include "window.h"

#include <algorithm>

namespace tv {

namespace {

// Passive frame, passive title, active frame, active title, icons.
const TPalette FramePalette("\x01\x01\x02\x02\x03");

const TPalette BlueWindowPalette("\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F");
const TPalette CyanWindowPalette("\x10\x11\x12\x13\x14\x15\x16\x17");
const TPalette GrayWindowPalette("\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F");

// Corner, line, corner for the top, middle and bottom rows.
struct FrameChars {
  std::uint8_t TopLeft, Horizontal, TopRight, Vertical, BottomLeft, BottomRight;
};
constexpr FrameChars SingleLine{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};
constexpr FrameChars DoubleLine{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};

constexpr std::uint8_t CloseIconChar = 0xFE;   // the square of "[■]"
constexpr std::uint8_t ZoomIconChar = 0x18;    // up arrow: make it large
constexpr std::uint8_t UnzoomIconChar = 0x12;  // up-down arrow: back again

}  // namespace

// ---------------------------------------------------------------- TFrame

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  // The lower right corner follows the window's, so the frame keeps covering it when the window is
  // resized.
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

const TPalette& TFrame::GetPalette() const { return FramePalette; }

TWindow* TFrame::Window() const { return dynamic_cast<TWindow*>(Owner); }

// A window being dragged counts as inactive here, which gives it the single line until the button
// is released.
bool TFrame::Active() const {
  return Owner ? Owner->GetState(sfActive) && !Owner->GetState(sfDragging) : GetState(sfActive);
}

namespace {

// One frame row: a corner, the line, a corner.
void PutFrameRow(TDrawBuffer& b, std::uint8_t left, std::uint8_t fill, std::uint8_t right,
                 std::uint8_t attr, int width) {
  b.MoveChar(0, fill, attr, width);
  b.MoveChar(0, left, attr, 1);
  b.MoveChar(width - 1, right, attr, 1);
}

// The title centred with a blank on either side, leaving room for the
// icons; the window number near the right corner.
void PutTitleAndNumber(TDrawBuffer& b, const TWindow& w, int width, std::uint8_t titleAttr,
                       std::uint8_t frameAttr) {
  const int room = std::max(width - 12, 0);
  const std::string title = w.GetTitle(room);
  // GetTitle is virtual and may return more than was asked for, so the length is cut again. At
  // width 40 there is room for 28; a title of 7 starts at column 16 with blanks at 15 and 23.
  const int len = std::min(int(title.size()), room);
  if (len > 0) {
    const int at = (width - len) / 2;
    b.MoveChar(at - 1, ' ', titleAttr, 1);
    b.MoveStr(at, std::string_view(title).substr(0, std::size_t(len)), titleAttr);
    b.MoveChar(at + len, ' ', titleAttr, 1);
  }
  if (w.Number > 0 && w.Number < 10) {
    // Only one digit has to fit. At width 40 it stands at column 33, left of the zoom icon at 35
    // to 37, or at 37 when there is no zoom icon.
    const int at = width - ((w.Flags & wfZoom) ? 7 : 3);
    b.MoveChar(at, std::uint8_t('0' + w.Number), frameAttr, 1);
  }
}

// "[■]" to close and "[↑]" or "[↕]" to zoom, the symbol in the icon colour.
void PutIcons(TDrawBuffer& b, const TWindow* w, std::uint8_t flags, std::uint16_t attrs, int closeX,
              int zoomX) {
  if (flags & wfClose) {
    // The tildes switch colour and take no cell, so five characters fill the three of IconWidth.
    // The array has no terminating zero, hence the explicit length.
    const char icon[] = {'[', '~', char(CloseIconChar), '~', ']'};
    b.MoveCStr(closeX, std::string_view(icon, sizeof icon), attrs);
  }
  if ((flags & wfZoom) && w) {
    const char icon[] = {'[', '~', char(w->Zoomed() ? UnzoomIconChar : ZoomIconChar), '~', ']'};
    b.MoveCStr(zoomX, std::string_view(icon, sizeof icon), attrs);
  }
}

}  // namespace

void TFrame::Draw() {
  const TWindow* w = Window();
  const std::uint8_t flags = w ? w->Flags : 0;
  const bool active = Active();
  const bool dragging = Owner && Owner->GetState(sfDragging);
  const FrameChars& fc = active ? DoubleLine : SingleLine;
  const std::uint8_t frameAttr = dragging ? MapColor(5) : MapColor(active ? 3 : 1);
  const std::uint8_t iconAttr = MapColor(5);
  const bool withIcons = active && !dragging;
  const int width = Size.X;
  TDrawBuffer b(std::max(width, 1));

  PutFrameRow(b, fc.TopLeft, fc.Horizontal, fc.TopRight, frameAttr, width);
  if (w) PutTitleAndNumber(b, *w, width, MapColor(active ? 4 : 2), frameAttr);
  if (withIcons)
    PutIcons(b, w, flags, std::uint16_t(frameAttr | (iconAttr << 8)), CloseIconX, ZoomIconX());
  WriteLine(0, 0, width, 1, b);

  if (Size.Y > 2) {
    // One buffered row serves for the whole middle: at height 9 it is written to rows 1 to 7.
    PutFrameRow(b, fc.Vertical, ' ', fc.Vertical, frameAttr, width);
    WriteLine(0, 1, width, Size.Y - 2, b);
  }

  // Bottom line, with the resize corner of a window that can grow.
  if (Size.Y > 1) {
    PutFrameRow(b, fc.BottomLeft, fc.Horizontal, fc.BottomRight, frameAttr, width);
    if (withIcons && (flags & wfGrow) && width >= 2) {
      b.MoveChar(width - 2, SingleLine.Horizontal, iconAttr, 1);
      b.MoveChar(width - 1, SingleLine.BottomRight, iconAttr, 1);
    }
    WriteLine(0, Size.Y - 1, width, 1, b);
  }
}

void TFrame::SetState(std::uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if (aState & (sfActive | sfDragging)) DrawView();
}

bool TFrame::TrackIcon(TEvent& event, int x) {
  // The loop only waits: when it ends, event holds the release, and its position decides.
  while (MouseEvent(event, evMouseMove)) {
  }
  const TPoint p = MakeLocal(event.Mouse.Where);
  return p.Y == 0 && p.X >= x && p.X < x + IconWidth;
}

void TFrame::DragWindow(TEvent& event, bool grow) {
  TWindow* w = Window();
  if (!w || !w->Owner) return;
  const TPoint start = event.Mouse.Where;
  const TRect original = w->GetBounds();
  const TRect limits = w->Owner->GetExtent();
  w->SetState(sfDragging, true);
  while (MouseEvent(event, evMouseMove)) {
    const TPoint delta = event.Mouse.Where - start;
    // Each step starts again from the original bounds and the whole distance from the press, so a
    // window held at a limit picks up the mouse again without drift.
    TRect r = original;
    if (grow) {
      r.B = r.B + delta;
      r.B.X = std::min(r.B.X, limits.B.X);
      r.B.Y = std::min(r.B.Y, limits.B.Y);
    } else {
      r.Move(delta.X, delta.Y);
      const std::uint8_t mode = w->DragMode;
      int dx = 0, dy = 0;
      if ((mode & dmLimitLoX) && r.A.X < limits.A.X) dx = limits.A.X - r.A.X;
      if ((mode & dmLimitHiX) && r.B.X > limits.B.X) dx = limits.B.X - r.B.X;
      if ((mode & dmLimitLoY) && r.A.Y < limits.A.Y) dy = limits.A.Y - r.A.Y;
      if ((mode & dmLimitHiY) && r.B.Y > limits.B.Y) dy = limits.B.Y - r.B.Y;
      r.Move(dx, dy);
      // Whatever the limits, the title line stays where the mouse can reach it.
      r.Move(0, std::min(0, limits.B.Y - 1 - r.A.Y));
      // One column stays inside: in an owner spanning columns 0 to 80, B.X is at least 1 and A.X
      // at most 79. The top edge stops at the owner's first row.
      r.Move(std::max(0, limits.A.X + 1 - r.B.X), std::max(0, limits.A.Y - r.A.Y));
      r.Move(std::min(0, limits.B.X - 1 - r.A.X), 0);
    }
    w->Locate(r);
  }
  w->SetState(sfDragging, false);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evMouseDown) return;
  TWindow* w = Window();
  if (!w) return;
  const TPoint p = MakeLocal(event.Mouse.Where);
  const bool active = Active();
  if (p.Y == 0) {
    // The icons answer only while active, the state in which they are drawn, and are tried before
    // the double click and the drag that share this row.
    if (active && (w->Flags & wfClose) && p.X >= CloseIconX && p.X < CloseIconX + IconWidth) {
      // Queued instead of called: Close may destroy the window, and this frame with it, while this
      // method is still running.
      if (TrackIcon(event, CloseIconX)) PutEvent(TEvent::Command(cmClose, w));
      ClearEvent(event);
      return;
    }
    if (active && (w->Flags & wfZoom) && p.X >= ZoomIconX() && p.X < ZoomIconX() + IconWidth) {
      if (TrackIcon(event, ZoomIconX())) PutEvent(TEvent::Command(cmZoom, w));
      ClearEvent(event);
      return;
    }
    if ((w->Flags & wfZoom) && (event.Mouse.EventFlags & meDoubleClick)) {
      PutEvent(TEvent::Command(cmZoom, w));
      ClearEvent(event);
      return;
    }
    if (w->Flags & wfMove) {
      DragWindow(event, false);
      ClearEvent(event);
    }
    return;
  }
  if ((w->Flags & wfGrow) && p.Y == Size.Y - 1 && p.X >= Size.X - 2) {
    DragWindow(event, true);
    ClearEvent(event);
  }
}

// --------------------------------------------------------------- TWindow

TWindow::TWindow(const TRect& bounds, std::string title, int number)
    : TGroup(bounds), Number(number), Title(std::move(title)) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  ZoomRect = GetBounds();
  Frame = Insert(std::make_unique<TFrame>(GetExtent()));
}

std::string TWindow::GetTitle(int maxSize) const {
  // A negative size cast to size_t would be huge and return the whole title.
  if (maxSize <= 0) return std::string();
  return Title.substr(0, std::size_t(maxSize));
}

const TPalette& TWindow::GetPalette() const {
  switch (Palette) {
    case wpCyanWindow: return CyanWindowPalette;
    case wpGrayWindow: return GrayWindowPalette;
    default: return BlueWindowPalette;
  }
}

void TWindow::Close() {
  if (!Valid(cmClose)) return;
  // A window run by ExecView belongs to whoever runs it: end the run instead.
  if (GetState(sfModal)) {
    EndModal(cmCancel);
    return;
  }
  if (Owner) Owner->Delete(this);  // destroys this: nothing may follow
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) const {
  TGroup::SizeLimits(min, max);
  // Only the minimum is replaced; the maximum from TGroup is what Zoom and Zoomed measure against.
  min = MinWinSize;
}

bool TWindow::Zoomed() const {
  TPoint min, max;
  SizeLimits(min, max);
  // Only the size counts, so a window dragged out to the maximum by hand is zoomed too.
  return Owner && Size == max;
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  if (Size != max) {
    // Saved only on the way up, so the way back finds the last smaller bounds.
    ZoomRect = GetBounds();
    Locate(TRect(0, 0, max.X, max.Y));
  } else {
    Locate(ZoomRect);
  }
}

TScrollBar* TWindow::StandardScrollBar(std::uint16_t options) {
  const TRect r = GetExtent();
  // Both bars lie on the frame and leave the corners free. For a 40 by 9 window the vertical one
  // is (39, 1, 40, 8), the horizontal one (2, 8, 38, 9), clear of the resize corner.
  TRect bounds = (options & sbVertical) ? TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1)
                                        : TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
  auto bar = std::make_unique<TScrollBar>(bounds);
  if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
  return Insert(std::move(bar));
}

void TWindow::SetState(std::uint16_t aState, bool enable) {
  TGroup::SetState(aState, enable);
  if (aState & sfSelected) {
    // This calls the method again, but without sfSelected, so it goes only one level deep.
    SetState(sfActive, enable);
    TCommandSet commands{cmNext, cmPrev};
    if (Flags & (wfGrow | wfMove)) commands += cmResize;
    if (Flags & wfClose) commands += cmClose;
    if (Flags & wfZoom) commands += cmZoom;
    if (enable)
      EnableCommands(commands);
    else
      DisableCommands(commands);
  }
  // Frame is still null while the constructor is inserting it.
  if ((aState & (sfActive | sfDragging)) && Frame) Frame->DrawView();
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  switch (event.What) {
    case evCommand: {
      const bool forUs = event.Message.InfoPtr == nullptr || event.Message.InfoPtr == this;
      if (event.Message.Command == cmClose && (Flags & wfClose) && forUs) {
        // Cleared before Close, because afterwards this may be gone; for the same reason the
        // return follows at once.
        ClearEvent(event);
        if (GetState(sfModal)) {
          PutEvent(TEvent::Command(cmCancel));
        } else {
          Close();  // may destroy this
        }
        return;
      }
      if (event.Message.Command == cmZoom && (Flags & wfZoom) && forUs) {
        Zoom();
        ClearEvent(event);
      }
      break;
    }
    case evKeyDown:
      if (event.KeyDown.KeyCode == kbTab) {
        FocusNext(true);
        ClearEvent(event);
      } else if (event.KeyDown.KeyCode == kbShiftTab) {
        FocusNext(false);
        ClearEvent(event);
      }
      break;
    case evBroadcast:
      if (event.Message.Command == cmSelectWindowNum && event.Message.InfoInt == Number &&
          (Options & ofSelectable)) {
        Select();
        // Clearing it keeps a second window with the same number from answering.
        ClearEvent(event);
      }
      break;
    default: break;
  }
}

}  // namespace tv
