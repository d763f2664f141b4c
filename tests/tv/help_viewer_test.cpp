// The help window and its viewer: references selected with Tab and
// Shift+Tab and scrolled into view, followed with Enter, a click or a
// double click; scrolling; Esc; re-wrapping on a new width.
#include "help_viewer.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "help_bytes.h"
#include "help_window.h"

namespace tv {
namespace {

using namespace helptest;

// Context 1: a long topic with three references (to 2, 3 and 2); its
// second reference lies on line 30. Context 2: one line. Context 3 none.
std::string File() {
  const std::string first = "See Two and Three\r";  // "Two" at 5, "Three" at 13 (1-based)
  const std::string deep = "Back to Two\r";         // on line 30
  std::string body = first;
  for (int i = 2; i < 30; ++i) body += "line " + std::to_string(i) + "\r";
  const int deepAt = static_cast<int>(body.size()) + 9;
  body += deep;
  for (int i = 31; i < 40; ++i) body += "line " + std::to_string(i) + "\r";
  return FirstGenerationFile({Topic({{body, false}}, {{2, 5, 3}, {3, 13, 5}, {2, deepAt, 3}}),
                              Topic({{"Topic two", true}}, {})},
                             {-1, 0, 1});
}

class HelpViewerTest : public coretest::CoreTest {
 protected:
  HelpViewerTest() {
    auto file = std::make_unique<THelpFile>(File());
    file->NoTopic.Paragraphs = {{"none", false}};
    auto w = std::make_unique<THelpWindow>(TRect(0, 0, 50, 18), "Help", std::move(file), 1);
    Window = App.DeskTop->Insert(std::move(w));
    Viewer = Window->Viewer;
  }
  void Key(std::uint16_t key) {
    TEvent e = TEvent::Key(key);
    Window->HandleEvent(e);
  }
  void Mouse(TPoint local, std::uint8_t flags = 0) {
    TEvent e;
    e.What = evMouseDown;
    e.Mouse.Where = Viewer->MakeGlobal(local);
    e.Mouse.Buttons = mbLeftButton;
    e.Mouse.EventFlags = flags;
    Viewer->HandleEvent(e);
  }
  THelpWindow* Window;
  THelpViewer* Viewer;
};

TEST_F(HelpViewerTest, WindowLayout) {
  EXPECT_EQ(Viewer->Size, (TPoint{46, 16}));
  EXPECT_EQ(Viewer->Origin, (TPoint{2, 1}));
  ASSERT_NE(Viewer->HScrollBar, nullptr);
  ASSERT_NE(Viewer->VScrollBar, nullptr);
  EXPECT_EQ(Viewer->Limit, (TPoint{78, 39}));
  EXPECT_EQ(Viewer->VScrollBar->MaxVal, 39 - 16);
  EXPECT_EQ(Viewer->HScrollBar->MaxVal, 78 - 46);
  EXPECT_EQ(Window->Current, Viewer);
  // Centred in the desktop (80 by 23).
  EXPECT_EQ(Window->Origin, (TPoint{15, 2}));
}

TEST_F(HelpViewerTest, TabAndShiftTabWrapRoundAndScrollIntoView) {
  EXPECT_EQ(Viewer->Selected(), 0);
  Key(kbTab);
  EXPECT_EQ(Viewer->Selected(), 1);
  EXPECT_EQ(Viewer->Delta.Y, 0);
  Key(kbTab);
  EXPECT_EQ(Viewer->Selected(), 2);
  // Line 30 (index 29) brought to the bottom row.
  EXPECT_EQ(Viewer->Delta.Y, 29 - 15);
  Key(kbTab);
  EXPECT_EQ(Viewer->Selected(), 0);
  EXPECT_EQ(Viewer->Delta.Y, 0);
  Key(kbShiftTab);
  EXPECT_EQ(Viewer->Selected(), 2);
  EXPECT_EQ(Viewer->Delta.Y, 14);
  Key(kbShiftTab);
  EXPECT_EQ(Viewer->Selected(), 1);
  EXPECT_EQ(Viewer->Delta.Y, 0);  // back up to the first line
  Viewer->ScrollTo(0, 20);
  Key(kbTab);  // line 30 already shows from line 21 on: no scrolling
  EXPECT_EQ(Viewer->Selected(), 2);
  EXPECT_EQ(Viewer->Delta.Y, 20);
}

TEST_F(HelpViewerTest, EnterFollowsTheSelectedReference) {
  Key(kbTab);
  Key(kbTab);
  Key(kbEnter);
  EXPECT_EQ(Viewer->Topic().Paragraphs[0].Text, "Topic two");
  EXPECT_EQ(Viewer->Delta, (TPoint{0, 0}));
  EXPECT_EQ(Viewer->Selected(), -1);
  EXPECT_EQ(Viewer->Limit.Y, 1);
  Key(kbEnter);  // nothing to follow
  EXPECT_EQ(Viewer->Topic().Paragraphs[0].Text, "Topic two");
}

// Alt+F1 goes back through the topics followed, newest first, each at the
// place and reference it was left with; with none left it does nothing.
TEST_F(HelpViewerTest, AltF1GoesBackThroughTheTopicsFollowed) {
  Key(kbTab);
  Key(kbTab);  // the reference on line 30, scrolled into view
  Key(kbEnter);
  ASSERT_EQ(Viewer->Topic().Paragraphs[0].Text, "Topic two");
  Key(kbAltF1);
  EXPECT_EQ(Viewer->Topic().CrossRefs.size(), 3u);
  EXPECT_EQ(Viewer->Selected(), 2);
  EXPECT_EQ(Viewer->Delta, (TPoint{0, 29 - 15}));  // line 30 on the bottom row
  Key(kbAltF1);                                    // nothing before the first topic
  EXPECT_EQ(Viewer->Topic().CrossRefs.size(), 3u);
  EXPECT_EQ(Viewer->Delta, (TPoint{0, 29 - 15}));  // line 30 on the bottom row
}

// Topics 1, 2 and 3 each link to the next, 3 back to 1.
std::string RingFile() {
  return FirstGenerationFile(
      {Topic({{"One to Two", true}}, {{2, 8, 3}}), Topic({{"Two to Three", true}}, {{3, 8, 5}}),
       Topic({{"Three to One", true}}, {{1, 10, 3}})},
      {-1, 0, 1, 2});
}

TEST_F(HelpViewerTest, AltF1GoesBackAgainAndAgain) {
  THelpViewer viewer(TRect(0, 0, 40, 10), nullptr, nullptr, std::make_unique<THelpFile>(RingFile()),
                     1);
  auto text = [&] { return viewer.Topic().Paragraphs[0].Text; };
  auto key = [&](std::uint16_t k) {
    TEvent e = TEvent::Key(k);
    viewer.HandleEvent(e);
  };
  for (int i = 0; i < 3; ++i) key(kbEnter);
  EXPECT_EQ(text(), "One to Two");  // round the ring
  std::vector<std::string> back;
  for (int i = 0; i < 4; ++i) {
    key(kbAltF1);
    back.push_back(text());
  }
  EXPECT_EQ(back,
            (std::vector<std::string>{"Three to One", "Two to Three", "One to Two", "One to Two"}));
}

TEST_F(HelpViewerTest, AReferenceWithoutATopicShowsTheNoTopicText) {
  Key(kbTab);
  Key(kbEnter);
  EXPECT_EQ(Viewer->Topic().Paragraphs[0].Text, "none");
}

TEST_F(HelpViewerTest, ClickSelectsDoubleClickFollows) {
  Mouse({13, 0});  // on "Three"
  EXPECT_EQ(Viewer->Selected(), 1);
  Mouse({0, 0});  // on "See": no reference
  EXPECT_EQ(Viewer->Selected(), 1);
  Mouse({4, 0}, meDoubleClick);  // "Two"
  EXPECT_EQ(Viewer->Topic().Paragraphs[0].Text, "Topic two");
}

TEST_F(HelpViewerTest, KeysAndWheelScroll) {
  Key(kbDown);
  EXPECT_EQ(Viewer->Delta.Y, 1);
  Key(kbPgDn);
  EXPECT_EQ(Viewer->Delta.Y, 16);
  Key(kbEnd);
  EXPECT_EQ(Viewer->Delta.Y, 39 - 16);
  Key(kbPgUp);
  EXPECT_EQ(Viewer->Delta.Y, 8);
  Key(kbUp);
  EXPECT_EQ(Viewer->Delta.Y, 7);
  Key(kbRight);
  EXPECT_EQ(Viewer->Delta.X, 1);
  Key(kbHome);
  EXPECT_EQ(Viewer->Delta, (TPoint{0, 0}));
  TEvent wheel;
  wheel.What = evMouseWheel;
  wheel.Mouse.Where = Viewer->MakeGlobal({1, 1});
  wheel.Mouse.Wheel = mwDown;
  Viewer->HandleEvent(wheel);
  EXPECT_EQ(Viewer->Delta.Y, 3);
  // The bars follow.
  EXPECT_EQ(Viewer->VScrollBar->Value, 3);
  Viewer->VScrollBar->SetValue(10);
  EXPECT_EQ(Viewer->Delta.Y, 10);
}

TEST_F(HelpViewerTest, EscEndsTheModalRun) {
  std::uint16_t result = 0;
  Backend.PushKey(kbTab);
  Backend.PushKey(kbEsc, 27);
  std::unique_ptr<TView> owned = App.DeskTop->Remove(Window);
  result = App.ExecView(owned.get());
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(Viewer->Selected(), 1);
}

TEST_F(HelpViewerTest, ANewWidthWrapsAgain) {
  auto file = std::make_unique<THelpFile>(
      FirstGenerationFile({Topic({{"aaaa bbbb cccc dddd ", true}}, {{0, 16, 4}})}, {0}));
  THelpWindow w(TRect(0, 0, 14, 8), "Help", std::move(file), 0);
  THelpViewer* v = w.Viewer;
  EXPECT_EQ(v->Size.X, 10);
  EXPECT_EQ(v->Lines().size(), 2u);  // "aaaa bbbb ", "cccc dddd "
  w.ChangeBounds(TRect(0, 0, 9, 8));
  EXPECT_EQ(v->Size.X, 5);
  EXPECT_EQ(v->Lines().size(), 4u);
  EXPECT_EQ(v->Limit.Y, 4);
  // Scrolled to the reference on the last line.
  TEvent tab = TEvent::Key(kbTab);
  v->HandleEvent(tab);
  EXPECT_EQ(v->Selected(), 0);
}

}  // namespace
}  // namespace tv
