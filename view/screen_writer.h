#pragma once
// What the Wildcat! decoder tells the writer of an output format, in the
// order a caller's screen shows it. One writer per format: ANSI, HTML,
// PCBoard, pipe and Ctrl-A codes; the decoder stays the same.
#include <cstdint>
#include <string>
#include <string_view>

namespace view {

class TScreenWriter {
 public:
  virtual ~TScreenWriter() = default;

  // The PC text attribute of the characters that follow (background in the
  // high four bits); told only when it differs from the last one.
  virtual void Colours(std::uint8_t attribute, std::string& out) = 0;
  // Code page 437 characters, all on the current screen row.
  virtual void Text(std::string_view cp437, std::string& out) = 0;
  // A CR or LF of the file: CR goes back to the row's start, LF to the next row.
  virtual void LineEnd(char byte, std::string& out) = 0;
  // The row is full: the next character starts the next row.
  virtual void Wrap(std::string& out) = 0;
  virtual void ClearScreen(std::string& out) = 0;
  // Blanks from the cursor to the row's end, in the current colours.
  virtual void ClearToLineEnd(std::string& out) = 0;
  // The caller is asked for a key before the text goes on.
  virtual void Pause(std::string& out) = 0;
  virtual void Beep(std::string& out) = 0;
  // The end of the text: the colours go back to the board's own.
  virtual void End(std::string& out) = 0;
};

}  // namespace view
