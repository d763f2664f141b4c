// More ways through an open menu: the keys and drags that move between a
// box, its nested box and the bar, and inputs that reach the program.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "menu.h"

namespace tv::coretest {
namespace {

// Events are built by hand here so that mouse and keys can stand in one input list.
TEvent Press(TPoint where) {
  TEvent e;
  e.What = evMouseDown;
  e.Mouse.Where = where;
  e.Mouse.Buttons = mbLeftButton;
  return e;
}
// Starts from a press, so the left button counts as held during the move.
TEvent Drag(TPoint where) {
  TEvent e = Press(where);
  e.What = evMouseMove;
  e.Mouse.EventFlags = meMouseMoved;
  return e;
}
TEvent Release(TPoint where) {
  TEvent e = Press(where);
  e.What = evMouseUp;
  e.Mouse.Buttons = 0;
  return e;
}

// The First box spans lines 1..6: Alpha 2, separator 3, Beta 4, More 5;
// the More box below it has Deep on line 7.
TEST(MenuPathsTest, EachPathEndsWithItsCommand) {
  struct Case {
    const char* Name;
    std::vector<TEvent> Inputs;
    std::vector<std::uint16_t> Expected;
  } cases[] = {
      {"End highlights the last entry",
       {TEvent::Key(kbAltF), TEvent::Key(kbEnd), TEvent::Key(kbEnter), TEvent::Key(kbEnter)},
       {cmDeep}},
      {"Home highlights the first entry",
       {TEvent::Key(kbAltF), TEvent::Key(kbDown), TEvent::Key(kbDown), TEvent::Key(kbHome),
        TEvent::Key(kbEnter)},
       {cmAlpha}},
      {"the open menu's own Alt letter keeps it",
       {TEvent::Key(kbAltF), TEvent::Key(kbAltF), TEvent::Key(kbDown), TEvent::Key(kbEnter)},
       {cmBeta}},
      {"a shortcut typed in an open box", {TEvent::Key(kbAltF), TEvent::Key(kbF3)}, {cmShortcut}},
      {"Right in a nested box moves the bar on",
       {TEvent::Key(kbAltF), TEvent::Key('m', 'm'), TEvent::Key(kbRight), TEvent::Key(kbEnter)},
       {cmGamma}},
      {"Left in the bar highlights without opening",
       {TEvent::Key(kbF10), TEvent::Key(kbLeft), TEvent::Key(kbEnter), TEvent::Key(kbEnter)},
       {cmGamma}},
      {"a status line key closes the menu and reaches the program",
       {TEvent::Key(kbAltF), TEvent::Key('m', 'm'), TEvent::Key(kbF9)},
       {cmStatusOnly}},
      {"F10 in an open box closes it",
       {TEvent::Key(kbAltF), TEvent::Key(kbF10), TEvent::Key(kbDown), TEvent::Key(kbEnter)},
       {cmAlpha}},
      {"release on the bar entry keeps the box open",
       {Press({3, 0}), Release({3, 0}), TEvent::Key(kbDown), TEvent::Key(kbEnter)},
       {cmBeta}},
      {"a click on the separator chooses nothing",
       {TEvent::Key(kbAltF), Press({5, 3}), Release({5, 3}), TEvent::Key(kbEnter)},
       {cmAlpha}},
      {"release on a submenu entry opens it",
       {Press({3, 0}), Drag({3, 5}), Release({3, 5}), Press({5, 7}), Release({5, 7})},
       {cmDeep}},
      {"drag from a nested box back to its parent",
       {Press({3, 0}), Drag({3, 5}), Release({3, 5}), Press({5, 7}), Drag({4, 4}), Release({4, 4})},
       {cmBeta}},
      {"a press outside every menu closes them",
       {TEvent::Key(kbAltF), TEvent::Key('m', 'm'), Press({60, 20}), Release({60, 20}),
        TEvent::Key(kbEnter)},
       {}},
  };
  for (const auto& c : cases) {
    // A new backend and program for each case, so that no open menu or recorded command carries
    // over.
    THeadlessBackend backend;
    TTestApp app(backend);
    for (const auto& input : c.Inputs) backend.PushEvent(input);
    // The Escs close whatever a case leaves open, such as a nested box and its parent, so that
    // Alt+X reaches the program and ends Run. All input must be queued before Run starts.
    backend.PushKey(kbEsc);
    backend.PushKey(kbEsc);
    backend.PushKey(kbEsc);
    backend.PushKey(kbAltX);
    app.Run();
    EXPECT_EQ(app.Commands, c.Expected) << c.Name;
    // A menu that is still running would remain the modal view.
    EXPECT_EQ(app.ModalView, nullptr) << c.Name;
  }
}

}  // namespace
}  // namespace tv::coretest
