#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv {
namespace {

struct Key {
  std::uint16_t Code;
  std::uint8_t CharCode;
  std::uint8_t Shift;
  friend bool operator==(const Key&, const Key&) = default;
};

std::string Hex(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x21 && c < 0x7F)
      out += char(c);
    else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
    }
  }
  return out;
}

std::ostream& operator<<(std::ostream& os, const Key& k) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{0x%04X, %u, 0x%02X}", k.Code, k.CharCode, k.Shift);
  return os << buf;
}

// Feeds the bytes at once, then lets the Esc delay pass.
std::vector<Key> Decode(std::string_view bytes, TKeyDecoder::Options options = {}) {
  TKeyDecoder decoder(options);
  decoder.Feed(bytes, 1000);
  decoder.Tick(1000 + TKeyDecoder::EscDelayMs);
  std::vector<Key> keys;
  TEvent e;
  while (decoder.Pop(e)) {
    EXPECT_EQ(e.What, evKeyDown) << Hex(bytes);
    keys.push_back({e.KeyDown.KeyCode, e.KeyDown.CharCode, e.KeyDown.ShiftState});
  }
  return keys;
}

struct KeyCase {
  std::string Bytes;
  std::vector<Key> Keys;
};

constexpr std::uint8_t S = kbShift;
constexpr std::uint8_t C = kbCtrlShift;
constexpr std::uint8_t A = kbAltShift;

void RunTable(const std::vector<KeyCase>& cases, TKeyDecoder::Options options = {}) {
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Decode(c.Bytes, options), c.Keys) << "bytes: " << Hex(c.Bytes);
  }
}

TEST(KeyDecoder, PrintableAndControlBytes) {
  RunTable({
      {"a", {{'a', 'a', 0}}},
      {"Z~ ", {{'Z', 'Z', 0}, {'~', '~', 0}, {' ', ' ', 0}}},
      {"\r", {{kbEnter, 13, 0}}},
      {"\t", {{kbTab, 9, 0}}},
      {"\x7f", {{kbBack, 8, 0}}},
      {"\x08", {{kbBack, 8, 0}}},
      {"\x01", {{kbCtrlA, 1, C}}},
      {"\x03\x11\x13\x1a", {{kbCtrlC, 3, C}, {kbCtrlQ, 17, C}, {kbCtrlS, 19, C}, {kbCtrlZ, 26, C}}},
      {"\x0a", {{kbCtrlJ, 10, C}}},
      {std::string("\0", 1), {}},
      {"\x1c\x1f", {}},
  });
}

TEST(KeyDecoder, Utf8TextBecomesCp437) {
  RunTable({
      {"\xc3\xa9", {{0x82, 0x82, 0}}},                  // é
      {"\xc3\x84", {{0x8E, 0x8E, 0}}},                  // Ä
      {"\xe2\x94\x80", {{0xC4, 0xC4, 0}}},              // ─
      {"\xc2\xa3x", {{0x9C, 0x9C, 0}, {'x', 'x', 0}}},  // £
      {"\xe4\xb8\xad", {{kbUnmappable, 0, 0}}},         // 中 has no CP437 form
      {"\xf0\x9f\x98\x80", {{kbUnmappable, 0, 0}}},
      {"\xe2\x98\xba", {{kbUnmappable, 0, 0}}},  // ☺ is a glyph of a control byte, not text
      {"\x80", {}},                              // stray continuation byte
      {"\xe2\x94", {}},                          // cut short
  });
}

TEST(KeyDecoder, UnmappableCarriesTheCodePoint) {
  TKeyDecoder decoder;
  decoder.Feed("\xe4\xb8\xad", 0);
  TEvent e;
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbUnmappable);
  EXPECT_EQ(e.Message.InfoInt, 0x4E2D);
}

// A typed character without a CP437 byte but with a plain form comes as
// that text, never as keys that could work as shortcuts.
TEST(KeyDecoder, PlainFormOfATypedCharacterArrivesAsText) {
  struct Case {
    std::string Bytes;
    std::string Text;
  };
  const Case cases[] = {
      {"\xe2\x80\x9c", "\""},   // “
      {"\xe2\x80\x99", "'"},    // ’
      {"\xe2\x82\xac", "EUR"},  // €
      {"\xe2\x80\xa6", "..."},  // …
      {"\xe2\x80\xa2", "o"},    // • is a control byte's glyph, yet has a plain form
  };
  for (const Case& c : cases) {
    TKeyDecoder decoder;
    decoder.Feed(c.Bytes, 0);
    TEvent e;
    ASSERT_TRUE(decoder.Pop(e)) << Hex(c.Bytes);
    EXPECT_EQ(e.What, evPaste) << Hex(c.Bytes);
    EXPECT_EQ(e.Paste, c.Text) << Hex(c.Bytes);
    EXPECT_FALSE(decoder.Pop(e)) << Hex(c.Bytes);
  }
}

TEST(KeyDecoder, Latin1WhenNotUtf8) {
  TKeyDecoder::Options latin1{false, false};
  RunTable(
      {
          {"\xe9", {{0x82, 0x82, 0}}},
          {"\x1b\xe9", {{0x82, 0x82, A}}},
      },
      latin1);
}

TEST(KeyDecoder, Utf8SplitAcrossReads) {
  TKeyDecoder decoder;
  decoder.Feed("\xc3", 0);
  TEvent e;
  EXPECT_FALSE(decoder.Pop(e));
  decoder.Feed("\xa9", 2);
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, 0x82);
}

TEST(KeyDecoder, AltAsEscPrefix) {
  RunTable({
      {"\x1bx", {{kbAltX, 0, A}}},
      {"\x1bX", {{kbAltX, 0, A}}},
      {"\x1b"
       "a",
       {{kbAltA, 0, A}}},
      {"\x1b"
       "0",
       {{kbAlt0, 0, A}}},
      {"\x1b"
       "9",
       {{kbAlt9, 0, A}}},
      {"\x1b-", {{kbAltMinus, 0, A}}},
      {"\x1b=", {{kbAltEqual, 0, A}}},
      {"\x1b ", {{kbAltSpace, 0, A}}},
      {"\x1b\x7f", {{kbAltBack, 0, A}}},
      {"\x1b\x08", {{kbAltBack, 0, A}}},
      {"\x1b\r", {{kbEnter, 13, A}}},
      {"\x1b\x01", {{kbCtrlA, 1, A | C}}},
      {"\x1b.", {{'.', '.', A}}},
      {"\x1b\xc3\xa9", {{0x82, 0x82, A}}},
  });
}

TEST(KeyDecoder, EscAloneAfterTheDelay) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  TEvent e;
  EXPECT_FALSE(decoder.Pop(e));
  EXPECT_EQ(decoder.PendingTimeoutMs(100), TKeyDecoder::EscDelayMs);
  EXPECT_EQ(decoder.PendingTimeoutMs(110), TKeyDecoder::EscDelayMs - 10);
  decoder.Tick(100 + TKeyDecoder::EscDelayMs - 1);
  EXPECT_FALSE(decoder.Pop(e));
  decoder.Tick(100 + TKeyDecoder::EscDelayMs);
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
  EXPECT_EQ(e.KeyDown.CharCode, 27);
  EXPECT_EQ(decoder.PendingTimeoutMs(200), -1);
}

TEST(KeyDecoder, EscThenLetterTypedLaterAreTwoKeys) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  decoder.Feed("x", 100 + TKeyDecoder::EscDelayMs + 5);  // no Tick in between
  TEvent e;
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, 'x');
  EXPECT_FALSE(decoder.Pop(e));
}

TEST(KeyDecoder, EscThenLetterWithinTheDelayIsAlt) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b", 100);
  decoder.Feed("x", 110);
  TEvent e;
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbAltX);
  EXPECT_FALSE(decoder.Pop(e));
}

TEST(KeyDecoder, SequenceSplitAcrossReads) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b[1;", 0);
  decoder.Feed("5A", 3);
  TEvent e;
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbCtrlUp);
  EXPECT_FALSE(decoder.Pop(e));
}

TEST(KeyDecoder, DoubleEsc) {
  RunTable({
      {"\x1b\x1b", {{kbEsc, 27, 0}, {kbEsc, 27, 0}}},
      {"\x1b\x1bx", {{kbEsc, 27, 0}, {kbAltX, 0, A}}},
  });
}

TEST(KeyDecoder, CursorAndEditingKeys) {
  RunTable({
      {"\x1b[A", {{kbUp, 0, 0}}},     {"\x1b[B", {{kbDown, 0, 0}}},
      {"\x1b[C", {{kbRight, 0, 0}}},  {"\x1b[D", {{kbLeft, 0, 0}}},
      {"\x1bOA", {{kbUp, 0, 0}}},     {"\x1bOD", {{kbLeft, 0, 0}}},
      {"\x1b[H", {{kbHome, 0, 0}}},   {"\x1b[F", {{kbEnd, 0, 0}}},
      {"\x1bOH", {{kbHome, 0, 0}}},   {"\x1bOF", {{kbEnd, 0, 0}}},
      {"\x1b[1~", {{kbHome, 0, 0}}},  {"\x1b[7~", {{kbHome, 0, 0}}},
      {"\x1b[4~", {{kbEnd, 0, 0}}},   {"\x1b[8~", {{kbEnd, 0, 0}}},
      {"\x1b[2~", {{kbIns, 0, 0}}},   {"\x1b[3~", {{kbDel, 0, 0}}},
      {"\x1b[5~", {{kbPgUp, 0, 0}}},  {"\x1b[6~", {{kbPgDn, 0, 0}}},
      {"\x1bOM", {{kbEnter, 13, 0}}}, {"\x1b[Z", {{kbShiftTab, 0, S}}},
  });
}

TEST(KeyDecoder, ModifiedCursorKeys) {
  RunTable({
      {"\x1b[1;2A", {{kbUp, 0, S}}},
      {"\x1b[1;5A", {{kbCtrlUp, 0, C}}},
      {"\x1b[1;5B", {{kbCtrlDown, 0, C}}},
      {"\x1b[1;5C", {{kbCtrlRight, 0, C}}},
      {"\x1b[1;5D", {{kbCtrlLeft, 0, C}}},
      {"\x1b[1;6D", {{kbCtrlLeft, 0, C | S}}},
      {"\x1b[1;3C", {{kbRight, 0, A}}},
      {"\x1b[1;2H", {{kbHome, 0, S}}},
      {"\x1b[1;5H", {{kbCtrlHome, 0, C}}},
      {"\x1b[1;5F", {{kbCtrlEnd, 0, C}}},
      {"\x1b[5;5~", {{kbCtrlPgUp, 0, C}}},
      {"\x1b[6;5~", {{kbCtrlPgDn, 0, C}}},
      {"\x1b[2;2~", {{kbShiftIns, 0, S}}},
      {"\x1b[3;2~", {{kbShiftDel, 0, S}}},
      {"\x1b[2;5~", {{kbCtrlIns, 0, C}}},
      {"\x1b[3;5~", {{kbCtrlDel, 0, C}}},
      {"\x1bO5A", {{kbCtrlUp, 0, C}}},
      // rxvt
      {"\x1b[a", {{kbUp, 0, S}}},
      {"\x1b[d", {{kbLeft, 0, S}}},
      {"\x1bOa", {{kbCtrlUp, 0, C}}},
      {"\x1bOd", {{kbCtrlLeft, 0, C}}},
      {"\x1b[2$", {{kbShiftIns, 0, S}}},
      {"\x1b[3^", {{kbCtrlDel, 0, C}}},
      {"\x1b[5^", {{kbCtrlPgUp, 0, C}}},
      {"\x1b\x1b[A", {{kbUp, 0, A}}},
      {"\x1b\x1b[3~", {{kbDel, 0, A}}},
  });
}

TEST(KeyDecoder, FunctionKeys) {
  RunTable({
      {"\x1bOP", {{kbF1, 0, 0}}},    {"\x1bOQ", {{kbF2, 0, 0}}},    {"\x1bOR", {{kbF3, 0, 0}}},
      {"\x1bOS", {{kbF4, 0, 0}}},    {"\x1b[11~", {{kbF1, 0, 0}}},  {"\x1b[12~", {{kbF2, 0, 0}}},
      {"\x1b[13~", {{kbF3, 0, 0}}},  {"\x1b[14~", {{kbF4, 0, 0}}},  {"\x1b[15~", {{kbF5, 0, 0}}},
      {"\x1b[17~", {{kbF6, 0, 0}}},  {"\x1b[18~", {{kbF7, 0, 0}}},  {"\x1b[19~", {{kbF8, 0, 0}}},
      {"\x1b[20~", {{kbF9, 0, 0}}},  {"\x1b[21~", {{kbF10, 0, 0}}}, {"\x1b[23~", {{kbF11, 0, 0}}},
      {"\x1b[24~", {{kbF12, 0, 0}}}, {"\x1b[[A", {{kbF1, 0, 0}}},  // Linux console
      {"\x1b[[E", {{kbF5, 0, 0}}},   {"\x1b[P", {{kbF1, 0, 0}}},
  });
}

TEST(KeyDecoder, ModifiedFunctionKeys) {
  RunTable({
      {"\x1b[1;2P", {{kbShiftF1, 0, S}}},
      {"\x1b[1;5Q", {{kbCtrlF2, 0, C}}},
      {"\x1b[1;3R", {{kbAltF3, 0, A}}},
      {"\x1bO2S", {{kbShiftF4, 0, S}}},
      {"\x1b[15;2~", {{kbShiftF5, 0, S}}},
      {"\x1b[17;5~", {{kbCtrlF6, 0, C}}},
      {"\x1b[21;3~", {{kbAltF10, 0, A}}},
      {"\x1b[24;2~", {{kbShiftF12, 0, S}}},
      {"\x1b[24;7~", {{kbCtrlF12, 0, C | A}}},
      {"\x1b[25~", {{kbShiftF1, 0, S}}},  // Linux console: F13 = Shift+F1
      {"\x1b[34~", {{kbShiftF8, 0, S}}},
      {"\x1b[11^", {{kbCtrlF1, 0, C}}},  // rxvt
      {"\x1b[23$", {{kbShiftF11, 0, S}}},
      {"\x1b[11@", {{kbCtrlF1, 0, C | S}}},
      {"\x1b\x1b[11~", {{kbAltF1, 0, A}}},
  });
}

TEST(KeyDecoder, RxvtNumbersHighFunctionKeysFromF3) {
  TKeyDecoder::Options rxvt{true, true};
  RunTable(
      {
          {"\x1b[25~", {{kbShiftF3, 0, S}}},
          {"\x1b[34~", {{kbShiftF10, 0, S}}},
          {"\x1b[23~", {{kbF11, 0, 0}}},
      },
      rxvt);
}

TEST(KeyDecoder, KeysWithModifiersAsCodes) {
  RunTable({
      {"\x1b[27;5;13~", {{kbCtrlEnter, 0, C}}},
      {"\x1b[27;5;127~", {{kbCtrlBack, 0, C}}},
      {"\x1b[27;2;9~", {{kbShiftTab, 0, S}}},
      {"\x1b[27;3;120~", {{kbAltX, 0, A}}},
      {"\x1b[13;5u", {{kbCtrlEnter, 0, C}}},
      {"\x1b[127;3u", {{kbAltBack, 0, A}}},
      {"\x1b[120;3u", {{kbAltX, 0, A}}},
  });
}

TEST(KeyDecoder, UnknownSequencesAreSwallowed) {
  RunTable({
      {"\x1b[99~", {}},
      {"\x1b[1;5X", {}},
      {"\x1b[?1;2c", {}},    // device attributes reply
      {"\x1b[12;40R", {}},   // a cursor position report has two numbers
      {"\x1b[I\x1b[O", {}},  // focus in / out
      {"\x1b[E", {}},
      {"\x1b[G", {}},
      {"\x1b[201~", {}},
      {"\x1bOz", {}},
      {"\x1b[", {}},  // cut short
      {"\x1b[1;", {}},
      {"\x1b[99~x", {{'x', 'x', 0}}},
      {"\x1b[1\x01", {{kbCtrlA, 1, C}}},  // broken by a control byte
  });
}

TEST(KeyDecoder, EndlessSequenceDoesNotHoldInput) {
  TKeyDecoder decoder;
  decoder.Feed("\x1b[" + std::string(100, '1'), 0);
  EXPECT_EQ(decoder.PendingTimeoutMs(0), -1);  // nothing is held back
  // After a pause the sequence is given up: the next byte is typed.
  decoder.Feed("a", TKeyDecoder::EscDelayMs);
  TEvent e;
  ASSERT_TRUE(decoder.Pop(e));
  EXPECT_EQ(e.KeyDown.KeyCode, 'a');
}

// A run of parameter digits that never ends, behind each introducer: it is
// swallowed whether it comes at once or byte by byte, nothing waits for
// it, and the key after its final byte comes through.
TEST(KeyDecoder, EndlessParametersAreCappedBehindEveryIntroducer) {
  for (const std::string intro : {"\x1b[", "\x1bO", "\x1b\x1b[", "\x1b\x1bO"}) {
    const std::string digits = intro + std::string(1u << 20, '7');
    TKeyDecoder whole;
    whole.Feed(digits, 0);
    EXPECT_EQ(whole.PendingTimeoutMs(0), -1) << Hex(intro);
    whole.Feed("~a", 1);

    TKeyDecoder bytewise;
    for (char c : digits) bytewise.Feed(std::string_view(&c, 1), 0);
    EXPECT_EQ(bytewise.PendingTimeoutMs(0), -1) << Hex(intro);
    bytewise.Feed("~", 0);
    bytewise.Feed("a", 0);

    for (TKeyDecoder* decoder : {&whole, &bytewise}) {
      TEvent e;
      ASSERT_TRUE(decoder->Pop(e)) << Hex(intro);
      EXPECT_EQ(e.KeyDown.KeyCode, 'a') << Hex(intro);
      EXPECT_FALSE(decoder->Pop(e)) << Hex(intro);
    }
  }
}

std::vector<Key> KeysOf(TKeyDecoder& decoder) {
  std::vector<Key> keys;
  for (TEvent e; decoder.Pop(e);)
    keys.push_back({e.KeyDown.KeyCode, e.KeyDown.CharCode, e.KeyDown.ShiftState});
  return keys;
}

// Feeds the bytes one read at a time, then lets the Esc delay pass.
std::vector<Key> DecodeBytewise(std::string_view bytes) {
  TKeyDecoder decoder;
  for (char c : bytes) decoder.Feed(std::string_view(&c, 1), 1000);
  decoder.Tick(1000 + TKeyDecoder::EscDelayMs);
  return KeysOf(decoder);
}

// Feeds the bytes in two reads cut at `at`, then lets the Esc delay pass.
std::vector<Key> DecodeCutAt(std::string_view bytes, std::size_t at) {
  TKeyDecoder decoder;
  decoder.Feed(bytes.substr(0, at), 1000);
  decoder.Feed(bytes.substr(at), 1001);
  decoder.Tick(1001 + TKeyDecoder::EscDelayMs);
  return KeysOf(decoder);
}

// A sequence longer than any terminal sends is swallowed up to and
// including its final byte, however its bytes are split; one byte that
// cannot belong to it ends it and is decoded.
TEST(KeyDecoder, OverlongSequencesAreSwallowedWhole) {
  const std::string ones(70, '1');
  const std::string fours(70, '4');
  const std::vector<KeyCase> cases = {
      {"\x1b[" + ones + "~", {}},
      {"\x1bO" + fours + "B", {}},
      {"\x1b[" + ones + "~x", {{'x', 'x', 0}}},
      {"\x1bO" + fours + "Bx", {{'x', 'x', 0}}},
      {"\x1b\x1b[" + ones + "~x", {{'x', 'x', 0}}},
      {"\x1b\x1bO" + fours + "Bx", {{'x', 'x', 0}}},
      {"\x1b[" + std::string(63, '0') + "1~", {{kbHome, 0, 0}}},  // just within the cap
      {"\x1b[" + std::string(64, '0') + "1~x", {{'x', 'x', 0}}},
      {"\x1b[" + ones + "$x", {{'x', 'x', 0}}},    // rxvt's Shift marker ends it
      {"\x1b[?" + ones + "$~x", {{'x', 'x', 0}}},  // after a prefix '$' is an intermediate
      {"\x1b[" + std::string(70, ' ') + "~x", {{'x', 'x', 0}}},
      {"\x1b[" + ones + " 1", {{'1', '1', 0}}},  // a digit after an intermediate breaks it
      {"\x1b[" + ones + "\x01", {{kbCtrlA, 1, C}}},
      {"\x1b[" + ones + "\x1b[A", {{kbUp, 0, 0}}},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Decode(c.Bytes), c.Keys) << "at once: " << Hex(c.Bytes);
    EXPECT_EQ(DecodeBytewise(c.Bytes), c.Keys) << "byte by byte: " << Hex(c.Bytes);
  }
}

// Control strings a terminal may send (a title, a colour reply, a
// graphics answer) are swallowed up to BEL or ST whatever they hold and
// however their bytes are split; the key after them comes through.
TEST(KeyDecoder, ControlStringsAreSwallowedWhole) {
  const std::vector<KeyCase> cases = {
      {"\x1b]0;hello\x07", {}},         // OSC ended by BEL
      {"\x1b]11;rgb:0/0/0\x1b\\", {}},  // OSC ended by ST
      {"\x1bP1$r0m\x1b\\", {}},         // DCS
      {"\x1b_Gi=1;OK\x1b\\", {}},       // APC
      {"\x1b^note\x1b\\", {}},          // PM
      {"\x1bXsome text\x07", {}},       // SOS
      {"\x1b]0;hello\x07x", {{'x', 'x', 0}}},
      {"\x1bPq#0;2\x1b\\\x1b[A", {{kbUp, 0, 0}}},
      {"\x1b]2;caf\xc3\xa9 \r\x01[A\x07y", {{'y', 'y', 0}}},  // any bytes inside
      {"\x1b]0;hi\x1b[B", {{kbDown, 0, 0}}},                  // Esc and anything but \ ends it
      {"\x1b_a\x07\x1bx", {{kbAltX, 0, A}}},
      {"\x1b]0;" + std::string(300, 'z') + "\x1b\\x", {{'x', 'x', 0}}},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(Decode(c.Bytes), c.Keys) << "at once: " << Hex(c.Bytes);
    EXPECT_EQ(DecodeBytewise(c.Bytes), c.Keys) << "byte by byte: " << Hex(c.Bytes);
    for (std::size_t at = 1; at < c.Bytes.size(); ++at)
      EXPECT_EQ(DecodeCutAt(c.Bytes, at), c.Keys) << "cut at " << at << ": " << Hex(c.Bytes);
  }
}

// However long a string runs, none of it is kept or waits to be decoded.
TEST(KeyDecoder, LongControlStringsKeepNothingBack) {
  for (const std::string intro : {"\x1b]", "\x1bP", "\x1b_", "\x1b^", "\x1bX"}) {
    const std::string body = intro + std::string(1u << 16, 'q');
    TKeyDecoder whole;
    whole.Feed(body, 0);
    EXPECT_EQ(whole.PendingTimeoutMs(0), -1) << Hex(intro);
    whole.Feed(
        "\x07"
        "a",
        1);

    TKeyDecoder bytewise;
    for (char c : body) bytewise.Feed(std::string_view(&c, 1), 0);
    EXPECT_EQ(bytewise.PendingTimeoutMs(0), -1) << Hex(intro);
    for (char c : std::string_view("\x1b\\a")) bytewise.Feed(std::string_view(&c, 1), 0);

    for (TKeyDecoder* decoder : {&whole, &bytewise}) {
      EXPECT_EQ(KeysOf(*decoder), (std::vector<Key>{{'a', 'a', 0}})) << Hex(intro);
    }
  }
}

struct Read {
  std::string Bytes;
  std::int64_t AtMs;
};
struct ReadsCase {
  std::vector<Read> Reads;
  std::vector<Key> Keys;
};

// A string opens only when bytes follow its introducer within the Esc
// delay: alone, the introducer is the Alt key typed. A string whose end
// never comes is given up at the first pause, an Esc that was to start
// its terminator with it.
TEST(KeyDecoder, IntroducerAloneIsAnAltKeyAndAPauseEndsAString) {
  constexpr std::int64_t D = TKeyDecoder::EscDelayMs;
  const std::vector<ReadsCase> cases = {
      {{{"\x1bX", 0}}, {{kbAltX, 0, A}}},  // Alt+Shift+X: Exit all the same
      {{{"\x1bX", 0}, {"y", D}}, {{kbAltX, 0, A}, {'y', 'y', 0}}},
      {{{"\x1bP", 0}, {"y", D}}, {{kbAltP, 0, A}, {'y', 'y', 0}}},
      {{{"\x1b]", 0}}, {{']', ']', A}}},
      {{{"\x1b^", 0}}, {{'^', '^', A}}},
      {{{"\x1b_", 0}}, {{'_', '_', A}}},
      {{{"\x1bx", 0}, {"y", 1}}, {{kbAltX, 0, A}, {'y', 'y', 0}}},
      {{{"\x1bX", 0}, {"y\x07z", D - 1}}, {{'z', 'z', 0}}},
      {{{"\x1b]0;no end", 0}, {"more", 10}, {"a", 10 + D}}, {{'a', 'a', 0}}},
      {{{"\x1bPq\x1b", 0}, {"b", D}}, {{'b', 'b', 0}}},
  };
  for (const ReadsCase& c : cases) {
    TKeyDecoder decoder;
    std::string all;
    for (const Read& r : c.Reads) {
      decoder.Feed(r.Bytes, r.AtMs);
      all += Hex(r.Bytes) + " @" + std::to_string(r.AtMs) + " ";
    }
    decoder.Tick(c.Reads.back().AtMs + D);
    EXPECT_EQ(KeysOf(decoder), c.Keys) << all;
  }
}

TEST(KeyDecoder, KeypadInApplicationMode) {
  RunTable({
      {"\x1bOk", {{'+', '+', 0}}},
      {"\x1bOm", {{'-', '-', 0}}},
      {"\x1bOp", {{'0', '0', 0}}},
      {"\x1bOy", {{'9', '9', 0}}},
  });
}

TEST(KeyDecoder, BurstOfKeys) {
  RunTable({
      {"ab\x1b[Ac\x1bx\r",
       {{'a', 'a', 0},
        {'b', 'b', 0},
        {kbUp, 0, 0},
        {'c', 'c', 0},
        {kbAltX, 0, A},
        {kbEnter, 13, 0}}},
  });
}

}  // namespace
}  // namespace tv

namespace tv {
namespace {

std::vector<TEvent> DecodeInChunks(const std::string& bytes, std::size_t chunk) {
  TKeyDecoder decoder;
  for (std::size_t at = 0; at < bytes.size(); at += chunk) decoder.Feed(bytes.substr(at, chunk), 0);
  decoder.Tick(TKeyDecoder::PasteGiveUpMs);
  std::vector<TEvent> out;
  TEvent e;
  while (decoder.Pop(e)) out.push_back(e);
  return out;
}

bool SameEvents(const std::vector<TEvent>& a, const std::vector<TEvent>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].What != b[i].What || a[i].KeyDown.KeyCode != b[i].KeyDown.KeyCode ||
        a[i].KeyDown.ShiftState != b[i].KeyDown.ShiftState ||
        a[i].Mouse.Where != b[i].Mouse.Where || a[i].Paste != b[i].Paste)
      return false;
  }
  return true;
}

// However a terminal's bytes are split between reads (within the Esc
// delay), the keys are the same.
TEST(KeyDecoder, ReadBoundariesDoNotMatter) {
  const std::string stream =
      "a\x1b[1;5A\xc3\xa9\x1bx\x1b[<0;3;4M\x1b[<0;3;4m\x1b[200~p\nq\x1b[201~\x1bOP\x1b[15;2~\x1b[M "
      "!!\x1b\x1b[B\r";
  const std::vector<TEvent> whole = DecodeInChunks(stream, stream.size());
  ASSERT_EQ(whole.size(), 12u);
  for (std::size_t chunk = 1; chunk < 8; ++chunk) {
    EXPECT_TRUE(SameEvents(DecodeInChunks(stream, chunk), whole)) << "chunks of " << chunk;
  }
}

// Random bytes: nothing crashes, nothing waits forever, and every key is
// one the program knows.
TEST(KeyDecoder, RandomBytesAreHandled) {
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return std::uint8_t(seed >> 16);
  };
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    const int len = 1 + next() % 24;
    for (int i = 0; i < len; ++i) {
      const std::uint8_t b = next();
      // Lean towards the bytes sequences are made of.
      bytes += char(b % 4 == 0 ? 0x1b : b % 4 == 1 ? "[O;<~M0123456789"[b % 16] : b);
    }
    TKeyDecoder decoder;
    decoder.Feed(bytes, 0);
    decoder.Tick(TKeyDecoder::PasteGiveUpMs);
    EXPECT_EQ(decoder.PendingTimeoutMs(TKeyDecoder::PasteGiveUpMs), -1) << Hex(bytes);
    TEvent e;
    while (decoder.Pop(e)) {
      if (e.What != evKeyDown) continue;
      const std::uint16_t k = e.KeyDown.KeyCode;
      EXPECT_TRUE((k >= kbCtrlA && k <= 0xFF) || (k >= kbEsc && k <= kbCtrlEnter) ||
                  (k >= kbF1 && k <= kbAltSpace) || k == kbUnmappable)
          << Hex(bytes) << " gave " << k;
      if (k >= 0x20 && k <= 0xFF) {
        EXPECT_EQ(e.KeyDown.CharCode, k) << Hex(bytes);
      }
    }
  }
}

}  // namespace
}  // namespace tv
