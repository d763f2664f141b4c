#pragma once
// Snapshots written literally in a test: the characters of every row, and
// every cell's attribute as one letter of a legend that the test gives
// (say 'D' for 0x71, the desktop). A snapshot covers the whole screen or
// one region of it: the box, the window or the line the test is about,
// so that what lies outside does not enter its expectation.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "backend.h"
#include "cp437.h"
#include "geometry.h"

namespace testutil {

using TColourLegend = std::map<char, std::uint8_t>;

struct TScreenShot {
  std::vector<std::string> Text;     // UTF-8, one per row
  std::vector<std::string> Colours;  // one legend letter per cell
};

// The whole screen as a region.
inline tv::TRect WholeOf(const tv::TScreenBuffer& screen) {
  return {0, 0, screen.Width, screen.Height};
}

// The characters of row y between the columns of `region`.
inline std::string RowText(const tv::TScreenBuffer& screen, int y, const tv::TRect& region) {
  std::string row;
  for (int x = region.A.X; x < region.B.X; ++x)
    dos::AppendUtf8(row, dos::Cp437ToUnicode(screen.At(x, y).Ch));
  return row;
}

// The characters of the whole row y.
inline std::string RowText(const tv::TScreenBuffer& screen, int y) {
  return RowText(screen, y, WholeOf(screen));
}

// The attributes of row y between the columns of `region`, in legend
// letters; '?' for one the legend lacks.
inline std::string RowColours(const tv::TScreenBuffer& screen, int y, const tv::TRect& region,
                              const TColourLegend& legend) {
  std::string row;
  for (int x = region.A.X; x < region.B.X; ++x) {
    char letter = '?';
    for (const auto& [l, attr] : legend)
      if (attr == screen.At(x, y).Attr) letter = l;
    row += letter;
  }
  return row;
}

// A region of a screen as its snapshot, to compare with another screen.
inline TScreenShot ShotOf(const tv::TScreenBuffer& screen, const tv::TRect& region,
                          const TColourLegend& legend) {
  TScreenShot shot;
  for (int y = region.A.Y; y < region.B.Y; ++y) {
    shot.Text.push_back(RowText(screen, y, region));
    shot.Colours.push_back(RowColours(screen, y, region, legend));
  }
  return shot;
}

inline TScreenShot ShotOf(const tv::TScreenBuffer& screen, const TColourLegend& legend) {
  return ShotOf(screen, WholeOf(screen), legend);
}

// "columns 20 to 61, rows 8 to 17", for a failure message.
inline std::string Describe(const tv::TRect& region) {
  std::ostringstream out;
  out << "columns " << region.A.X << " to " << region.B.X - 1 << ", rows " << region.A.Y << " to "
      << region.B.Y - 1;
  return out.str();
}

// Compares every cell of `region` with the snapshot, whose first row is
// the region's top row; a failure lists the rows that differ, both ways,
// by their numbers on the screen.
inline ::testing::AssertionResult RegionIs(const tv::TScreenBuffer& screen, const tv::TRect& region,
                                           const TScreenShot& expected,
                                           const TColourLegend& legend) {
  tv::TRect onScreen = region;
  if (region.Empty() || onScreen.Intersect(WholeOf(screen)) != region)
    return ::testing::AssertionFailure() << "the region, " << Describe(region) << ", is not on the "
                                         << screen.Width << "x" << screen.Height << " screen";
  std::ostringstream out;
  const std::size_t rows = std::size_t(region.Height());
  bool same = expected.Text.size() == rows && expected.Colours.size() == rows;
  if (!same) out << "the snapshot has the wrong number of rows\n";
  for (std::size_t i = 0; i < rows; ++i) {
    const int y = region.A.Y + int(i);
    const std::string text = RowText(screen, y, region);
    const std::string colours = RowColours(screen, y, region, legend);
    const std::string wantText = i < expected.Text.size() ? expected.Text[i] : "";
    const std::string wantColours = i < expected.Colours.size() ? expected.Colours[i] : "";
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
  return ::testing::AssertionFailure() << "in " << Describe(region) << ":\n" << out.str();
}

// Compares every cell of the screen.
inline ::testing::AssertionResult ScreenIs(const tv::TScreenBuffer& screen,
                                           const TScreenShot& expected,
                                           const TColourLegend& legend) {
  return RegionIs(screen, WholeOf(screen), expected, legend);
}

}  // namespace testutil
