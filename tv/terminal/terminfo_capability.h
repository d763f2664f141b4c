#pragma once
// Strings of the terminal's description (terminfo), once ncurses or
// setupterm has read it.
#include <string>

namespace tv {

// A terminfo string, or empty when the terminal lacks it.
std::string Capability(const char* name);
// A terminfo string as sent by us rather than tputs: without its
// padding delays ("$<5>"), which no emulator needs.
std::string WithoutPadding(std::string s);

}  // namespace tv
