#pragma once
// A preview page drawn cell for cell in the colours callers see, each
// pause as a divider line; scrolled by the arrows, PgUp/PgDn, Home/End
// and the wheel.
#include <functional>

#include "newsletter_preview.h"
#include "view.h"

namespace brevium {

class TPreviewView : public tv::TView {
 public:
  explicit TPreviewView(const tv::TRect& bounds);

  // Where a line of the text went to in the text of a new page.
  using TLineMap = std::function<int(int line)>;

  // Shows `page`; the top row stays on the same line of the text (or on
  // the same row, above the first line of the text), that `moved` (when
  // given) follows into the new text.
  void SetPage(TPreviewPage page, const TLineMap& moved = {});
  const TPreviewPage& Page() const { return ShownPage; }
  int TopRow() const { return Top; }
  int RowCount() const { return static_cast<int>(ShownPage.Rows.size()); }
  // Kept between the first row and the one that puts the last row at the
  // bottom.
  void ScrollTo(int row);
  // Told after each change of the top row or the page.
  std::function<void()> OnScroll;

  void Draw() override;
  void HandleEvent(tv::TEvent& event) override;
  void ChangeBounds(const tv::TRect& bounds) override;

  // The colours of a divider: its line, and its words.
  static constexpr std::uint8_t DividerAttr = 0x03;
  static constexpr std::uint8_t DividerTextAttr = 0x0B;

 private:
  int MaxTop() const;
  TPreviewPage ShownPage;
  int Top = 0;
};

// The row of `next` that shows what row `top` of `previous` showed: the
// same line of the text (where `moved` says it went), as many rows on.
int SameLineRow(const TPreviewPage& previous, int top, const TPreviewPage& next,
                const TPreviewView::TLineMap& moved = {});

}  // namespace brevium
