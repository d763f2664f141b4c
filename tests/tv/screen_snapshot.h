#pragma once
// A whole screen as a test writes it down: the rows of characters, a line
// "--", then the rows again with one letter per cell naming its attribute
// through a legend the test gives. An attribute missing from the legend
// shows as '?', so the comparison fails and prints it.
#include <cstdint>
#include <map>
#include <string>

#include "backend.h"
#include "cp437.h"

namespace testutil {

using AttrLegend = std::map<char, std::uint8_t>;

inline std::string Snapshot(const tv::TScreenBuffer& screen, const AttrLegend& legend) {
  std::map<std::uint8_t, char> letterOf;
  for (const auto& [letter, attr] : legend) letterOf[attr] = letter;
  std::string out;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x)
      dos::AppendUtf8(out, dos::Cp437ToUnicode(screen.at(x, y).ch));
    out += '\n';
  }
  out += "--\n";
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const auto it = letterOf.find(screen.at(x, y).attr);
      out += it == letterOf.end() ? '?' : it->second;
    }
    out += '\n';
  }
  return out;
}

// The attributes of the screen that the legend does not name, as hex, for
// writing a legend.
inline std::string UnnamedAttrs(const tv::TScreenBuffer& screen, const AttrLegend& legend) {
  std::map<std::uint8_t, bool> named;
  for (const auto& [letter, attr] : legend) named[attr] = true;
  std::map<std::uint8_t, bool> seen;
  std::string out;
  for (const tv::TScreenCell& cell : screen.cells)
    if (!named.count(cell.attr) && !seen[cell.attr]) {
      seen[cell.attr] = true;
      static const char* hex = "0123456789ABCDEF";
      out += hex[cell.attr >> 4];
      out += hex[cell.attr & 15];
      out += ' ';
    }
  return out;
}

}  // namespace testutil
