#pragma once
// Whole-screen snapshots written in the test: the text of every row, and
// every row again as letters that each stand for one attribute. A mismatch
// prints the screen as it is, in the same form.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "backend.h"
#include "headless_backend.h"

namespace testutil {

using TLegend = std::map<char, std::uint8_t>;

// The attributes of the program's screens, one letter each.
inline const TLegend& ScreenLegend() {
  static const TLegend legend = {
      {'B', 0x71},  // desktop
      {'w', 0x70},  // menu bar, status line, dialog inside and text
      {'x', 0x78},  // greyed item
      {'r', 0x74},  // menu hot letter
      {'g', 0x20},  // button, history arrow, highlighted menu item
      {'G', 0x2F},  // focused button, selected input text, focused list entry
      {'d', 0x2B},  // default button
      {'y', 0x2E},  // button hot letter
      {'W', 0x7F},  // active dialog frame, lit label
      {'a', 0x7A},  // close icon
      {'Y', 0x7E},  // label hot letter
      {'i', 0x1F},  // input line
      {'j', 0x1A},  // input line arrows
      {'h', 0x72},  // history icon sides
      {'c', 0x30},  // list entry
      {'C', 0x3E},  // list entry of the current directory
      {'t', 0x13},  // scroll bar
      {'s', 0x08},  // shadow
      {'R', 0x24},  // hot letter of a highlighted menu item
      {'v', 0x31},  // scroll bar of a history list
  };
  return legend;
}

inline std::string RowText(const tv::TScreenBuffer& screen, int y) {
  return tv::THeadlessBackend::LineOf(screen, y);
}

inline std::string RowColours(const tv::TScreenBuffer& screen, int y, const TLegend& legend) {
  std::string row;
  for (int x = 0; x < screen.width; ++x) {
    char letter = '?';
    for (const auto& [c, attr] : legend)
      if (attr == screen.at(x, y).attr) letter = c;
    row += letter;
  }
  return row;
}

// A row as a C++ string literal.
inline std::string Quoted(const std::string& row) {
  std::string out = "  \"";
  for (char c : row) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  return out + "\",\n";
}

inline std::string Describe(const tv::TScreenBuffer& screen, const TLegend& legend) {
  std::string out = "text:\n";
  for (int y = 0; y < screen.height; ++y) out += Quoted(RowText(screen, y));
  out += "colours:\n";
  for (int y = 0; y < screen.height; ++y) out += "  \"" + RowColours(screen, y, legend) + "\",\n";
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) {
      bool known = false;
      for (const auto& entry : legend) known = known || entry.second == screen.at(x, y).attr;
      if (!known) {
        char note[64];
        std::snprintf(note, sizeof note, "unknown attribute %02X at %d,%d\n", screen.at(x, y).attr,
                      x, y);
        out += note;
      }
    }
  return out;
}

inline ::testing::AssertionResult ScreenIs(const tv::TScreenBuffer& screen,
                                           const std::vector<std::string>& text,
                                           const std::vector<std::string>& colours,
                                           const TLegend& legend = ScreenLegend()) {
  bool same = int(text.size()) == screen.height && int(colours.size()) == screen.height;
  for (int y = 0; same && y < screen.height; ++y) {
    same = RowText(screen, y) == text[std::size_t(y)];
    const std::string& row = colours[std::size_t(y)];
    for (int x = 0; same && x < screen.width; ++x) {
      const auto it = legend.find(x < int(row.size()) ? row[std::size_t(x)] : ' ');
      same = it != legend.end() && it->second == screen.at(x, y).attr;
    }
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the screen differs; it is\n" << Describe(screen, legend);
}

}  // namespace testutil
