#pragma once
// Turns Wildcat! display text (code page 437 with "@XY@" colour codes and
// "@CLS@"-style macros) into what an ANSI terminal is sent, or through
// another writer into another format. Pure: bytes go in, bytes come out,
// so every code can be tested with tables of strings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ansi_writer.h"
#include "screen_writer.h"

namespace view {

// The board's name when none is given.
inline constexpr std::string_view DefaultBbsName = "BBS";

struct DecodeOptions {
  Target Output = Target::AnsiFile;
  ColourForm Colours = ColourForm::BoldBlink;
  // Macros are shown as text and not acted on; colour codes are shown and
  // still take effect.
  bool Raw = false;
  // "@PAUSE@" (and "@MORE@", "@WAIT@") stops Feed so the caller can wait
  // for a key or take a picture of the screen; otherwise a pause is
  // skipped.
  bool StopAtPauses = false;
  // Feed also stops before anything would be shown below this many screen
  // rows since the last stop (a pause, a full page or "@CLS@"), so that a
  // page never scrolls away unseen; 0 never.
  std::size_t PageRows = 0;
  // Terminal output starts a new line after this many columns, as the
  // caller's screen does; 0 never.
  int WrapColumn = 80;
  // Where the screen goes; nothing: the ANSI bytes of Output and Colours.
  // Not owned.
  TScreenWriter* Writer = nullptr;
  // What "@BBS@" becomes: the board's name, in code page 437.
  std::string BbsName = std::string(DefaultBbsName);
};

// The PC text attribute the board starts with: light grey on black.
inline constexpr std::uint8_t DefaultAttribute = 0x07;

class TWildcatDecoder {
 public:
  // The longest text between two "@" that can still be a macro.
  static constexpr std::size_t MaxCodeLength = 16;

  explicit TWildcatDecoder(DecodeOptions options);
  TWildcatDecoder(const TWildcatDecoder&) = delete;
  TWildcatDecoder& operator=(const TWildcatDecoder&) = delete;

  struct FeedResult {
    std::size_t Used;  // bytes of the input consumed
    bool Paused;       // a pause macro ended the call
  };

  // Decodes `bytes`, appending to `out`. An "@" whose code may continue in
  // the next call is kept back. With StopAtPauses the call returns right
  // after a pause macro; feed the rest again to go on.
  FeedResult Feed(std::string_view bytes, std::string& out);
  // The end of the text: decodes what was kept back and resets the colours.
  void Finish(std::string& out);

  // The SGR sequence of the colours in effect, to put them back after a
  // prompt wrote over them.
  std::string CurrentColours() const;
  // Screen rows begun so far (a line ended or wrapped at 80 columns counts
  // one; a last line without end counts once Finish has run).
  std::size_t Rows() const { return RowsBegun; }
  bool EndOfText() const { return Ended; }
  // The page length for the stops after the next one (the terminal's rows
  // may change between pages).
  void SetPageRows(std::size_t rows) { Options.PageRows = rows; }

 private:
  enum class Step { Done, NeedMore };

  Step DecodeAt(std::string_view bytes, std::size_t& pos, bool final, std::string& out,
                bool& paused);
  bool TryCode(std::string_view code, std::string& out, bool& paused);
  bool TryMacro(std::string_view name, std::string& out, bool& paused);
  void PutText(std::uint8_t byte, std::string& out);
  void PutRun(std::string_view run, std::string& out);
  void PutCodeText(std::string_view code, std::string& out);
  void PutLineEnd(char byte, std::string& out);
  void FlushColours(std::string& out);
  void AdvanceTo(int column, std::string& out);
  // True when what `byte` shows would land on the row after a full page.
  bool PageFullBefore(char byte) const;
  bool StopForPage(char byte, bool final, std::string& out, bool& paused);
  std::size_t RowRoom() const;  // characters that still fit on the row
  void NextRow();

  DecodeOptions Options;
  TAnsiWriter Ansi;
  TScreenWriter* Writer;                   // Options.Writer, else Ansi
  std::string Pending;                     // an "@" whose code may go on in the next call
  std::uint8_t Wanted = DefaultAttribute;  // set by the last colour code
  std::uint8_t Shown = DefaultAttribute;   // last sent to the output
  int Column = 0;
  std::size_t RowsBegun = 0;
  std::size_t RowsOnPage = 0;  // rows begun since the last stop
  bool Ended = false;          // Ctrl+Z ends the text, as DOS does
};

// The whole text decoded at once; pauses are skipped.
std::string DecodeWildcat(std::string_view text, DecodeOptions options);

// The whole text through `writer`, as a file holds it; with `raw` the
// macros are shown as text.
std::string DecodeThrough(std::string_view text, TScreenWriter& writer, bool raw);

}  // namespace view
