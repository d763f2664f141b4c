#pragma once
// A scroll bar: arrows at both ends, a page area and an indicator that
// stands for Value between MinVal and MaxVal. Vertical when one column wide.
#include "view.h"

namespace tv {

// Parts of a scroll bar a mouse press can hit.
enum : int {
  sbLeftArrow = 0,
  sbRightArrow = 1,
  sbPageLeft = 2,
  sbPageRight = 3,
  sbUpArrow = 4,
  sbDownArrow = 5,
  sbPageUp = 6,
  sbPageDown = 7,
  sbIndicator = 8,
};

// Options of TWindow::StandardScrollBar.
enum : std::uint16_t { sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002 };

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // Called after Value changed; tells the owner by cmScrollBarChanged.
  virtual void ScrollDraw();
  // How far a press on `part` moves the value (arrows ArStep, page PgStep).
  virtual int ScrollStep(int part) const;

  void SetParams(int value, int minValue, int maxValue, int pageStep, int arrowStep);
  void SetRange(int minValue, int maxValue);
  void SetValue(int value);

  bool Vertical() const { return Size.X == 1; }
  // The indicator's cell along the bar (1 .. length - 2).
  int IndicatorPos() const;
  // Which part lies at a cell along the bar.
  int PartAt(int along) const;

  int Value = 0;
  int MinVal = 0;
  int MaxVal = 0;
  int PgStep = 1;
  int ArStep = 1;

 private:
  int Length() const { return Vertical() ? Size.Y : Size.X; }
  int ValueAt(int along) const;  // the value whose indicator stands at a cell
  void TrackMouse(TEvent& event);
};

}  // namespace tv
