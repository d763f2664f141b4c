#pragma once
// The newsletter text of the command-line tool: a file named by a POSIX
// path, read as code page 437 bytes or as UTF-8 mapped to code page 437.
#include <cstddef>
#include <optional>
#include <string>

#include "line_stream.h"

namespace brevium::tool {

// Where a UTF-8 text cannot be used: 1-based line and column (in
// characters), and why.
struct TextRefusal {
  std::size_t Line;
  std::size_t Column;
  std::string Why;  // "U+20AC has no code page 437 form", "not valid UTF-8"
};

// Where the text comes from: a file by its POSIX path, or standard input
// ("-"), which can be read only once and so is held whole.
struct TextInput {
  std::string Path;
  std::optional<std::string> Bytes;  // set for standard input
};

// The input named on the command line; "-" reads standard input to its end
// (throws dos::DosError on a read error).
TextInput OpenTextInput(const std::string& path);

// Every byte of the input (throws dos::DosError).
std::string AllBytes(const TextInput& input);

// Reads bytes through a fixed buffer, or from the bytes held. Throws
// dos::DosError (code from errno) naming the path.
class PosixByteReader {
 public:
  explicit PosixByteReader(const TextInput& input);
  ~PosixByteReader();
  PosixByteReader(const PosixByteReader&) = delete;
  PosixByteReader& operator=(const PosixByteReader&) = delete;
  // The next byte, or false at the end of the file.
  bool Next(char& byte);
  void Close();
  const std::string& DosName() const { return Name; }

 private:
  int Handle = -1;
  const std::string* Held = nullptr;  // standard input, read before
  bool Closed = false;
  std::string Name;  // the path as code page 437, for messages
  char Buffer[8192];
  std::size_t Pos = 0;
  std::size_t End = 0;
};

// A character code page 437 lacks, written in its plain form instead.
struct PlainForm {
  std::size_t Line;
  std::size_t Column;
  char32_t Character;
  std::string Cp437;  // "EUR" for the euro sign
};

// Decodes UTF-8 one character at a time into code page 437 bytes; a
// leading byte order mark is skipped. A character without a code page 437
// form takes the plain form the editor gives it (“ as ", € as EUR).
class Utf8Cp437Decoder {
 public:
  explicit Utf8Cp437Decoder(PosixByteReader& reader) : Reader(reader) {}
  // The next CP437 byte; false at the end. Sets `refusal` and returns
  // false for a character that cannot be used.
  bool Next(char& byte, std::optional<TextRefusal>& refusal);

  std::size_t Replaced = 0;  // characters given their plain forms
  std::optional<PlainForm> FirstPlain;

 private:
  PosixByteReader& Reader;
  std::size_t Line = 1;
  std::size_t Column = 0;
  bool Started = false;
  std::string Queued;  // the rest of a plain form of several bytes

  bool TakePlainForm(char32_t ch, char& byte, std::optional<TextRefusal>& refusal);
};

// What the check of a UTF-8 text found.
struct Utf8Check {
  std::optional<TextRefusal> Refusal;
  std::size_t Replaced = 0;
  std::optional<PlainForm> FirstPlain;
};

// The whole text checked once before anything is written, so a refused
// character leaves every file as it was.
Utf8Check CheckUtf8Text(const TextInput& input);

// True when the input is a directory.
bool IsDirectory(const TextInput& input);

// True when the text holds binary data, as the viewer judges a display
// file: a zero byte before the Ctrl+Z that ends it.
bool HoldsBinaryData(const TextInput& input);

// True when the text is valid UTF-8 and holds characters beyond ASCII:
// read as code page 437 it would show as two or three odd characters each.
bool LooksLikeUtf8(const TextInput& input);

// Lines end at LF, with or without CR before it.
class PosixTextSource : public TextSource {
 public:
  PosixTextSource(const TextInput& input, bool utf8);
  bool ReadLine(std::string& line, std::size_t keep) override;
  void Close() override { Reader.Close(); }

 private:
  bool NextByte(char& byte);
  PosixByteReader Reader;
  std::optional<Utf8Cp437Decoder> Decoder;
};

}  // namespace brevium::tool
