#pragma once
// The decoded screen as the bytes an ANSI terminal is sent or an ANSI file
// holds: SGR colours, ESC[2J and ESC[K, the text in UTF-8 or code page 437.
#include <cstdint>
#include <string>
#include <string_view>

#include "screen_writer.h"

namespace view {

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

// The SGR sequence that sets `attribute` whole; empty for ColourForm::None.
std::string SgrOf(std::uint8_t attribute, ColourForm form);

class TAnsiWriter final : public TScreenWriter {
 public:
  TAnsiWriter(Target output, ColourForm colours) : Output(output), Colouring(colours) {}

  void Colours(std::uint8_t attribute, std::string& out) override;
  void Text(std::string_view cp437, std::string& out) override;
  void LineEnd(char byte, std::string& out) override { out.push_back(byte); }
  void Wrap(std::string& out) override;
  void ClearScreen(std::string& out) override;
  void ClearToLineEnd(std::string& out) override;
  void Pause(std::string&) override {}
  void Beep(std::string& out) override;
  void End(std::string& out) override;

  ColourForm Form() const { return Colouring; }

 private:
  bool Escapes() const { return Colouring != ColourForm::None; }
  bool ToTerminal() const { return Output == Target::Terminal; }

  Target Output;
  ColourForm Colouring;
  bool ColoursSent = false;  // an SGR was sent at all, so the end resets
};

}  // namespace view
