// A button held down by the mouse looks pressed until it is let go.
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
  for (int x = 0; x < screen.width; ++x) dos::AppendUtf8(out, dos::Cp437ToUnicode(screen.at(x, y).ch));
  return out;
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
      if (backend.Snapshots.at(0).at(x, y).ch == 'Y' && backend.Snapshots.at(0).at(x + 1, y).ch == 'e')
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
  const std::string up = RowText(backend.Snapshots[0], yes.y);
  const std::string held = RowText(backend.Snapshots[1], yes.y);
  // Held, the face moves one column right onto its shadow.
  EXPECT_EQ(backend.Snapshots[1].at(yes.x + 1, yes.y).ch, 'Y') << held;
  EXPECT_NE(up, held);
}

}  // namespace
}  // namespace tv
