#pragma once
// Turns Wildcat! display text (code page 437 with "@XY@" colour codes and
// "@CLS@"-style macros) into what an ANSI terminal is sent. Pure: bytes go
// in, bytes come out, so every code can be tested with tables of strings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace view {

// The board's name when none is given.
inline constexpr std::string_view DefaultBbsName = "BBS";

// Where the decoded bytes go.
enum class Target {
  Terminal,  // UTF-8 for a Linux terminal; control bytes shown as glyphs
  AnsiFile,  // code page 437 bytes for ANSI viewers and other boards
};

// How bright colours are asked for.
enum class ColourForm {
  BoldBlink,  // ESC[0;1;5;3f;4bm: bold for bright text, blink for bright
              // backgrounds, as ANSI editors write them (and 8-colour terminals)
  Aixterm,    // ESC[0;9f;10bm: the bright colours of 16-colour terminals
  None,       // a terminal without escape sequences (TERM=dumb): text only
};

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
  // Terminal output starts a new line after this many columns, as the
  // caller's screen does; 0 never.
  int WrapColumn = 80;
  // What "@BBS@" becomes: the board's name, in code page 437.
  std::string BbsName = std::string(DefaultBbsName);
};

// The PC text attribute the board starts with: light grey on black.
inline constexpr std::uint8_t DefaultAttribute = 0x07;

class TWildcatDecoder {
 public:
  // The longest text between two "@" that can still be a macro.
  static constexpr std::size_t kMaxCodeLength = 16;

  explicit TWildcatDecoder(DecodeOptions options);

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
  std::size_t Rows() const { return Rows_; }
  bool EndOfText() const { return Ended_; }

 private:
  enum class Step { Done, NeedMore };

  Step DecodeAt(std::string_view bytes, std::size_t& pos, bool final, std::string& out,
                bool& paused);
  bool TryCode(std::string_view code, std::string& out, bool& paused);
  bool TryMacro(std::string_view name, std::string& out, bool& paused);
  void PutText(std::uint8_t byte, std::string& out);
  void PutGlyph(std::uint8_t byte, std::string& out);
  void PutRun(std::string_view run, std::string& out);
  void PutCodeText(std::string_view code, std::string& out);
  void PutLineEnd(char byte, std::string& out);
  void FlushColours(std::string& out);
  void AdvanceTo(int column, std::string& out);
  std::string SgrFor(std::uint8_t attribute) const;
  bool Escapes() const { return Options_.Colours != ColourForm::None; }

  DecodeOptions Options_;
  std::string Pending_;                     // an "@" whose code may go on in the next call
  std::uint8_t Wanted_ = DefaultAttribute;  // set by the last colour code
  std::uint8_t Shown_ = DefaultAttribute;   // last sent to the output
  bool ColoursChanged_ = false;             // an SGR was sent at all
  int Column_ = 0;
  std::size_t Rows_ = 0;
  bool Ended_ = false;  // Ctrl+Z ends the text, as DOS does
};

// The whole text decoded at once; pauses are skipped.
std::string DecodeWildcat(std::string_view text, DecodeOptions options);

}  // namespace view
