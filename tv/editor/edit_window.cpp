/*
 * Builds a window whose frame carries two scroll bars and an indicator around one editor, which a
 * factory supplies. The controls are inserted hidden, and the editor gets pointers to them and
 * shows them when it becomes active. Title and closing depend on whether that editor currently
 * serves as the clipboard.
 */
#include "edit_window.h"

#include <memory>

namespace tv {

TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int number)
    : TEditWindow(
          bounds, fileName, number,
          [](const TRect& r, TScrollBar* h, TScrollBar* v, TIndicator* i, std::string_view name) {
            return std::make_unique<TFileEditor>(r, h, v, i, name);
          }) {}

TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int number,
                         const TEditorFactory& makeEditor)
    : TWindow(bounds, std::string(), number) {
  Options |= ofTileable;
  // The bars and the indicator show only while the editor is active.
  auto hBar = std::make_unique<TScrollBar>(TRect(18, Size.Y - 1, Size.X - 2, Size.Y));
  hBar->Hide();
  TScrollBar* hScrollBar = Insert(std::move(hBar));
  auto vBar = std::make_unique<TScrollBar>(TRect(Size.X - 1, 1, Size.X, Size.Y - 1));
  vBar->Hide();
  TScrollBar* vScrollBar = Insert(std::move(vBar));
  auto ind = std::make_unique<TIndicator>(TRect(2, Size.Y - 1, 16, Size.Y));
  ind->Hide();
  TIndicator* indicator = Insert(std::move(ind));
  TRect r = GetExtent();
  r.Grow(-1, -1);
  // Comes last because the factory needs the finished controls; the rectangle is the window's
  // inside without its frame.
  Editor = Insert(makeEditor(r, hScrollBar, vScrollBar, indicator, fileName));
}

std::string TEditWindow::GetTitle(int maxSize) const {
  std::string title;
  if (Editor && Editor->IsClipboard())
    title = "Clipboard";
  else if (!Editor || Editor->FileName.empty())
    title = "Untitled";
  else
    title = Editor->FileName;
  // A negative maxSize means no limit; with 4, "Untitled" becomes "Unti".
  if (maxSize >= 0 && static_cast<int>(title.size()) > maxSize)
    title.resize(static_cast<std::size_t>(maxSize));
  return title;
}

void TEditWindow::Close() {
  // Hiding keeps the clipboard's editor and its text in place for later pastes.
  if (Editor && Editor->IsClipboard())
    Hide();
  else
    TWindow::Close();
}

void TEditWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmUpdateTitle) {
    if (Frame) Frame->DrawView();
    ClearEvent(event);
  }
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) const {
  TWindow::SizeLimits(min, max);
  // Only the minimum is replaced; the maximum stays as the base class set it.
  min = MinEditWinSize;
}

}  // namespace tv
