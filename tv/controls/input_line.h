#pragma once
// A one-line text field of at most MaxLen CP437 characters, scrolled
// sideways when the text is wider than the view (arrows at the edges show
// there is more). Its whole text is selected when it takes the focus, so
// typing replaces it; Shift with the cursor keys or a drag of the mouse
// selects. A character it cannot take (no CP437 form, no room) is refused
// with a beep. Dialog data: a length byte followed by MaxLen character
// bytes.
#include <cstdint>
#include <string>

#include "view.h"

namespace tv {

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;

  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(const void* rec) override;

  void SetText(std::string text);  // cut to MaxLen, cursor at the end
  void SelectAll(bool enable);

  std::string Data;  // CP437
  int MaxLen;
  int CursorPos = 0;
  int FirstPos = 0;
  int SelectionStart = 0;
  int SelectionEnd = 0;

 private:
  bool HasSelection() const { return SelectionEnd > SelectionStart; }
  void DeleteSelection();
  // Inserts (or, in overwrite mode, replaces) as much as fits; the number
  // of characters taken.
  std::size_t InsertText(std::string_view text);
  void ScrollToCursor();
  // Puts the cursor at `to`; with `extend` the selection runs from the
  // anchor to it, else there is none.
  void MoveCursor(int to, bool extend);
  int WordLeft() const;
  int WordRight() const;
  bool HandleKey(const KeyDownEvent& key);
  void HandleMouse(TEvent& event);
  void HandlePaste(const std::string& paste);
  int Anchor = 0;  // the fixed end of a selection made by Shift or the mouse
};

}  // namespace tv
