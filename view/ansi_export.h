#pragma once
// A Wildcat! display text as a plain ANSI file: code page 437 bytes, SGR
// colours as ANSI editors write them, a SAUCE record at the end.
#include <string>
#include <string_view>

#include "sauce.h"
#include "wildcat_decoder.h"

namespace view {

// The ANSI form without the trailer; `rows` gets the screen rows it fills
// at 80 columns. "@BBS@" becomes `bbsName` (code page 437).
std::string WildcatToAnsi(std::string_view text, std::size_t* rows = nullptr,
                          std::string_view bbsName = DefaultBbsName);

// The whole ANSI file: the ANSI form, Ctrl+Z, the SAUCE record built from
// `info` with its size and line count filled in (the count also in `rows`).
std::string AnsiFileOf(std::string_view text, SauceInfo info, std::size_t* rows = nullptr,
                       std::string_view bbsName = DefaultBbsName);

}  // namespace view
