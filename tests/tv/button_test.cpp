// Buttons as the user sees them: the focus mark without colours, the
// pressed look while the mouse holds one down.
#include <gtest/gtest.h>

#include <string>

#include "cp437.h"
#include "headless_backend.h"
#include "message_box.h"
#include "program.h"

namespace tv {
namespace {

std::string RowText(const TScreenBuffer& screen, int y) {
  std::string out;
  for (int x = 0; x < screen.Width; ++x)
    dos::AppendUtf8(out, dos::Cp437ToUnicode(screen.At(x, y).Ch));
  return out;
}

// The button row of a Yes/No box, with the focus on the first or second
// button.
std::string ButtonRow(TColorMode mode, bool tabToNo) {
  THeadlessBackend backend(80, 25, mode);
  TApplication app(backend);
  app.InitViews();
  if (tabToNo) backend.PushKey(kbTab, 9);
  backend.PushSnapshot();
  backend.PushKey(kbEsc, 27);
  MessageBox(app, "Continue?", mfConfirmation | mfYesButton | mfNoButton);
  EXPECT_EQ(backend.Snapshots.size(), 1u);
  if (backend.Snapshots.empty()) return {};
  for (int y = 0; y < 25; ++y) {
    const std::string row = RowText(backend.Snapshots[0], y);
    if (row.find("Yes") != std::string::npos) return row;
  }
  return {};
}

TEST(ButtonMarkers, MonochromeMarksTheFocusedButtonOnly) {
  struct Case {
    TColorMode Mode;
    bool TabToNo;
    const char* Marked;
    const char* Plain;
  };
  const Case cases[] = {
      {TColorMode::Monochrome, false, "»  Yes  «", "   No    "},
      {TColorMode::Monochrome, true, "»  No   «", "   Yes   "},
  };
  for (const Case& c : cases) {
    const std::string row = ButtonRow(c.Mode, c.TabToNo);
    EXPECT_NE(row.find(c.Marked), std::string::npos) << row;
    EXPECT_NE(row.find(c.Plain), std::string::npos) << row;
  }
  const std::string colour = ButtonRow(TColorMode::Color, false);
  EXPECT_EQ(colour.find("»"), std::string::npos) << colour;
  EXPECT_NE(colour.find("Yes"), std::string::npos) << colour;
}

// Where the Y of "Yes" stands in a Yes/No box.
TPoint YesCell() {
  THeadlessBackend backend(80, 25);
  TApplication app(backend);
  app.InitViews();
  backend.PushSnapshot();
  backend.PushKey(kbEsc, 27);
  MessageBox(app, "Continue?", mfConfirmation | mfYesButton | mfNoButton);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 78; ++x)
      if (backend.Snapshots.at(0).At(x, y).Ch == 'Y' &&
          backend.Snapshots.at(0).At(x + 1, y).Ch == 'e')
        return {x, y};
  ADD_FAILURE() << "no Yes button";
  return {};
}

TEST(ButtonPress, HeldButtonLooksPressedUntilReleased) {
  const TPoint yes = YesCell();
  THeadlessBackend backend(80, 25);
  TApplication app(backend);
  app.InitViews();
  backend.PushSnapshot();  // before the press
  backend.PushMouse(evMouseDown, yes);
  backend.PushSnapshot();  // held
  backend.PushMouse(evMouseUp, yes, 0);
  EXPECT_EQ(MessageBox(app, "Continue?", mfConfirmation | mfYesButton | mfNoButton), cmYes);
  ASSERT_EQ(backend.Snapshots.size(), 2u);
  const std::string up = RowText(backend.Snapshots[0], yes.Y);
  const std::string held = RowText(backend.Snapshots[1], yes.Y);
  // Held, the face moves one column right onto its shadow.
  EXPECT_EQ(backend.Snapshots[1].At(yes.X + 1, yes.Y).Ch, 'Y') << held;
  EXPECT_NE(up, held);
}

}  // namespace
}  // namespace tv
