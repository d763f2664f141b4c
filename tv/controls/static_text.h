#pragma once
// Static text, wrapped at words; character 3 at the start of a line centres
// it. A label is a one-line text that names another control: clicking it or
// its "~x~" letter focuses that control, and it lights up while it has focus.
#include <string>

#include "text_wrap.h"
#include "view.h"

namespace tv {

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, std::string text);

  void Draw() override;
  const TPalette& GetPalette() const override;
  // The text shown (CP437); derived views may compute it.
  virtual std::string GetText() const;

  std::string Text;
};

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, std::string text, TView* link);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  TView* Link;  // back link: the control it names, a sibling
  bool Light = false;

 private:
  void FocusLink(TEvent& event);
};

}  // namespace tv
