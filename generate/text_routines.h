#pragma once
// Small text routines shared by the BBS and RIP writers.
#include <cstdint>
#include <string>
#include <string_view>

#include "line_stream.h"
#include "version_text.h"

namespace brevium {

// hi - lo + 1 blanks; empty when lo > hi. The writers pass the fixed
// width as hi and the length of the text as lo.
std::string Spaces(int hi, int lo);

// s with 39 - (length div 2) blanks in front (none when that is 0 or less).
std::string CentreText(std::string_view s);

// The date of dos::CurrentClock() as MM/DD/YY.
std::string DateText();

// The time of dos::CurrentClock() as HH:MM:SS (24-hour clock).
std::string TimeText();

// "MM/DD/YY - HH:MM:SS" from one reading of the clock, so that date and
// time never straddle a midnight.
std::string DateTimeText();

// The Wildcat! colour code "@0X@" of colour n (X one uppercase hex digit).
// Only the low four bits of n count, so no n leads outside the digits;
// the writers never pass a colour outside 1..15.
std::string ColourCode(unsigned n);

// Every TAB replaced by the blanks up to the next column that is a
// multiple of 8 (columns counted from 0 at the start of the text), as the
// editor shows it; a caller's terminal would jump past the frame.
std::string ExpandTabs(std::string_view text);

// The next line of the newsletter text as the writers place it: TABs
// expanded, then cut to InputLineWidth columns. False at the end.
bool ReadNewsletterLine(LineSource& input, std::string& line);

// The two-character base-36 MegaNum of n; n is taken modulo 1296 so the
// result always has two digits.
std::string MegaNum2(unsigned n);

}  // namespace brevium
