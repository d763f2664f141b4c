// Each of the seven BBS styles, written by the generation and exported as
// ANSI, against the bytes an ANSI editor would save for that screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ansi_export.h"
#include "bbs_writer.h"
#include "clock.h"
#include "config.h"
#include "style_newsletter.h"

namespace view {
namespace {

// SGR sequences by hand: 3x foreground, 4x background, 1 bright text.
const std::string Blue = "\x1b[0;34;40m";
const std::string Cyan = "\x1b[0;36;40m";
const std::string BrightWhite = "\x1b[0;1;37;40m";
const std::string BrightCyan = "\x1b[0;1;36;40m";
const std::string Grey = "\x1b[0;37;40m";
const std::string BlackOnGrey = "\x1b[0;30;47m";
const std::string BlackOnCyan = "\x1b[0;30;46m";
const std::string Clear = "\x1b[2J\x1b[H";
const std::string Reset = "\x1b[0m";
const std::string Stamp = "03/07/24 - 09:05:04";

std::string Run(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text + Reset;
}

const std::string FromLine =
    " From: " + BrightWhite + "The Sysop" + Run(43, ' ') + BrightCyan + Stamp;
const std::string Footer = Run(24, ' ') + BrightWhite + "Created by BREVIUM! v3.90 -> v4";

// Styles 1 to 4: a box of four sides.
std::string Boxed(char tl, char h, char tr, char v, char bl, char br) {
  return Lines({Clear, FromLine, Blue + tl + Run(77, h) + tr,
                std::string(1, v) + " " + Cyan + "Hi" + Run(74, ' ') + Blue + v,
                bl + Run(77, h) + br, Footer, ""});
}

// Styles 5 and 6: a line above and below.
std::string Lined(char h) {
  return Lines({Clear, FromLine, Blue + Run(79, h), "  " + Cyan + "Hi" + Run(75, ' '),
                Blue + Run(79, h), Footer, ""});
}

std::string ComputerPaper() {
  std::string stripes;
  for (int i = 0; i < 34; ++i) stripes += "- ";
  return Lines({Clear, BlackOnGrey + "| o | From: The Sysop" + Run(33, ' ') + Stamp + " | o |",
                BlackOnCyan + "| o | " + stripes + "| o |",
                BlackOnGrey + "| o | Hi" + Run(66, ' ') + "| o |",
                BlackOnCyan + "| o | " + stripes + "| o |", Grey + Footer, ""});
}

TEST(StyleExport, EachStyleGivesItsAnsiScreen) {
  const std::string expected[] = {
      Boxed('\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'),
      Boxed('\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'),
      Boxed('\xD5', '\xCD', '\xB8', '\xB3', '\xD4', '\xBE'),
      Boxed('\xD6', '\xC4', '\xB7', '\xBA', '\xD3', '\xBD'),
      Lined('\xC4'),
      Lined('\xCD'),
      ComputerPaper(),
  };
  for (int style = 1; style <= 7; ++style) {
    std::size_t rows = 0;
    EXPECT_EQ(WildcatToAnsi(testing::StyleNewsletter(style, "Hi"), &rows), expected[style - 1])
        << "style " << style;
    EXPECT_EQ(rows, 7u) << "style " << style;
  }
}

}  // namespace
}  // namespace view
