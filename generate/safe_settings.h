#pragma once
// Settings as the writers use them: a damaged settings file may hold any
// number, and none of them may lead outside a table.
#include <cstdint>
#include <string>

#include "config.h"

namespace brevium {

// The colour codes of the five colour fields; a colour outside 1..15 is
// written as that field's default colour.
struct NewsletterColours {
  std::string FromLabel;
  std::string SysopName;
  std::string DateTime;
  std::string Border;
  std::string Newsletter;
};
NewsletterColours ColoursOf(const TNewsConfig& settings);

// The sysop's name as written on the "From:" line: a CR or LF in it is
// written as a blank, so the line ends where the writer ends it and the
// columns after the name stay where they are.
std::string FromNameOf(const TNewsConfig& settings);

// A BBS style outside 1..7 is written as style 1.
std::uint16_t ValidBbsStyle(std::uint16_t style);

}  // namespace brevium
