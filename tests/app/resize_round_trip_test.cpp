// A terminal shrunk to 40x12 and grown back to 80x25 shows the screen it
// showed before: boxes and windows back at their places, the editor
// scrolled back as far as its cursor allows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app_harness.h"
#include "help_compiler.h"
#include "screen_snapshot.h"

namespace {

using testutil::StagedBackend;

// The rows that differ, both ways; the cursor too.
::testing::AssertionResult SameScreen(const tv::TScreenBuffer& after,
                                      const tv::TScreenBuffer& before) {
  std::string differences;
  // This must come first: the loops below take their bounds from `after` alone and use the same x
  // and y to read `before`.
  if (after.Width != before.Width || after.Height != before.Height)
    return ::testing::AssertionFailure() << "not the same size";
  for (int y = 0; y < after.Height; ++y) {
    bool same = true;
    for (int x = 0; x < after.Width; ++x)
      same = same && after.At(x, y).Ch == before.At(x, y).Ch &&
             after.At(x, y).Attr == before.At(x, y).Attr;
    // Characters and attributes both count as a difference, but only characters are printed, so a
    // row that differs in colour alone appears as two identical texts.
    if (!same)
      differences += "row " + std::to_string(y) + "\n  is  \"" + testutil::RowText(after, y) +
                     "\"\n  was \"" + testutil::RowText(before, y) + "\"\n";
  }
  if (differences.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differences;
}

// Only queues the keys; they take effect when the program next reads its input, so a stage can
// append more behind them.
void OpenEditor(StagedBackend& b) {
  b.PushKey(tv::kbAltN);
  b.PushText("c");
  b.PushKey(tv::kbEnter, 13);
}

// 61 characters: it fits in a row of 80 columns but not in one of 40, so a cursor at its end
// forces the small screen to scroll sideways.
const std::string LongLine = "The quick brown fox jumps over the lazy dog and runs far away";

class ResizeRoundTrip : public testutil::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    Backend.Clock = nullptr;  // the time stands still: the clock shows the same
  }

  // OnTheSmallScreen may be null. When given, it must bring the cursor back to where Open left it,
  // since RoundTrip compares cursor positions as well as cells.
  struct Case {
    const char* What;
    std::function<void(StagedBackend&)> Open;
    std::function<void(StagedBackend&)> OnTheSmallScreen;  // keys that leave the text as it is
  };

  // Each stage queues input whose effect the next stage sees: the second captures what Open
  // produced, the last what growing back produced.
  void RoundTrip(const Case& c) {
    SCOPED_TRACE(c.What);
    App.reset();
    // Each case from a fresh start: no text kept from the case before.
    std::filesystem::remove(At("BREVIUM"));
    brevium::ResetEditState();
    // Set directly, not through PushResize, so that the case begins at full size even if the one
    // before stopped while small.
    Backend.Width = 80;
    Backend.Height = 25;
    tv::TScreenBuffer before, after;
    tv::TPoint cursorBefore, cursorAfter;
    Run({[&] { c.Open(Backend); },
         [&] {
           before = Backend.Screen();
           cursorBefore = Backend.Cursor().Where;
           Backend.PushResize(40, 12);
           Backend.PushTimeout();
         },
         [&] {
           // Calling an empty std::function would throw.
           if (c.OnTheSmallScreen) c.OnTheSmallScreen(Backend);
           Backend.PushResize(80, 25);
           Backend.PushTimeout();
         },
         [&] {
           after = Backend.Screen();
           cursorAfter = Backend.Cursor().Where;
           // Queued after the capture, so closing what the case left open cannot alter the
           // compared screen.
           for (int i = 0; i < 3; ++i) Backend.PushKey(tv::kbEsc, 27);
         }});
    EXPECT_TRUE(SameScreen(after, before));
    EXPECT_EQ(cursorAfter, cursorBefore);
  }
};

TEST_F(ResizeRoundTrip, TheEditorScrollsBackWhenTheTextFitsAgain) {
  const Case cases[] = {
      {"the cursor at the end of a long line, the line end sought on the small screen",
       [](StagedBackend& b) {
         OpenEditor(b);
         b.PushText(LongLine);
       },
       [](StagedBackend& b) {
         b.PushKey(tv::kbHome);
         b.PushKey(tv::kbEnd);
       }},
      {"the cursor on line 21 of 41, gone back to on the small screen",
       [](StagedBackend& b) {
         OpenEditor(b);
         for (int i = 1; i <= 40; ++i) {
           b.PushText("line " + std::to_string(i));
           b.PushKey(tv::kbEnter, 13);
         }
         b.PushKey(tv::kbPgUp);  // the text's top in view, the cursor at its bottom
       },
       [](StagedBackend& b) {
         b.PushKey(tv::kbCtrlHome);
         for (int i = 0; i < 20; ++i) b.PushKey(tv::kbDown);
       }},
      {"the cursor far right and low, nothing pressed",
       [](StagedBackend& b) {
         OpenEditor(b);
         for (int i = 1; i < 15; ++i) b.PushKey(tv::kbEnter, 13);
         b.PushText(LongLine);
       },
       nullptr},
  };
  for (const Case& c : cases) RoundTrip(c);
}

TEST_F(ResizeRoundTrip, BoxesAndTheHelpWindowComeBackToTheCentre) {
  const hlpc::TCompileResult help =
      hlpc::CompileHelp(".topic Menu=1\nThe newsletter menu.\n\nIts two commands.\n");
  ASSERT_TRUE(help.Errors.empty());
  // Written once for all the cases: RoundTrip removes only BREVIUM between them, so the help file
  // stays.
  Put("BREVIUM.HLP", help.Bytes);
  const Case cases[] = {
      {"the line-length warning", [](StagedBackend& b) { OpenEditor(b); }, nullptr},
      {"the save question over a long line",
       [](StagedBackend& b) {
         OpenEditor(b);
         b.PushText(LongLine);
         b.PushKey(tv::kbF5);
       },
       nullptr},
      {"the information box", [](StagedBackend& b) { b.PushKey(tv::kbAltI); }, nullptr},
      {"the help window on a menu",
       [](StagedBackend& b) {
         b.PushKey(tv::kbAltN);
         b.PushKey(tv::kbF1);
       },
       nullptr},
  };
  for (const Case& c : cases) RoundTrip(c);
}

}  // namespace
