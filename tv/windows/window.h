#pragma once
// Windows: a group inside a frame with a title, a close icon, a zoom icon
// and a resize corner, moved and sized by the mouse.
#include <memory>
#include <string>

#include "group.h"
#include "scroll_bar.h"

namespace tv {

// TWindow::Flags
enum : std::uint8_t { wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08 };

// TWindow::Palette: which group of the application palette it uses.
enum : int { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };

// A window with Number 0 shows no number.
inline constexpr int wnNoNumber = 0;

// The smallest window the mouse can size.
inline constexpr TPoint MinWinSize{16, 6};

class TWindow;

// The border of a window; it reads title, flags and number from its owner.
class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;

  // Columns of the icons on the top line (the close icon starts at 2).
  static constexpr int CloseIconX = 2;
  static constexpr int IconWidth = 3;
  int ZoomIconX() const { return Size.X - 5; }

 private:
  TWindow* Window() const;
  bool Active() const;
  // Follows the mouse until the button is released.
  void DragWindow(TEvent& event, bool grow);
  // Waits for the release; true when it happened over the icon at x.
  bool TrackIcon(TEvent& event, int x);
};

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string title, int number);

  std::uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  int Number = wnNoNumber;
  std::string Title;  // CP437
  int Palette = wpBlueWindow;
  TRect ZoomRect;           // the bounds to go back to from zoomed
  TFrame* Frame = nullptr;  // one of our subviews

  // The title the frame shows, in at most maxSize columns.
  virtual std::string GetTitle(int maxSize) const;
  // Closes and destroys the window when it agrees (Valid(cmClose)).
  virtual void Close();
  // Between the owner's whole extent and ZoomRect.
  virtual void Zoom();
  bool Zoomed() const;
  // A scroll bar on the right edge (sbVertical) or the bottom edge,
  // inserted and returned; sbHandleKeyboard lets it see the keys.
  TScrollBar* StandardScrollBar(std::uint16_t options);

  void HandleEvent(TEvent& event) override;
  const TPalette& GetPalette() const override;
  void SetState(std::uint16_t aState, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) const override;
};

}  // namespace tv
