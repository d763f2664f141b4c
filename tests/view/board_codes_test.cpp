// The display files for other boards, byte by byte: PCBoard @X codes, pipe
// codes (Mystic, Renegade, ENiGMA½) and Synchronet's Ctrl-A codes, each
// written from the same decoded screen as the ANSI file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pcboard_export.h"
#include "pipe_export.h"
#include "synchronet_export.h"

namespace view {
namespace {

// Raw is set only in the last row of each table. There the writer must treat the display codes as
// plain characters, so "@CLS@" clears nothing and comes out as text.
struct Case {
  const char* What;
  std::string Input;  // Wildcat! display text
  std::string Expected;
  bool Raw = false;
};

using Writer = std::string (*)(std::string_view, const ExportInfo&);

// EXPECT_EQ lets the remaining cases run after a failure, and the description tells which one it
// was.
void ExpectEach(Writer write, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(write(c.Input, {"NEWSLTR.BBS", c.Raw}), c.Expected) << c.What << ": " << c.Input;
  }
}

// A colour code is written only on a change from grey on black, 07, and @X07 ends the text if
// another colour is left in effect. An at sign followed by a letter could be read as a code, so
// the colour already in effect is written between them: "@X0F" becomes "@@X07X0F", which shows the
// same characters. Positions count from 1: after "ab", two blanks bring "c" to column 5.
TEST(PcboardCodes, GiveTheBytesOfEachCase) {
  ExpectEach(PcboardFileOf,
             {
                 {"colour change", "@0F@Hi@1E@there", "@X0FHi@X1Ethere@X07"},
                 {"a code that changes nothing", "@0F@a@0F@b", "@X0Fab@X07"},
                 {"grey on black needs no code", "@07@plain", "plain"},
                 {"bright background", "@9F@x", "@X9Fx@X07"},
                 {"clear screen", "@CLS@Hi", "@CLS@Hi"},
                 {"pause", "One\r\n@PAUSE@\r\nTwo", "One\r\n@PAUSE@\r\nTwo"},
                 {"more and wait pause too", "a@MORE@b@WAIT@c", "a@PAUSE@b@PAUSE@c"},
                 {"clear to the line's end", "@17@@CLREOL@x", "@X17@CLREOL@x@X07"},
                 {"silent macros", "@NOSTOP@a@BEEP@b@DELAY:5@c", "abc"},
                 {"position", "ab@POS:5@c", "ab  c"},
                 {"tab", "a\tb", "a       b"},
                 {"code page 437 kept", "\xC9\xCD\xBB \x82", "\xC9\xCD\xBB \x82"},
                 {"no line break of its own", std::string(85, 'x'), std::string(85, 'x')},
                 {"Ctrl+Z ends the text", "a\x1A@0F@b", "a"},
                 {"@X as text stays text", "@X0F", "@@X07X0F"},
                 {"an address stays text", "sysop@bbs", "sysop@@X07bbs"},
                 {"separated in the colours in effect", "@0E@mail@home", "@X0Email@@X0Ehome@X07"},
                 {"an at sign before a blank", "a @ b", "a @ b"},
                 {"two at signs", "@@", "@@"},
                 {"macros kept as text", "@CLS@Hi", "@@X07CLS@@X07Hi", true},
             });
}

// Foregrounds are written as their own number and backgrounds as 16 plus theirs, so 1E gives
// |14|17 and the bright background of 9F gives |25. Leaving a bright background takes a |07 first,
// which also changes the foreground, so |15 is written again before |16. At the end only the parts
// that differ from 07 are put back: |07, |16 or both.
TEST(PipeCodes, GiveTheBytesOfEachCase) {
  // An escape sequence that sets grey on black, the colour already in effect, parts a pipe from
  // the characters after it so that they are not read as a code. In other colours it has to carry
  // those, as in the 1E case with 1;33;44.
  const std::string Sgr07 = "\x1b[0;37;40m";
  ExpectEach(
      PipeFileOf,
      {
          {"colour change", "@0F@Hi@1E@there", "|15Hi|14|17there|07|16"},
          {"background alone", "@0F@a@1F@b", "|15a|17b|07|16"},
          {"grey on black needs no code", "@07@plain", "plain"},
          {"bright background", "@9F@a@0F@b", "|15|25a|07|15|16b|07"},
          {"bright background to a dark one", "@97@a@17@b", "|25a|07|17b|16"},
          {"clear screen", "@CLS@Hi", "\x1b[2J\x1b[HHi"},
          {"pause left to the board", "One\r\n@PAUSE@\r\nTwo", "One\r\n\r\nTwo"},
          {"clear to the line's end", "@17@@CLREOL@", "|17\x1b[K|16"},
          {"no line break of its own", std::string(85, 'x'), std::string(85, 'x')},
          {"pipe and digits stay text", "Call |12 now", "Call |" + Sgr07 + "12 now"},
          {"pipe and letters stay text", "|CL", "|" + Sgr07 + "CL"},
          {"two pipes stay two", "||", "|" + Sgr07 + "|"},
          {"pipe before a colour code", "a|@0F@b", "a|" + Sgr07 + "|15b|07"},
          {"separated in the colours in effect", "@1E@|07", "|14|17|\x1b[0;1;33;44m07|07|16"},
          {"a pipe before a blank", "a | b", "a | b"},
          {"macros kept as text", "@CLS@", "@CLS@", true},
      });
}

// Bright is switched off only by \x01N, which resets the colour too, so going from 0C to 04 writes
// \x01N and then red again. The ending depends on what is in effect: \x01N after bright, \x01W
// after a plain foreground, \x01 and 0 after a background. A Ctrl-A in the text is written as \x01
// and A. Literals are split after \x01 where a hex digit follows, since the compiler would
// otherwise take it into the escape.
TEST(SynchronetCodes, GiveTheBytesOfEachCase) {
  ExpectEach(SynchronetFileOf,
             {
                 {"colour change", "@0F@Hi@1E@there",
                  "\x01HHi\x01Y\x01"
                  "4there\x01N"},
                 {"bright taken away by normal", "@0C@a@04@b", "\x01R\x01Ha\x01N\x01Rb\x01W"},
                 {"grey on black needs no code", "@07@plain", "plain"},
                 {"bright background as blink", "@9F@x",
                  "\x01H\x01"
                  "4\x01Ix\x01N"},
                 {"background alone", "@17@x@07@y",
                  "\x01"
                  "4x\x01"
                  "0y"},
                 {"clear screen", "@CLS@Hi", "\x01LHi"},
                 {"pause", "One\r\n@PAUSE@\r\nTwo", "One\r\n\x01P\r\nTwo"},
                 {"clear to the line's end", "@17@@CLREOL@",
                  "\x01"
                  "4\x01>\x01"
                  "0"},
                 {"no line break of its own", std::string(85, 'x'), std::string(85, 'x')},
                 {"Ctrl-A as text", "\x01 smile",
                  "\x01"
                  "A smile"},
                 {"@-code as text stays text", "sysop@bbs", "sysop@\x01Wbbs"},
                 {"separated in the colours in effect", "@0E@a@b", "\x01Y\x01Ha@\x01Yb\x01N"},
                 {"macros kept as text", "@CLS@", "@\x01WCLS@", true},
             });
}

}  // namespace
}  // namespace view
