// The ANSI sequences of the text window, as RIPterm acts on them: colours
// (bold and blink both brighten the text, reverse swaps the two colours
// where it stands), the cursor within the window, erasing the window to
// black and lines to the background.
#include <algorithm>

#include "text_window.h"

namespace rip {
namespace {

// ANSI colour order (red = 1, blue = 4) to PC order (blue = 1, red = 4).
constexpr int PcColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The numbers of "1;22" (an empty one counts as 0).
std::vector<int> Parameters(const std::string& text) {
  // Starting with one zero means the result is never empty, so RunSequence may read params[0], and
  // a bare ESC [ m acts as a reset.
  std::vector<int> params(1, 0);
  for (char c : text) {
    if (c == ';') {
      params.push_back(0);
    } else if (c >= '0' && c <= '9') {
      // The cap keeps a long run of digits from overflowing: 99999 ends as 9999.
      params.back() = std::min(params.back() * 10 + (c - '0'), 9999);
    }
  }
  return params;
}

}  // namespace

// A state machine fed one byte per call; since the state and the gathered parameters are members,
// a sequence split between two writes still works.
void TTextWindow::TakeEscapeByte(TRipImage& image, unsigned char c) {
  constexpr std::size_t LongestSequence = 32;
  switch (EscapeState) {
    // Write passes a byte on in this state only when it is ESC, so it needs no check here.
    case Escape::None: EscapeState = Escape::Started; return;
    case Escape::Started:
      // Only control sequences mean something; ESC and one byte are dropped.
      EscapeState = c == '[' ? Escape::Control : Escape::None;
      Sequence.clear();
      return;
    case Escape::Control:
      if (c >= 0x40 && c <= 0x7E) {
        EscapeState = Escape::None;
        RunSequence(image, static_cast<char>(c), Parameters(Sequence));
      } else if (c < 0x20 || Sequence.size() >= LongestSequence) {
        EscapeState = Escape::None;  // broken off
      } else {
        Sequence += static_cast<char>(c);
      }
      return;
  }
}

void TTextWindow::RunSequence(TRipImage& image, char final, const std::vector<int>& params) {
  const int first = params[0];
  switch (final) {
    case 'm': SetRendition(params); return;
    case 'H':
    case 'f':
      if (!Showing) return;
      // Positions count from 1, and a missing one reads as 0, which the clamp turns into the first
      // cell: ESC [ 5;10H goes to row 4, column 9.
      CursorRow = std::clamp(first - 1, 0, Rows() - 1);
      CursorColumn = std::clamp((params.size() > 1 ? params[1] : 0) - 1, 0, Columns() - 1);
      return;
    case 'A':
    case 'B':
    case 'C':
    case 'D': MoveCursor(final, std::max(first, 1)); return;
    case 's':
      SavedColumn = CursorColumn;
      SavedRow = CursorRow;
      return;
    case 'u':
      // The window may have become smaller since the save, so the position is held to its present
      // size.
      CursorColumn = std::min(SavedColumn, Columns() - 1);
      CursorRow = std::min(SavedRow, Rows() - 1);
      return;
    case 'J': EraseInDisplay(image, first); return;
    case 'K': EraseInLine(image, first); return;
    default: return;
  }
}

void TTextWindow::SetRendition(const std::vector<int>& params) {
  // The codes act from left to right, so their order matters: 0;1;33 leaves TextColour 6 and a
  // foreground of 14, while 1;33;0 ends at plain 7.
  for (int p : params) {
    if (p == 0) {
      TextColour = 7;
      Bright = false;
      CellBackground = 0;
    } else if (p == 1 || p == 5) {
      Bright = true;
    } else if (p == 7) {
      // A second 7 undoes the first. Bright takes no part in the swap and goes on brightening
      // whichever colour is now the text.
      std::swap(TextColour, CellBackground);
    } else if (p >= 30 && p <= 37) {
      TextColour = PcColour[p - 30];
    } else if (p >= 40 && p <= 47) {
      CellBackground = PcColour[p - 40];
    }
  }
}

void TTextWindow::MoveCursor(char final, int count) {
  if (!Showing) return;
  // A cursor waiting past the last column counts as standing on it for moves left and right; moves
  // up and down leave it waiting there.
  const int column = std::min(CursorColumn, Columns() - 1);
  switch (final) {
    case 'A': CursorRow = std::max(CursorRow - count, 0); break;
    case 'B': CursorRow = std::min(CursorRow + count, Rows() - 1); break;
    case 'C': CursorColumn = std::min(column + count, Columns() - 1); break;
    default: CursorColumn = std::max(column - count, 0); break;
  }
}

void TTextWindow::EraseInDisplay(TRipImage& image, int how) {
  if (!Showing) return;
  const int column = std::min(CursorColumn, Columns() - 1);
  const int last = Columns() - 1;
  if (how == 0) {
    ClearCells(image, column, CursorRow, last, CursorRow, 0);
    if (CursorRow + 1 < Rows()) ClearCells(image, 0, CursorRow + 1, last, Rows() - 1, 0);
  } else if (how == 1) {
    if (CursorRow > 0) ClearCells(image, 0, 0, last, CursorRow - 1, 0);
    ClearCells(image, 0, CursorRow, column, CursorRow, 0);
  } else if (how == 2) {
    // Unlike Erase, this leaves the cursor where it is and clears no more than the window even
    // when that runs off the screen.
    ClearCells(image, 0, 0, last, Rows() - 1, 0);
  }
}

void TTextWindow::EraseInLine(TRipImage& image, int how) {
  if (!Showing) return;
  const int column = std::min(CursorColumn, Columns() - 1);
  const int last = Columns() - 1;
  // The cursor's own cell belongs to the erased span in modes 0 and 1; a mode other than 0, 1 or 2
  // erases nothing.
  if (how == 0) ClearCells(image, column, CursorRow, last, CursorRow, CellBackground);
  if (how == 1) ClearCells(image, 0, CursorRow, column, CursorRow, CellBackground);
  if (how == 2) ClearCells(image, 0, CursorRow, last, CursorRow, CellBackground);
}

}  // namespace rip
