#pragma once
// TEditWindow: a window around a file editor, with both scroll bars and
// the line:column indicator in its bottom frame line.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "file_editor.h"
#include "indicator.h"
#include "window.h"

namespace tv {

class TEditWindow : public TWindow {
 public:
  static constexpr TPoint MinEditWinSize{24, 6};

  TEditWindow(const TRect& bounds, std::string_view fileName, int number);

  // Makes the window's editor: lets a derived window put its own file
  // editor in, built (and its file loaded) only once.
  using TEditorFactory = std::function<std::unique_ptr<TFileEditor>(
      const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
      std::string_view fileName)>;
  TEditWindow(const TRect& bounds, std::string_view fileName, int number,
              const TEditorFactory& makeEditor);

  TFileEditor* Editor = nullptr;  // one of our subviews

  // "Clipboard", "Untitled" or the editor's file name.
  std::string GetTitle(int maxSize) const override;
  // The clipboard window only hides; any other closes as a window does.
  void Close() override;
  void HandleEvent(TEvent& event) override;
  void SizeLimits(TPoint& min, TPoint& max) const override;
};

}  // namespace tv
