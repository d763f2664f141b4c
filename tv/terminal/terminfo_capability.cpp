/*
 * Looks up terminfo strings and strips the delay marks from them.
 */
#include "terminfo_capability.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncursesw/curses.h>
#include <ncursesw/term.h>

namespace tv {

std::string Capability(const char* name) {
  const char* s = tigetstr(name);
  // tigetstr returns -1 for a name that is no string capability, null for one the terminal lacks.
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return s;
}

std::string WithoutPadding(std::string s) {
  for (std::size_t at = s.find("$<"); at != std::string::npos; at = s.find("$<", at)) {
    const std::size_t end = s.find('>', at);
    if (end == std::string::npos) break;
    s.erase(at, end - at + 1);
  }
  return s;
}

}  // namespace tv
