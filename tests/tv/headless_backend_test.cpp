/*
 * Exercises a backend that takes its input from a script and keeps the flushed screen for reading
 * back. Most tests push text, a paste or a resize first and then drain it through WaitEvent, one
 * event per call. With nothing scripted, WaitEvent returns false and moves the attached clock on
 * by the timeout, until the idle limit ends the run. Output goes the other way: a TScreenBuffer is
 * handed to Flush and comes back as UTF-8 text and attributes.
 */
#include "headless_backend.h"

#include <gtest/gtest.h>

#include "clock.h"

namespace tv {
namespace {

TEST(HeadlessBackendTest, TypedTextBecomesCp437KeysOrUnmappable) {
  struct Case {
    const char* Utf8;
    std::vector<std::uint16_t> Keys;
  } cases[] = {
      {"ab", {'a', 'b'}},
      {"\xC3\xA9", {0x82}},              // é
      {"\xE4\xB8\xAD", {kbUnmappable}},  // 中 has no CP437 form
      {"\xE2\x96\x92", {0xB1}},
      {"x\n\t", {'x', kbEnter, kbTab}},
      {"\xFF", {kbUnmappable}},  // malformed
  };
  for (const auto& c : cases) {
    THeadlessBackend b;
    b.PushText(c.Utf8);
    std::vector<std::uint16_t> got;
    TEvent e;
    while (!b.ScriptEmpty() && b.WaitEvent(e, 0)) got.push_back(e.KeyDown.KeyCode);
    EXPECT_EQ(got, c.Keys) << c.Utf8;
  }
}

TEST(HeadlessBackendTest, PlainFormsArriveAsText) {
  THeadlessBackend b;
  b.PushText("a\xE2\x82\xAC");                                               // a€
  // The quotes turn plain and travel with the x and the CR LF as one paste, then both 中 share a
  // single kbUnmappable, after which the script is empty.
  b.PushPasteUtf8("\xE2\x80\x9Cx\xE2\x80\x9D\r\n\xE4\xB8\xAD\xE4\xB8\xAD");  // “x”, 中中
  TEvent e;
  ASSERT_TRUE(b.WaitEvent(e, 0));
  EXPECT_EQ(e.KeyDown.KeyCode, 'a');
  ASSERT_TRUE(b.WaitEvent(e, 0));
  EXPECT_EQ(e.What, evPaste);
  EXPECT_EQ(e.Paste, "EUR");
  ASSERT_TRUE(b.WaitEvent(e, 0));
  EXPECT_EQ(e.Paste, "\"x\"\r\n");
  ASSERT_TRUE(b.WaitEvent(e, 0));
  EXPECT_EQ(e.KeyDown.KeyCode, kbUnmappable);
  EXPECT_TRUE(b.ScriptEmpty());
}

TEST(HeadlessBackendTest, EmptyScriptTimesOutAdvancingTheClockThenTerminates) {
  // Starting at 400 ms makes the 600 ms wait carry exactly into second 1.
  dos::FixedClock clock({2024, 1, 1, 12, 0, 0, 400});
  THeadlessBackend b;
  b.Clock = &clock;
  b.IdleLimit = 3;
  TEvent e;
  EXPECT_FALSE(b.WaitEvent(e, 600));
  EXPECT_EQ(clock.Time.Second, 1);
  EXPECT_EQ(clock.Time.Millisecond, 0);
  EXPECT_FALSE(b.WaitEvent(e, 250));
  EXPECT_EQ(clock.Time.Millisecond, 250);
  // With IdleLimit at 3, the third empty wait returns true with evTerminate and is not counted in
  // TimeoutsSeen.
  EXPECT_TRUE(b.WaitEvent(e, 1000));
  EXPECT_EQ(e.What, evTerminate);
  EXPECT_EQ(b.TimeoutsSeen, 2);
}

TEST(HeadlessBackendTest, ResizeStepChangesTheSizeWhenRead) {
  THeadlessBackend b(80, 25);
  b.PushResize(20, 5);
  EXPECT_EQ(b.ScreenSize(), (TPoint{80, 25}));
  TEvent e;
  ASSERT_TRUE(b.WaitEvent(e, 0));
  EXPECT_EQ(e.What, evResize);
  EXPECT_EQ(b.ScreenSize(), (TPoint{20, 5}));
}

TEST(HeadlessBackendTest, ScreenTextShowsGlyphsForEveryByte) {
  THeadlessBackend b(4, 2);
  TScreenBuffer s;
  s.Resize(4, 2);
  s.At(0, 0).Ch = 0x10;
  s.At(1, 0).Ch = 0xC4;
  s.At(2, 0).Ch = 'A';
  s.At(3, 1).Attr = 0x1E;
  b.Flush(s, {});
  EXPECT_EQ(b.ScreenText(),
            "\xE2\x96\xBA\xE2\x94\x80"
            "A \n    ");
  // Two hex digits per cell: 1E in column 3 follows three cells of 07.
  EXPECT_EQ(b.AttrLine(1), "0707071E");
  EXPECT_EQ(b.Attr(3, 1), 0x1E);
  EXPECT_EQ(b.Char(9, 9), 0);
}

}  // namespace
}  // namespace tv
