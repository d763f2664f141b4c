#pragma once
// A one-line text field of at most MaxLen CP437 characters, scrolled
// sideways when the text is wider than the view. Its whole text is selected
// when it takes the focus, so typing replaces it. Dialog data: a length
// byte followed by MaxLen character bytes.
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
  int CurPos = 0;
  int FirstPos = 0;
  int SelStart = 0;
  int SelEnd = 0;

 private:
  bool HasSelection() const { return SelEnd > SelStart; }
  void DeleteSelection();
  // Inserts (or, in overwrite mode, replaces) as much as fits.
  void InsertText(std::string_view text);
  void ScrollToCursor();
};

}  // namespace tv
