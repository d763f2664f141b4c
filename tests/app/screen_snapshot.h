#pragma once
// Whole-screen snapshots written literally in a test: the characters of
// every row, and every cell's attribute as one letter of a legend that the
// test gives (say 'D' for 0x71, the desktop).
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "backend.h"
#include "cp437.h"

namespace testutil {

using TColourLegend = std::map<char, std::uint8_t>;

struct TScreenShot {
  std::vector<std::string> Text;     // UTF-8, one per row
  std::vector<std::string> Colours;  // one legend letter per cell
};

inline std::string RowText(const tv::TScreenBuffer& screen, int y) {
  std::string row;
  for (int x = 0; x < screen.width; ++x)
    dos::AppendUtf8(row, dos::Cp437ToUnicode(screen.at(x, y).ch));
  return row;
}

// The attributes of a row in legend letters; '?' for one the legend lacks.
inline std::string RowColours(const tv::TScreenBuffer& screen, int y, const TColourLegend& legend) {
  std::string row;
  for (int x = 0; x < screen.width; ++x) {
    char letter = '?';
    for (const auto& [l, attr] : legend)
      if (attr == screen.at(x, y).attr) letter = l;
    row += letter;
  }
  return row;
}

// A screen as its snapshot, to compare one screen with another.
inline TScreenShot ShotOf(const tv::TScreenBuffer& screen, const TColourLegend& legend) {
  TScreenShot shot;
  for (int y = 0; y < screen.height; ++y) {
    shot.Text.push_back(RowText(screen, y));
    shot.Colours.push_back(RowColours(screen, y, legend));
  }
  return shot;
}

// Compares every cell; a failure lists the rows that differ, both ways.
inline ::testing::AssertionResult ScreenIs(const tv::TScreenBuffer& screen,
                                           const TScreenShot& expected,
                                           const TColourLegend& legend) {
  std::ostringstream out;
  bool same =
      int(expected.Text.size()) == screen.height && int(expected.Colours.size()) == screen.height;
  if (!same) out << "the snapshot has the wrong number of rows\n";
  for (int y = 0; y < screen.height; ++y) {
    const std::string text = RowText(screen, y);
    const std::string colours = RowColours(screen, y, legend);
    const std::string wantText = y < int(expected.Text.size()) ? expected.Text[y] : "";
    const std::string wantColours = y < int(expected.Colours.size()) ? expected.Colours[y] : "";
    if (text != wantText) {
      same = false;
      out << "row " << y << " text\n  is   \"" << text << "\"\n  want \"" << wantText << "\"\n";
    }
    if (colours != wantColours) {
      same = false;
      out << "row " << y << " colours\n  is   \"" << colours << "\"\n  want \"" << wantColours
          << "\"\n";
    }
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace testutil
