// ANSI sequences in the text window of the whole screen (8x8 cells), with
// the colours and places RIPterm 1.54 gave the same bytes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rip_renderer.h"
#include "text_window.h"

namespace rip {
namespace {

const std::string E = "\x1b";

// The colours in the 8x8 cell at a column and row.
std::set<int> CellColours(const TRipImage& image, int column, int row) {
  std::set<int> colours;
  for (int y = row * 8; y < row * 8 + 8; ++y)
    for (int x = column * 8; x < column * 8 + 8; ++x) colours.insert(image.At(x, y));
  return colours;
}

struct Cell {
  int Column, Row;
  std::set<int> Colours;  // text and background; one colour for a blank
};

struct Case {
  const char* What;
  std::string Scene;
  std::vector<Cell> Cells;
};

const Case Cases[] = {
    {"white before any code", "B\r\n", {{0, 0, {0, 15}}}},
    {"red, then reset to light grey",
     E + "[31mB" + E + "[0mB\r\n",
     {{0, 0, {0, 4}}, {1, 0, {0, 7}}}},
    {"bold brightens", E + "[1;32mB\r\n", {{0, 0, {0, 10}}}},
    {"blink brightens the text too",
     E + "[5;31mB" + E + "[0;5;40;37mB\r\n",
     {{0, 0, {0, 12}}, {1, 0, {0, 15}}}},
    {"bright black is dark grey", E + "[0;1;5;30;40mB\r\n", {{0, 0, {0, 8}}}},
    {"reverse", E + "[0m" + E + "[7mB\r\n", {{0, 0, {7, 0}}}},
    {"reverse swaps where it stands", E + "[1;5;7;32;41mB\r\n", {{0, 0, {4, 10}}}},
    {"defaults 39 and 49 are not known",
     E + "[33;44mA" + E + "[39mB" + E + "[49mC\r\n",
     {{0, 0, {1, 6}}, {1, 0, {1, 6}}, {2, 0, {1, 6}}}},
    {"ESC [ m resets", E + "[34mB" + E + "[mB\r\n", {{0, 0, {0, 1}}, {1, 0, {0, 7}}}},
    {"background fills the cell", E + "[46m  \r\n", {{0, 0, {3}}, {1, 0, {3}}, {2, 0, {0}}}},
    // Cursor moves, one-based and kept within the window.
    {"position", E + "[5;10HB", {{9, 4, {0, 15}}, {0, 0, {0}}}},
    {"up, forward, save and restore",
     E + "[5;10HX" + E + "[2AY" + E + "[3CZ" + E + "[s" + E + "[10;1HQ" + E + "[uW",
     {{10, 2, {0, 15}}, {14, 2, {0, 15}}, {15, 2, {0, 15}}, {0, 9, {0, 15}}}},
    {"down and back", E + "[3;5HX" + E + "[BV" + E + "[4DU", {{5, 3, {0, 15}}, {2, 3, {0, 15}}}},
    {"position past the edge stops at it",
     E + "[99;99HB" + E + "[99CP",
     {{79, 42, {0, 15}}, {78, 42, {0}}}},
    // Erasing: lines to the background, the window to black; no cursor move.
    {"erase to the end of the line",
     "BBBB\r\n" + E + "[44m" + E + "[1;3H" + E + "[K",
     {{1, 0, {0, 15}}, {2, 0, {1}}, {79, 0, {1}}}},
    {"erase to the start of the line",
     "BBBB\r\n" + E + "[44m" + E + "[1;3H" + E + "[1K",
     {{0, 0, {1}}, {2, 0, {1}}, {3, 0, {0, 15}}}},
    {"erase the line", "BBBB\r\n" + E + "[1;3H" + E + "[2K", {{0, 0, {0}}, {3, 0, {0}}}},
    {"erase the window to black, cursor kept",
     "BBBB\r\nBBBB\r\n" + E + "[44m" + E + "[2JC",
     {{0, 0, {0}}, {3, 1, {0}}, {0, 2, {1, 15}}}},
    {"erase below",
     "BBBB\r\nBBBB\r\n" + E + "[1;3H" + E + "[J",
     {{1, 0, {0, 15}}, {2, 0, {0}}, {0, 1, {0}}}},
    {"erase above",
     "BBBB\r\nBBBB\r\n" + E + "[2;3H" + E + "[1J",
     {{3, 0, {0}}, {2, 1, {0}}, {3, 1, {0, 15}}}},
    {"erase the graphics under the window",
     "!|S0104|B00000F0F\r\n" + E + "[2J",
     {{0, 0, {0}}, {1, 1, {0}}}},
    // RIP and ANSI on one line.
    {"a RIP line after ANSI runs", E + "[0m!|S0104|B00000707\r\n", {{0, 0, {4}}}},
    {"a RIP line after raw text is text",
     "x" + E + "[0m!|S0104|B00000707\r\n",
     {{0, 0, {0, 15}}, {1, 0, {0, 7}}}},
    {"reset windows brings white back", E + "[1;31;44mX\r\n!|*\r\nY", {{0, 0, {0, 15}}}},
};

TEST(TextWindowAnsi, ActsAsTheRipTerminal) {
  for (const Case& c : Cases) {
    const TRipImage image = RenderRip(c.Scene);
    for (const Cell& cell : c.Cells)
      EXPECT_EQ(CellColours(image, cell.Column, cell.Row), cell.Colours)
          << c.What << ": cell " << cell.Column << "," << cell.Row;
  }
}

// A sequence may reach the window in pieces.
TEST(TextWindowAnsi, SequenceInPiecesActs) {
  TTextWindow window;
  TRipImage image;
  window.Write(E + "[3", image);
  window.Write("1mB", image);
  EXPECT_EQ(CellColours(image, 0, 0), (std::set<int>{0, 4}));
  EXPECT_EQ(window.Column(), 1);
}

}  // namespace
}  // namespace rip
