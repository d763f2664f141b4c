/*
 * Checks how TKeyDecoder turns terminal bytes into mouse and paste events. The tests feed raw byte
 * strings with hand-given times in milliseconds, so no real clock is involved, and then pop the
 * queued events. Events reduces mouse events to comparable Mouse values, while All keeps them
 * whole for the paste tests, where pastes and keys come mixed. The decoder carries state between
 * calls (buttons held, the last click, an open paste), so each case, script or cut starts with a
 * fresh one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_decoder.h"

namespace tv {
namespace {

// The field order matters: the tables and Events fill it by position.
struct Mouse {
  std::uint16_t What;
  int X, Y;
  std::uint8_t Buttons;
  std::uint8_t Flags;
  std::uint8_t Shift;
  std::int8_t Wheel;
  friend bool operator==(const Mouse&, const Mouse&) = default;
};

std::ostream& operator<<(std::ostream& os, const Mouse& m) {
  // The one-byte fields are cast to int because a stream would print them as characters.
  return os << "{what " << m.What << ", " << m.X << "," << m.Y << ", buttons " << int(m.Buttons)
            << ", flags " << int(m.Flags) << ", shift " << int(m.Shift) << ", wheel "
            << int(m.Wheel) << "}";
}

std::vector<Mouse> Events(TKeyDecoder& decoder) {
  std::vector<Mouse> out;
  TEvent e;
  while (decoder.Pop(e)) {
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value. An
    // event of another kind is reported and still added to the list.
    EXPECT_TRUE(e.What & evMouse) << "what " << e.What;
    out.push_back({e.What, e.Mouse.Where.X, e.Mouse.Where.Y, e.Mouse.Buttons, e.Mouse.EventFlags,
                   e.Mouse.ShiftState, e.Mouse.Wheel});
  }
  return out;
}

std::vector<Mouse> Decode(std::string_view bytes) {
  TKeyDecoder decoder;
  decoder.Feed(bytes, 1000);
  decoder.Tick(2000);
  return Events(decoder);
}

struct MouseCase {
  std::string Bytes;
  std::vector<Mouse> Events;
};

// SGR reports are decimal "button;column;row" with cells counted from 1, while events count from
// 0: "2;10;5" is the right button at 9,4. A final M is a press and m a release. The button number
// also carries flags: 4 Shift, 8 Alt, 16 Ctrl, 32 motion, 64 wheel. So 35 is 32 + 3, motion with
// no button, and 65 is 64 + 1, wheel down.
TEST(MouseDecoder, SgrReports) {
  const std::vector<MouseCase> cases = {
      {"\x1b[<0;1;1M", {{evMouseDown, 0, 0, mbLeftButton, 0, 0, 0}}},
      {"\x1b[<2;10;5M", {{evMouseDown, 9, 4, mbRightButton, 0, 0, 0}}},
      {"\x1b[<1;3;4M", {{evMouseDown, 2, 3, mbMiddleButton, 0, 0, 0}}},
      {"\x1b[<0;5;5M\x1b[<0;5;5m",
       {{evMouseDown, 4, 4, mbLeftButton, 0, 0, 0}, {evMouseUp, 4, 4, 0, 0, 0, 0}}},
      {"\x1b[<0;5;5M\x1b[<32;6;5M\x1b[<32;7;6M\x1b[<0;7;6m",
       {{evMouseDown, 4, 4, mbLeftButton, 0, 0, 0},
        {evMouseMove, 5, 4, mbLeftButton, meMouseMoved, 0, 0},
        {evMouseMove, 6, 5, mbLeftButton, meMouseMoved, 0, 0},
        {evMouseUp, 6, 5, 0, 0, 0, 0}}},
      {"\x1b[<35;8;9M", {{evMouseMove, 7, 8, 0, meMouseMoved, 0, 0}}},
      {"\x1b[<64;3;3M", {{evMouseWheel, 2, 2, 0, 0, 0, mwUp}}},
      {"\x1b[<65;3;3M", {{evMouseWheel, 2, 2, 0, 0, 0, mwDown}}},
      {"\x1b[<66;3;3M", {}},  // sideways wheel
      {"\x1b[<4;2;2M", {{evMouseDown, 1, 1, mbLeftButton, 0, kbShift, 0}}},
      {"\x1b[<16;2;2M", {{evMouseDown, 1, 1, mbLeftButton, 0, kbCtrlShift, 0}}},
      {"\x1b[<8;2;2M", {{evMouseDown, 1, 1, mbLeftButton, 0, kbAltShift, 0}}},
      {"\x1b[<0;300;200M", {{evMouseDown, 299, 199, mbLeftButton, 0, 0, 0}}},
      {"\x1b[<0;1M", {}},  // malformed: swallowed
  };
  // substr(1) keeps the leading Esc out of the failure text.
  for (const MouseCase& c : cases) EXPECT_EQ(Decode(c.Bytes), c.Events) << c.Bytes.substr(1);
}

// X10 reports send button, column and row as one byte each, raised by 32. In "\"*%" the bytes 34,
// 42, 37 become 2, 10, 5: right button at cell 9,4. Button value 3 ('#') is a release that doesn't
// say which button. '@' is 32, motion with button bits 0, yet no button is expected because none
// was pressed before.
TEST(MouseDecoder, X10Reports) {
  const std::vector<MouseCase> cases = {
      {"\x1b[M !!", {{evMouseDown, 0, 0, mbLeftButton, 0, 0, 0}}},
      {"\x1b[M\"*%", {{evMouseDown, 9, 4, mbRightButton, 0, 0, 0}}},
      {"\x1b[M !!\x1b[M#!!",
       {{evMouseDown, 0, 0, mbLeftButton, 0, 0, 0}, {evMouseUp, 0, 0, 0, 0, 0, 0}}},
      {"\x1b[M`--", {{evMouseWheel, 12, 12, 0, 0, 0, mwUp}}},
      {"\x1b[Ma--", {{evMouseWheel, 12, 12, 0, 0, 0, mwDown}}},
      {"\x1b[M@--", {{evMouseMove, 12, 12, 0, meMouseMoved, 0, 0}}},
  };
  for (const MouseCase& c : cases) EXPECT_EQ(Decode(c.Bytes), c.Events) << c.Bytes.substr(1);
}

TEST(MouseDecoder, X10ReportSplitAcrossReads) {
  TKeyDecoder decoder;
  // The three bytes after M have no terminator, so the decoder must count them and wait for the
  // missing two.
  decoder.Feed("\x1b[M ", 0);
  decoder.Feed("!!", 2);
  EXPECT_EQ(Events(decoder), (std::vector<Mouse>{{evMouseDown, 0, 0, mbLeftButton, 0, 0, 0}}));
}

TEST(MouseDecoder, DoubleClickByTimeAndPlace) {
  struct Click {
    std::int64_t At;
    int X, Y;
    int Button;  // SGR button number
    bool IsDouble;
  };
  // Time runs from press to press: in the second script the release comes 10 ms after its press,
  // so a count from the release would still fall within the limit. A double click also uses up its
  // pair, so clicks at 0, 100, 200 and 300 alternate between single and double.
  const std::vector<std::vector<Click>> scripts = {
      {{0, 5, 5, 0, false}, {200, 5, 5, 0, true}},
      {{0, 5, 5, 0, false}, {TKeyDecoder::DoubleClickMs + 1, 5, 5, 0, false}},
      {{0, 5, 5, 0, false}, {100, 6, 5, 0, false}},  // another cell
      {{0, 5, 5, 0, false}, {100, 5, 5, 2, false}},  // another button
      {{0, 5, 5, 0, false},
       {100, 5, 5, 0, true},
       {200, 5, 5, 0, false}},  // a third click starts anew
      {{0, 5, 5, 0, false}, {100, 5, 5, 0, true}, {200, 5, 5, 0, false}, {300, 5, 5, 0, true}},
  };
  for (std::size_t s = 0; s < scripts.size(); ++s) {
    TKeyDecoder decoder;
    for (std::size_t i = 0; i < scripts[s].size(); ++i) {
      const Click& c = scripts[s][i];
      // Cells go out counted from 1, so 5,5 is sent as "6;6".
      const std::string pos = std::to_string(c.X + 1) + ";" + std::to_string(c.Y + 1);
      decoder.Feed("\x1b[<" + std::to_string(c.Button) + ";" + pos + "M", c.At);
      decoder.Feed("\x1b[<" + std::to_string(c.Button) + ";" + pos + "m", c.At + 10);
      TEvent down, up;
      ASSERT_TRUE(decoder.Pop(down));
      ASSERT_TRUE(decoder.Pop(up));
      EXPECT_EQ(down.What, evMouseDown);
      EXPECT_EQ((down.Mouse.EventFlags & meDoubleClick) != 0, c.IsDouble)
          << "script " << s << " click " << i;
    }
  }
}

TEST(MouseDecoder, ButtonsHeldTogether) {
  TKeyDecoder decoder;
  // Buttons holds what is still down after each event: left, left and right, right, none.
  decoder.Feed("\x1b[<0;1;1M\x1b[<2;1;1M\x1b[<0;1;1m\x1b[<2;1;1m", 0);
  const std::vector<Mouse> got = Events(decoder);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0].Buttons, mbLeftButton);
  EXPECT_EQ(got[1].Buttons, mbLeftButton | mbRightButton);
  EXPECT_EQ(got[2].Buttons, mbRightButton);
  EXPECT_EQ(got[3].Buttons, 0);
}

std::vector<TEvent> All(TKeyDecoder& decoder) {
  std::vector<TEvent> out;
  TEvent e;
  while (decoder.Pop(e)) out.push_back(e);
  return out;
}

TEST(PasteDecoder, OneEventWithCrLfLineEnds) {
  struct Case {
    std::string Inside;
    std::string Text;
  };
  // A lone \n, a lone \r and the pair \r\n each count as one line end. Other control bytes except
  // tab are dropped, so "\x1b[31mred" loses just its Esc. Text becomes CP437, where é is the byte
  // 0x82 and € is spelled out as EUR.
  const std::vector<Case> cases = {
      {"hello", "hello"},
      {"a\nb", "a\r\nb"},
      {"a\r\nb\r\n", "a\r\nb\r\n"},
      {"a\rb", "a\r\nb"},
      {"a\n\nb", "a\r\n\r\nb"},
      {"tab\there", "tab\there"},
      {"caf\xc3\xa9 \xe2\x82\xac", "caf\x82 EUR"},
      {"\xe2\x80\x9cQuoted\xe2\x80\x9d \xe2\x80\x93 text\xe2\x80\xa6", "\"Quoted\" - text..."},
      {"\x1b[31mred", "[31mred"},  // no escape gets through
      {"x\x01y\x7fz", "xyz"},
  };
  for (const Case& c : cases) {
    TKeyDecoder decoder;
    // No Tick follows: the end marker alone must release the paste.
    decoder.Feed("\x1b[200~" + c.Inside + "\x1b[201~", 0);
    const std::vector<TEvent> got = All(decoder);
    ASSERT_EQ(got.size(), 1u) << c.Inside;
    EXPECT_EQ(got[0].What, evPaste);
    EXPECT_EQ(got[0].Paste, c.Text) << c.Inside;
  }
}

TEST(PasteDecoder, WhatHasNoFormIsLeftOutWithOneRefusal) {
  TKeyDecoder decoder;
  // The literal is split because a hex escape takes in every hex digit after it: "\xadb" would be
  // one escape.
  decoder.Feed(
      "\x1b[200~a\xe4\xb8\xad"
      "b\xf0\x9f\x98\x80"
      "c\xff\x1b[201~",
      0);
  const std::vector<TEvent> got = All(decoder);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].What, evPaste);
  EXPECT_EQ(got[0].Paste, "abc");
  EXPECT_EQ(got[1].What, evKeyDown);
  EXPECT_EQ(got[1].KeyDown.KeyCode, kbUnmappable);
  // The single refusal follows the paste and carries the first character left out, U+4E2D, not the
  // later emoji.
  EXPECT_EQ(got[1].Message.InfoInt, 0x4E2D);
}

TEST(PasteDecoder, KeysAroundThePaste) {
  TKeyDecoder decoder;
  // The same kind of arrow sequence is text inside the markers and a key after them.
  decoder.Feed("a\x1b[200~x\x1b[Ay\x1b[201~\x1b[B", 0);
  const std::vector<TEvent> got = All(decoder);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0].KeyDown.KeyCode, 'a');
  EXPECT_EQ(got[1].What, evPaste);
  EXPECT_EQ(got[1].Paste, "x[Ay");
  EXPECT_EQ(got[2].KeyDown.KeyCode, kbDown);
}

// Feeds `whole` cut into two reads at every place: each time it gives the
// paste `text` and then the key `after`.
void ExpectPasteThenKeyAtEveryCut(const std::string& whole, const std::string& text,
                                  std::uint16_t after) {
  // Cuts run from 1 to size - 1, so neither read is empty.
  for (std::size_t cut = 1; cut < whole.size(); ++cut) {
    TKeyDecoder decoder;
    decoder.Feed(whole.substr(0, cut), 0);
    decoder.Feed(whole.substr(cut), 1);
    const std::vector<TEvent> got = All(decoder);
    ASSERT_EQ(got.size(), 2u) << "cut at " << cut;
    EXPECT_EQ(got[0].Paste, text) << "cut at " << cut;
    EXPECT_EQ(got[1].KeyDown.KeyCode, after) << "cut at " << cut;
  }
}

TEST(PasteDecoder, MarkersSplitAcrossReads) {
  ExpectPasteThenKeyAtEveryCut("\x1b[200~line one\nline two\x1b[201~z", "line one\r\nline two",
                               'z');
}

// A control string inside a paste is pasted text, its controls dropped;
// one around the paste is swallowed.
TEST(PasteDecoder, ControlStringInsideIsTextOutsideIsSwallowed) {
  // Inside the paste only Esc and BEL are lost from the control string, giving "a" + "]0;b" + "c".
  ExpectPasteThenKeyAtEveryCut(
      "\x1b]0;t\x07\x1b[200~a\x1b]0;b\x07"
      "c\x1b[201~\x1b]0;d\x07z",
      "a]0;bc", 'z');
}

TEST(PasteDecoder, MissingEndIsGivenUp) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b[200~abc", 0);
  // The Esc delay must not end an open paste; it has its own, separate time limit.
  decoder.Tick(TKeyDecoder::EscDelayMs);
  EXPECT_FALSE(decoder.HasEvents());
  // The full wait remains, counted from the read at 0; the Tick before did not restart it.
  EXPECT_EQ(decoder.PendingTimeoutMs(0), TKeyDecoder::PasteGiveUpMs);
  decoder.Tick(TKeyDecoder::PasteGiveUpMs);
  std::vector<TEvent> got = All(decoder);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].Paste, "abc");
  // After giving up, the decoder must have left paste mode, or this byte would be taken as more
  // pasted text.
  decoder.Feed("q", TKeyDecoder::PasteGiveUpMs + 1);
  got = All(decoder);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].KeyDown.KeyCode, 'q');
}

TEST(PasteDecoder, EmptyPasteGivesNothing) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b[200~\x1b[201~", 0);
  EXPECT_FALSE(decoder.HasEvents());
}

}  // namespace
}  // namespace tv
