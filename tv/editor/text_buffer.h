#pragma once
// The editor's text: code page 437 bytes in a gap buffer of at most
// 65520 bytes. A line ends at LF, with the CR before it counted as part of
// the line end (the editor itself always writes CR LF); a CR alone is an
// ordinary character. TAB shows up to the next multiple of 8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class TTextBuffer {
 public:
  static constexpr std::size_t MaxSize = 65520;  // one DOS edit buffer
  static constexpr std::size_t GrowStep = 4096;
  static constexpr int TabWidth = 8;

  TTextBuffer();

  std::size_t Length() const { return Data.size() - (GapEnd - GapStart); }
  std::size_t Capacity() const { return Data.size(); }
  std::uint8_t At(std::size_t pos) const {
    return static_cast<std::uint8_t>(pos < GapStart ? Data[pos] : Data[pos + (GapEnd - GapStart)]);
  }
  std::string Slice(std::size_t from, std::size_t to) const;
  std::string Text() const { return Slice(0, Length()); }
  // Number of line ends (LF bytes); the text has one line more.
  std::size_t Breaks() const { return LineFeeds; }

  // Puts `text` in place of [from, to). False, with nothing changed, when
  // the text would grow beyond MaxSize.
  bool Replace(std::size_t from, std::size_t to, std::string_view text);
  bool SetText(std::string_view text) { return Replace(0, Length(), text); }

  // Line ends counted in [from, to).
  std::size_t CountBreaks(std::size_t from, std::size_t to) const;

  // Navigation; every result lies in [0, Length()] and never between the
  // CR and the LF of a line end.
  std::size_t LineStart(std::size_t pos) const;
  std::size_t LineEnd(std::size_t pos) const;   // where the line's text stops
  std::size_t NextLine(std::size_t pos) const;  // Length() on the last line
  std::size_t PrevLine(std::size_t pos) const;  // 0 on the first line
  std::size_t NextChar(std::size_t pos) const;  // a line end is one step
  std::size_t PrevChar(std::size_t pos) const;
  std::size_t NextWord(std::size_t pos) const;
  std::size_t PrevWord(std::size_t pos) const;
  // The word around pos (letters, digits and underscore), empty range
  // at pos when none touches it.
  std::size_t WordStart(std::size_t pos) const;
  std::size_t WordEnd(std::size_t pos) const;

  // Display column of pos on the line starting at lineStart.
  int Column(std::size_t lineStart, std::size_t pos) const;
  // The position on that line whose column is `column`, or the one before a
  // TAB that spans it, or the line's end when the line is shorter.
  std::size_t PosAtColumn(std::size_t lineStart, int column) const;
  // The start of the line `count` lines below (negative: above) pos's line.
  std::size_t MoveLines(std::size_t pos, long count) const;

  // Bytes of the line end starting at pos: 2 for CR LF, 1 for LF, else 0.
  std::size_t LineEndWidth(std::size_t pos) const;

  static bool IsWordChar(std::uint8_t c);

 private:
  void MoveGap(std::size_t pos);
  bool Reserve(std::size_t length);

  std::vector<char> Data;
  std::size_t GapStart = 0;
  std::size_t GapEnd = 0;
  std::size_t LineFeeds = 0;
};

}  // namespace tv
