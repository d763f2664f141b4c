/*
 * Shows one preview page in a scrolling view and keeps the reader's place when the page is
 * replaced. Setting a page, scrolling and resizing each clamp the top row to the page and the
 * view's height, redraw, and then call OnScroll, so a listener reads a top row that is already in
 * range. A page with a picture is drawn as blank cells, and the picture goes to the program.
 */
#include "preview_view.h"

#include <algorithm>

#include "program.h"

namespace brevium {
namespace {

constexpr int WheelLines = 3;
constexpr std::string_view PauseWords = " pause: the caller presses a key ";

void PutDivider(tv::TDrawBuffer& b, int width) {
  b.MoveChar(0, 0xC4, TPreviewView::DividerAttr, width);
  // The words take 33 cells, so a width of 80 starts them at column 23; a view narrower than the
  // words starts them at column 0.
  const int at = std::max((width - static_cast<int>(PauseWords.size())) / 2, 0);
  b.MoveStr(at, PauseWords, TPreviewView::DividerTextAttr);
}

void PutCells(tv::TDrawBuffer& b, const view::TCallerRow& row, int width) {
  for (int x = 0; x < width && x < view::ScreenColumns; ++x) {
    const view::TCell& cell = row.Cells[std::size_t(x)];
    b[x] = {cell.Char, cell.Attribute};
  }
}

}  // namespace

int SameLineRow(const TPreviewPage& previous, int top, const TPreviewPage& next,
                const TPreviewView::TLineMap& moved) {
  const int rows = static_cast<int>(previous.Rows.size());
  // The anchor is the nearest row at or above `top` that has a text line. With top 12 and the
  // anchor at row 10, a line found at row 14 of the new page gives 14 + 2 = 16. The result may lie
  // past the end, so the caller must clamp it.
  int anchor = std::min(top, rows - 1);
  while (anchor >= 0 && previous.Rows[std::size_t(anchor)].TextLine < 0) --anchor;
  if (anchor < 0) return top;
  const int was = previous.Rows[std::size_t(anchor)].TextLine;
  const int line = moved ? moved(was) : was;
  // The line itself, or where it would stand when it is gone.
  const auto found = std::find_if(next.Rows.begin(), next.Rows.end(),
                                  [line](const TPreviewRow& r) { return r.TextLine >= line; });
  if (found == next.Rows.end()) return top;
  return static_cast<int>(found - next.Rows.begin()) + (top - anchor);
}

TPreviewView::TPreviewView(const tv::TRect& bounds) : tv::TView(bounds) {
  Options |= tv::ofSelectable;
  EventMask |= tv::evMouseWheel;
  GrowMode = tv::gfGrowHiY;
}

void TPreviewView::SetPage(TPreviewPage page, const TLineMap& moved) {
  // Worked out first, while ShownPage still holds the old rows.
  const int top = SameLineRow(ShownPage, Top, page, moved);
  tv::TProgram* program = Program();
  // Takes the old picture down only when no new one follows; otherwise Draw shows the new one.
  if (program && !ShownPage.Picture.empty() && page.Picture.empty()) program->ShowPicture({}, {});
  ShownPage = std::move(page);
  Top = std::clamp(top, 0, MaxTop());
  DrawView();
  if (OnScroll) OnScroll();
}

// 100 rows in a view 20 high give 80; a page shorter than the view gives 0.
int TPreviewView::MaxTop() const { return std::max(RowCount() - Size.Y, 0); }

void TPreviewView::ScrollTo(int row) {
  const int next = std::clamp(row, 0, MaxTop());
  if (next == Top) return;
  Top = next;
  DrawView();
  if (OnScroll) OnScroll();
}

void TPreviewView::ChangeBounds(const tv::TRect& bounds) {
  tv::TView::ChangeBounds(bounds);
  Top = std::clamp(Top, 0, MaxTop());
  DrawView();
  if (OnScroll) OnScroll();
}

void TPreviewView::Draw() {
  tv::TDrawBuffer b(std::max(Size.X, 1));
  // The picture goes over blank cells, after the flush.
  if (!ShownPage.Picture.empty()) {
    b.MoveChar(0, ' ', view::DefaultAttribute, Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
    if (tv::TProgram* program = Program())
      program->ShowPicture(MakeGlobal({0, 0}), ShownPage.Picture);
    return;
  }
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', view::DefaultAttribute, Size.X);
    const int row = Top + y;
    if (row < RowCount()) {
      const TPreviewRow& shown = ShownPage.Rows[std::size_t(row)];
      if (shown.Row.Pause)
        PutDivider(b, Size.X);
      else
        PutCells(b, shown.Row, Size.X);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

void TPreviewView::HandleEvent(tv::TEvent& event) {
  tv::TView::HandleEvent(event);
  // A page step keeps one row of the old view in sight, and a view one row high still moves.
  const int page = std::max(Size.Y - 1, 1);
  if (event.What == tv::evMouseWheel) {
    ScrollTo(Top - event.Mouse.Wheel * WheelLines);
  } else if (event.What == tv::evKeyDown) {
    switch (event.KeyDown.KeyCode) {
      case tv::kbUp: ScrollTo(Top - 1); break;
      case tv::kbDown: ScrollTo(Top + 1); break;
      case tv::kbPgUp: ScrollTo(Top - page); break;
      case tv::kbPgDn: ScrollTo(Top + page); break;
      case tv::kbHome:
      case tv::kbCtrlHome:
      case tv::kbCtrlPgUp: ScrollTo(0); break;
      case tv::kbEnd:
      case tv::kbCtrlEnd:
      case tv::kbCtrlPgDn: ScrollTo(MaxTop()); break;
      // Other keys return before ClearEvent, so they stay available to other handlers.
      default: return;
    }
  } else {
    return;
  }
  ClearEvent(event);
}

}  // namespace brevium
