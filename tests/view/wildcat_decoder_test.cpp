// Wildcat! lines and the exact bytes an ANSI terminal or file gets.
#include "wildcat_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace view {
namespace {

enum class Mode { File, Term16, Term8, Raw, Dumb };

// File and Term8 share the bold and blink form and differ in the target. Raw is a 16-colour
// terminal with macros shown, and Dumb is a terminal that gets no escape sequences.
DecodeOptions OptionsFor(Mode mode) {
  DecodeOptions options;
  options.Output = mode == Mode::File ? Target::AnsiFile : Target::Terminal;
  options.Colours = ColourForm::BoldBlink;
  if (mode == Mode::Term16 || mode == Mode::Raw) options.Colours = ColourForm::Aixterm;
  if (mode == Mode::Dumb) options.Colours = ColourForm::None;
  options.Raw = mode == Mode::Raw;
  return options;
}

// Input and Expected are compared byte for byte; What names the case when it fails.
struct Case {
  const char* What;
  Mode In;
  std::string Input;
  std::string Expected;
};

// One full row. It must stay above the table: both are built at start-up in the order they stand,
// and the table copies it.
const std::string X80(80, 'x');

// In 1E, background 1 is blue and foreground E is bright yellow. ANSI numbers the colours
// differently, so blue becomes 44 and yellow 33, with 1 for bright: 0;1;33;44. With 16 colours,
// bright yellow is 93 and needs no bold. A colour is held back until something is shown in it, so
// a code at the end sends nothing. The closing reset comes after a colour was sent, even if the
// last one was light grey.
const Case Cases[] = {
    // Colour pairs: background digit first, foreground second.
    {"white on black", Mode::File, "@0F@Hi", "\x1b[0;1;37;40mHi\x1b[0m"},
    {"yellow on blue", Mode::File, "@1E@x", "\x1b[0;1;33;44mx\x1b[0m"},
    {"yellow on blue, 16 colours", Mode::Term16, "@1E@x", "\x1b[0;93;44mx\x1b[0m"},
    {"cyan on black", Mode::Term16, "@03@x", "\x1b[0;36;40mx\x1b[0m"},
    {"brown on magenta", Mode::File, "@56@x", "\x1b[0;33;45mx\x1b[0m"},
    {"black on light grey", Mode::File, "@70@x", "\x1b[0;30;47mx\x1b[0m"},
    {"lower-case digits", Mode::File, "@4f@x", "\x1b[0;1;37;41mx\x1b[0m"},
    // Bright backgrounds: blink in files and on 8-colour terminals.
    {"bright red background", Mode::File, "@C0@x", "\x1b[0;5;30;41mx\x1b[0m"},
    {"bright red background, 16 colours", Mode::Term16, "@C0@x", "\x1b[0;30;101mx\x1b[0m"},
    {"bright on bright, 8 colours", Mode::Term8, "@9E@x", "\x1b[0;1;5;33;44mx\x1b[0m"},
    {"bright on bright, 16 colours", Mode::Term16, "@FF@x", "\x1b[0;97;107mx\x1b[0m"},
    // Codes only cost bytes when text follows them.
    {"back-to-back codes", Mode::File, "@01@@0E@x", "\x1b[0;1;33;40mx\x1b[0m"},
    {"code at the end", Mode::File, "x@0F@", "x"},
    {"same colour twice", Mode::File, "@0A@a@0A@b", "\x1b[0;1;32;40mab\x1b[0m"},
    {"back to light grey", Mode::File, "@0F@a@07@b", "\x1b[0;1;37;40ma\x1b[0;37;40mb\x1b[0m"},
    {"colour kept over a line end", Mode::File, "@04@a\r\nb", "\x1b[0;31;40ma\r\nb\x1b[0m"},
    // At signs that are no code are text.
    {"a lone at sign", Mode::File, "a @ b", "a @ b"},
    {"a lone at sign at the end", Mode::Term16, "mail@", "mail@"},
    {"two at signs", Mode::File, "a@@b", "a@@b"},
    {"at sign before a code", Mode::File, "@@0F@x", "@\x1b[0;1;37;40mx\x1b[0m"},
    {"an unknown macro", Mode::File, "@USER@ hi", "@USER@ hi"},
    {"not hexadecimal", Mode::File, "@0G@x", "@0G@x"},
    {"three digits", Mode::File, "@123@x", "@123@x"},
    {"no code across a line end", Mode::File, "@0\r\nF@x", "@0\r\nF@x"},
    {"an address", Mode::File, "sysop@bbs.example@", "sysop@bbs.example@"},
    // Macros the board acts on.
    {"clear screen, file", Mode::File, "@CLS@x", "\x1b[2J\x1b[Hx"},
    {"clear screen, terminal", Mode::Term16, "@CLS@\r\nx", "\x1b[2J\x1b[H\r\nx"},
    {"clear screen in the colour set", Mode::File, "@1F@@CLS@",
     "\x1b[0;1;37;44m\x1b[2J\x1b[H\x1b[0m"},
    {"pause dropped from a file", Mode::File, "a\r\n@PAUSE@\r\n", "a\r\n\r\n"},
    {"pause skipped off a terminal", Mode::Term16, "a@PAUSE@b", "ab"},
    {"no stop", Mode::File, "@NOSTOP@\r\nx", "\r\nx"},
    {"no pause, as the RIP newsletter sends it", Mode::Term16, "@NOPAUSE@x", "x"},
    {"macros in lower case", Mode::Term16, "@nostop@x", "x"},
    {"more and wait", Mode::Term16, "a@MORE@b@WAIT@c", "abc"},
    {"beep on a terminal", Mode::Term16, "@BEEP@x", "\ax"},
    {"beep not in a file", Mode::File, "@BEEP@x", "x"},
    {"clear to the end of the line", Mode::File, "a@CLREOL@", "a\x1b[K"},
    {"position", Mode::File, "ab@POS:6@x", "ab   x"},
    {"position already passed", Mode::File, "abcdef@POS:3@x", "abcdefx"},
    {"delay", Mode::File, "@DELAY:15@x", "x"},
    {"the board's name", Mode::File, "Welcome to @BBS@!", "Welcome to BBS!"},
    {"the board's name in lower case", Mode::Term16, "@bbs@", "BBS"},
    {"macros that show nothing", Mode::File, "a@NOPAUSE@b@ENTER@c@NOCODE@d@POFF@e@PON@f@STOP@g",
     "abcdefg"},
    // --raw shows macros and codes as text; colours still apply.
    {"raw clear screen", Mode::Raw, "@CLS@x", "@CLS@x"},
    {"raw pause", Mode::Raw, "@PAUSE@", "@PAUSE@"},
    {"raw no stop", Mode::Raw, "@NOSTOP@", "@NOSTOP@"},
    {"raw board name", Mode::Raw, "@BBS@", "@BBS@"},
    {"raw colour", Mode::Raw, "@0F@x", "\x1b[0;97;40m@0F@x\x1b[0m"},
    // A terminal without escape sequences gets the text alone.
    {"dumb terminal", Mode::Dumb, "@CLS@@1F@a@CLREOL@@07@b\xC4", "ab─"},
    // Characters.
    {"code page 437 on a terminal", Mode::Term16, "\xC9\xCD\xBB \x82", "╔═╗ é"},
    {"code page 437 kept in a file", Mode::File, "\xC9\xCD\xBB \x82", "\xC9\xCD\xBB \x82"},
    {"escape shown, never sent", Mode::Term16, "\x1b[31m", "←[31m"},
    {"control glyphs", Mode::Term16, "\x01\x03\x7F", "☺♥⌂"},
    {"tab to the next stop", Mode::Term16, "ab\tc", "ab      c"},
    {"Ctrl+Z ends the text", Mode::File, "ab\x1A@0F@cd", "ab"},
    {"line ends kept", Mode::File, "a\r\nb\nc", "a\r\nb\nc"},
    // 80-column lines.
    {"long line wrapped on a terminal", Mode::Term16, X80 + "yz", X80 + "\r\nyz"},
    {"long line left whole in a file", Mode::File, X80 + "yz", X80 + "yz"},
    {"80 columns need no wrap", Mode::Term16, X80 + "\r\ny", X80 + "\r\ny"},
    {"colour codes take no columns", Mode::Term16, "@07@" + X80 + "\r\n", X80 + "\r\n"},
};

TEST(WildcatDecoder, GivesTheBytesOfEachCase) {
  // The whole text goes in at once here; the next test runs the same table through the pieces.
  for (const Case& c : Cases) {
    EXPECT_EQ(DecodeWildcat(c.Input, OptionsFor(c.In)), c.Expected) << c.What;
  }
}

// The file may reach the decoder in pieces that cut codes apart.
TEST(WildcatDecoder, GivesTheSameBytesFedOneByteAtATime) {
  for (const Case& c : Cases) {
    TWildcatDecoder decoder(OptionsFor(c.In));
    std::string out;
    // The byte is overwritten on the next turn, so the decoder has to keep an unfinished code
    // itself and not a view of its input.
    for (char byte : c.Input) {
      const auto result = decoder.Feed(std::string_view(&byte, 1), out);
      // The byte counts as used even when it is held back as the start of a code or comes after
      // Ctrl+Z. Without StopAtPauses, the pause macros in the table do not stop the decoder.
      EXPECT_EQ(result.Used, 1u) << c.What;
      EXPECT_FALSE(result.Paused) << c.What;
    }
    // Finish brings out what was held: in "mail@" the last at sign is text only once no more input
    // can come.
    decoder.Finish(out);
    EXPECT_EQ(out, c.Expected) << c.What;
  }
}

TEST(WildcatDecoder, StopsAtEachPauseWhenAskedTo) {
  DecodeOptions options = OptionsFor(Mode::Term16);
  options.StopAtPauses = true;
  TWildcatDecoder decoder(options);
  const std::string text = "ab@PAUSE@@0F@cd@MORE@e";
  std::string out;
  auto result = decoder.Feed(text, out);
  EXPECT_TRUE(result.Paused);
  // The nine bytes are "ab" and the whole pause macro, so the caller goes on right after it.
  EXPECT_EQ(result.Used, 9u);
  EXPECT_EQ(out, "ab");
  // No code has come yet, so this is the starting light grey on black. A caller that printed a
  // prompt in other colours can send it to go on as before.
  EXPECT_EQ(decoder.CurrentColours(), "\x1b[0;37;40m");

  // Feed adds to the string it is given, so it is emptied to see one step by itself.
  out.clear();
  result = decoder.Feed(std::string_view(text).substr(9), out);
  EXPECT_TRUE(result.Paused);
  // "@0F@", "cd" and "@MORE@" are 4, 2 and 6 bytes. With the first 9 that makes 21, where the next
  // feed starts.
  EXPECT_EQ(result.Used, 12u);
  EXPECT_EQ(out, "\x1b[0;97;40mcd");
  EXPECT_EQ(decoder.CurrentColours(), "\x1b[0;97;40m");

  out.clear();
  result = decoder.Feed(std::string_view(text).substr(21), out);
  EXPECT_FALSE(result.Paused);
  decoder.Finish(out);
  EXPECT_EQ(out, "e\x1b[0m");
}

TEST(WildcatDecoder, PauseSplitAcrossFeedsStillStops) {
  DecodeOptions options = OptionsFor(Mode::Term16);
  options.StopAtPauses = true;
  TWildcatDecoder decoder(options);
  std::string out;
  // The start of a possible macro is held back, so out has "a" and nothing of the macro yet.
  EXPECT_FALSE(decoder.Feed("a@PAU", out).Paused);
  const auto result = decoder.Feed("SE@b", out);
  EXPECT_TRUE(result.Paused);
  // Used counts the bytes of this feed alone: "SE@" without the five fed before, and without the
  // "b" still to come.
  EXPECT_EQ(result.Used, 3u);
  EXPECT_EQ(out, "a");
}

TEST(WildcatDecoder, CountsScreenRows) {
  struct RowCase {
    std::string Input;
    std::size_t Rows;
  };
  // A line end closes its row and does not open another, so "a" with and without one is 1 row. 200
  // characters take 80, 80 and 40: 3 rows. The file target leaves long lines whole in its bytes
  // but counts them as wrapped.
  const RowCase cases[] = {
      {"", 0},           {"a", 1},
      {"a\r\n", 1},      {"a\r\nb", 2},
      {X80, 1},          {X80 + "y", 2},
      {X80 + "\r\n", 1}, {"@CLS@\r\n@0F@x\r\n@PAUSE@\r\n", 3},
      {"\r\n\r\n", 2},   {std::string(200, 'z'), 3},
  };
  for (const RowCase& c : cases) {
    TWildcatDecoder decoder(OptionsFor(Mode::File));
    std::string out;
    decoder.Feed(c.Input, out);
    decoder.Finish(out);
    EXPECT_EQ(decoder.Rows(), c.Rows) << c.Input;
  }
}

// Random display text, with codes cut anywhere by the pieces it comes in,
// decodes as the whole text does.
TEST(WildcatDecoder, RandomTextInRandomPiecesDecodesAsAWhole) {
  // A fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 random(1987);
  // Some pieces are halves that form a code when they meet: "@1" and "E@", or "@POS:" and "70@".
  // "NOSTOP" becomes a macro between two at signs, and \x1A ends the text early.
  const std::string pieces[] = {"@",    "@0F@", "@1", "E@",   "@PAUSE@", "@CLS@", "@POS:", "70@",
                                "\r\n", "\t",   "x",  "\xDB", "\x1A",    "@@",    "NOSTOP"};
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += pieces[random() % std::size(pieces)];
    for (Mode mode : {Mode::File, Mode::Term16, Mode::Raw}) {
      const std::string whole = DecodeWildcat(text, OptionsFor(mode));
      TWildcatDecoder decoder(OptionsFor(mode));
      std::string out;
      std::size_t at = 0;
      while (at < text.size()) {
        // From 1 to 7 bytes, cut down to what is left, so the loop takes at least one byte per
        // turn and stops exactly at the end.
        const std::size_t size = std::min<std::size_t>(1 + random() % 7, text.size() - at);
        // The full size counts as used even behind a Ctrl+Z, where nothing more is shown.
        EXPECT_EQ(decoder.Feed(std::string_view(text).substr(at, size), out).Used, size);
        at += size;
      }
      decoder.Finish(out);
      ASSERT_EQ(out, whole) << text;
    }
  }
}

// Each piece of output up to a stop, and what was left after the last one.
std::vector<std::string> PiecesBetweenStops(std::string_view text, DecodeOptions options) {
  TWildcatDecoder decoder(options);
  // Starts with one piece, so there is a place for output before the first stop, and for a text
  // that has none.
  std::vector<std::string> pieces(1);
  while (!text.empty()) {
    const auto result = decoder.Feed(text, pieces.back());
    // What was not used at a stop is fed again, so the text goes through without loss or
    // repetition.
    text.remove_prefix(result.Used);
    if (result.Paused) pieces.emplace_back();
  }
  // The last piece also gets what the decoder still held and the closing reset.
  decoder.Finish(pieces.back());
  return pieces;
}

// A screen of three rows above the prompt: the decoder stops before a
// fourth row would be shown, counting wrapped rows, never at the end.
TEST(WildcatDecoder, StopsBeforeTheRowAfterAFullPage) {
  struct PageCase {
    const char* What;
    Mode In;
    std::string Input;
    std::vector<std::string> Pieces;
  };
  // A stop waits until something would appear on the next row. Three lines that end the text make
  // one piece, while "4" after them begins a second. A colour code shows nothing, so it causes no
  // stop and is sent with the text behind it. The line end added by wrapping belongs to the page
  // it closes.
  const PageCase cases[] = {
      {"five lines", Mode::Term16, "1\r\n2\r\n3\r\n4\r\n5\r\n", {"1\r\n2\r\n3\r\n", "4\r\n5\r\n"}},
      {"seven lines", Mode::Term16, "1\n2\n3\n4\n5\n6\n7", {"1\n2\n3\n", "4\n5\n6\n", "7"}},
      {"a full page at the end", Mode::Term16, "1\r\n2\r\n3\r\n", {"1\r\n2\r\n3\r\n"}},
      {"an empty line is a row", Mode::Term16, "1\r\n\r\n3\r\n\r\n", {"1\r\n\r\n3\r\n", "\r\n"}},
      {"wrapped rows count",
       Mode::Term16,
       X80 + X80 + X80 + "y",
       {X80 + "\r\n" + X80 + "\r\n" + X80 + "\r\n", "y"}},
      {"a line of 80 and its end are one row",
       Mode::Term16,
       X80 + "\r\n2\r\n3\r\n4",
       {X80 + "\r\n2\r\n3\r\n", "4"}},
      {"a clear screen starts a page",
       Mode::Term16,
       "1\r\n2\r\n@CLS@3\r\n4\r\n5\r\n",
       {"1\r\n2\r\n\x1b[2J\x1b[H3\r\n4\r\n5\r\n"}},
      {"a pause starts a page",
       Mode::Term16,
       "1\r\n2\r\n@PAUSE@3\r\n4\r\n5\r\n6",
       {"1\r\n2\r\n", "3\r\n4\r\n5\r\n", "6"}},
      {"a colour code shows nothing", Mode::Term16, "1\r\n2\r\n3\r\n@0F@", {"1\r\n2\r\n3\r\n"}},
      {"the colour comes with the text",
       Mode::Term16,
       "1\r\n2\r\n3\r\n@0F@4",
       {"1\r\n2\r\n3\r\n", "\x1b[0;97;40m4\x1b[0m"}},
      {"an at sign is text", Mode::Term16, "1\r\n2\r\n3\r\n@", {"1\r\n2\r\n3\r\n", "@"}},
      {"raw, a code is text",
       Mode::Raw,
       "1\r\n2\r\n3\r\n@0F@",
       {"1\r\n2\r\n3\r\n", "\x1b[0;97;40m@0F@\x1b[0m"}},
      {"a file has no pages",
       Mode::File,
       "1\r\n2\r\n3\r\n4\r\n5\r\n",
       {"1\r\n2\r\n3\r\n4\r\n5\r\n"}},
  };
  for (const PageCase& c : cases) {
    DecodeOptions options = OptionsFor(c.In);
    // Page stops are asked for along with pause stops. The last case has both settings too, and a
    // file target still gives a single piece.
    options.StopAtPauses = true;
    options.PageRows = 3;
    EXPECT_EQ(PiecesBetweenStops(c.Input, options), c.Pieces) << c.What;
  }
}

// Whatever the page length, the pages together are the whole text.
TEST(WildcatDecoder, PagesTogetherAreTheWholeText) {
  std::mt19937 random(2026);
  const std::string pieces[] = {"@0F@", "@CLS@", "\r\n", "\n",      X80,
                                "x",    "@@",    "\t",   "@PAUSE@", "@"};
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += pieces[random() % std::size(pieces)];
    DecodeOptions options = OptionsFor(Mode::Term16);
    options.StopAtPauses = true;
    // Pages of 1 to 4 rows, short enough that texts of 30 pieces often fill several.
    options.PageRows = 1 + random() % 4;
    std::string joined;
    for (const std::string& piece : PiecesBetweenStops(text, options)) joined += piece;
    // The comparison is with a decode that has neither pauses nor pages, so stopping may add no
    // byte and drop none.
    ASSERT_EQ(joined, DecodeWildcat(text, OptionsFor(Mode::Term16))) << text;
  }
}

TEST(WildcatDecoder, BoardNameIsTheOneGiven) {
  DecodeOptions options = OptionsFor(Mode::File);
  // The name is held in code page 437, where \x84 is ä. A file gets that byte as it is, and a
  // terminal gets it in UTF-8.
  options.BbsName = "The \x84rea";
  EXPECT_EQ(DecodeWildcat("@0E@@BBS@ - News", options), "\x1b[0;1;33;40mThe \x84rea - News\x1b[0m");
  options.Output = Target::Terminal;
  options.Colours = ColourForm::None;
  EXPECT_EQ(DecodeWildcat("@BBS@", options), "The ärea");
}

// A pause stops any output when asked to: a picture can be taken there.
TEST(WildcatDecoder, StopsAtPausesOfAFileToo) {
  DecodeOptions options = OptionsFor(Mode::File);
  options.StopAtPauses = true;
  TWildcatDecoder decoder(options);
  std::string out;
  const auto result = decoder.Feed("!|@0008@PAUSE@\r\n", out);
  EXPECT_TRUE(result.Paused);
  // "!|@0008" is 7 bytes and "@PAUSE@" 7 more. Four digits make no colour code, so the at sign
  // after them is free to begin the pause.
  EXPECT_EQ(result.Used, 14u);
  EXPECT_EQ(out, "!|@0008");
}

// A line of megabytes is decoded in one pass, wrapped every 80 columns.
TEST(WildcatDecoder, LineOfMegabytes) {
  const std::string line(4 << 20, '\xDB');
  const std::string out = DecodeWildcat(line, OptionsFor(Mode::Term16));
  // One is taken off because a full last row needs no break after it: 160 characters give 159 / 80
  // = 1 wrap. Here 4194304 give 52428.
  const std::size_t wraps = (line.size() - 1) / 80;
  // The block is one byte in code page 437 and three in UTF-8, and each wrap adds two. No colour
  // was set, so no reset is counted.
  EXPECT_EQ(out.size(), line.size() * 3 + wraps * 2);
  EXPECT_EQ(out.substr(0, 3), "█");
  // The first row is 80 blocks of three bytes, so its break stands at 240.
  EXPECT_EQ(out.substr(240, 5), "\r\n█");
}

}  // namespace
}  // namespace view
