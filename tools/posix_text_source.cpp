/*
 * Brings a text to its user one line at a time, from a file or from bytes already held in memory.
 * Data climbs three layers: PosixByteReader fetches bytes, Utf8Cp437Decoder turns UTF-8 into code
 * page 437 when asked to, and PosixTextSource gathers the result into lines. The checks open
 * readers of their own on the same TextInput, so they can run first without moving the place of
 * the reader that delivers the lines. Held bytes are pointed to, not copied, so the TextInput must
 * outlive its readers.
 */
#include "posix_text_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cp437.h"
#include "dos_error.h"
#include "dos_text.h"

namespace brevium::tool {
namespace {

// Bytes of a UTF-8 sequence from its lead byte; 0 for a byte that cannot
// begin one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they count as no lead byte.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  // Leads above 0xF4 would pass U+10FFFF, the last code point.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

std::string CodePointName(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

}  // namespace

std::string AllBytes(const TextInput& input) {
  if (input.Bytes) return *input.Bytes;
  PosixByteReader reader(input);
  std::string bytes;
  char byte;
  while (reader.Next(byte)) bytes += byte;
  // Closed by hand because an error here is thrown, while the destructor drops it.
  reader.Close();
  return bytes;
}

TextInput OpenTextInput(const std::string& path) {
  TextInput input{path, std::nullopt};
  if (path != "-") return input;
  // From here on the path serves messages only: with Bytes set, the reader opens nothing.
  input.Path = "standard input";
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      throw dos::DosError(dos::DosErrorFromErrno(errno, dos::FileOp::Read), dos::FileOp::Read,
                          input.Path);
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  input.Bytes = std::move(bytes);
  return input;
}

PosixByteReader::PosixByteReader(const TextInput& input) : Name(dos::Utf8ToCp437Lossy(input.Path)) {
  if (input.Bytes) {
    Held = &*input.Bytes;
    return;
  }
  do {
    Handle = ::open(input.Path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (Handle < 0 && errno == EINTR);
  if (Handle < 0) {
    throw dos::DosError(dos::DosErrorFromErrno(errno, dos::FileOp::Open), dos::FileOp::Open, Name);
  }
}

PosixByteReader::~PosixByteReader() {
  if (Handle >= 0) ::close(Handle);
}

bool PosixByteReader::Next(char& byte) {
  if (Held) {
    // Held bytes have no descriptor to lose, so this flag is what makes a read after Close fail.
    if (Closed) throw dos::DosError(dos::deFileNotOpen, dos::FileOp::Read, Name);
    if (Pos == Held->size()) return false;
    byte = (*Held)[Pos++];
    return true;
  }
  if (Pos == End) {
    if (Handle < 0) throw dos::DosError(dos::deFileNotOpen, dos::FileOp::Read, Name);
    ssize_t got;
    do {
      got = ::read(Handle, Buffer, sizeof Buffer);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      throw dos::DosError(dos::DosErrorFromErrno(errno, dos::FileOp::Read), dos::FileOp::Read,
                          Name);
    }
    if (got == 0) return false;
    Pos = 0;
    End = static_cast<std::size_t>(got);
  }
  byte = Buffer[Pos++];
  return true;
}

void PosixByteReader::Close() {
  Closed = true;
  const int fd = Handle;
  // Cleared before closing, so neither a second Close nor the destructor closes the number again,
  // even after a throw. EINTR is not retried: Linux has already released the descriptor.
  Handle = -1;
  if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
    throw dos::DosError(dos::DosErrorFromErrno(errno, dos::FileOp::Close), dos::FileOp::Close,
                        Name);
  }
}

bool Utf8Cp437Decoder::Next(char& byte, std::optional<TextRefusal>& refusal) {
  if (!Queued.empty()) {
    byte = Queued.front();
    Queued.erase(0, 1);
    return true;
  }
  for (;;) {
    char lead;
    if (!Reader.Next(lead)) return false;
    ++Column;
    std::string sequence(1, lead);
    const std::size_t length = SequenceLength(static_cast<unsigned char>(lead));
    // A text that ends inside a character leaves the sequence short, and the decoding below then
    // refuses it.
    while (length > 0 && sequence.size() < length) {
      char more;
      if (!Reader.Next(more)) break;
      sequence += more;
    }
    std::size_t pos = 0;
    const std::optional<char32_t> ch = length == 0 ? std::nullopt : dos::DecodeUtf8(sequence, pos);
    if (!ch || pos != sequence.size()) {
      refusal = TextRefusal{Line, Column, "not valid UTF-8"};
      return false;
    }
    const bool first = !Started;
    Started = true;
    if (first && *ch == 0xFEFF) {
      // The mark takes no column, so the first real character is still column 1. A later U+FEFF is
      // handled like other characters.
      Column = 0;
      continue;
    }
    const std::optional<std::uint8_t> cp437 = dos::UnicodeToCp437(*ch);
    if (!cp437) return TakePlainForm(*ch, byte, refusal);
    if (*ch == U'\n') {
      ++Line;
      Column = 0;
    }
    byte = static_cast<char>(*cp437);
    return true;
  }
}

bool Utf8Cp437Decoder::TakePlainForm(char32_t ch, char& byte, std::optional<TextRefusal>& refusal) {
  std::string plain = dos::Cp437TextOf(ch);
  if (plain.empty()) {
    refusal = TextRefusal{Line, Column, CodePointName(ch) + " has no code page 437 form"};
    return false;
  }
  // For a euro sign with the plain form "EUR", this call gives 'E', "UR" waits in Queued for the
  // next two calls, and Replaced grows by one, not three.
  if (!FirstPlain) FirstPlain = PlainForm{Line, Column, ch, plain};
  ++Replaced;
  byte = plain.front();
  Queued = plain.substr(1);
  return true;
}

Utf8Check CheckUtf8Text(const TextInput& input) {
  PosixByteReader reader(input);
  Utf8Cp437Decoder decoder(reader);
  Utf8Check check;
  char byte;
  // The bytes are dropped; the loop runs for the decoder's counts and stops at the end or at the
  // first refusal.
  while (decoder.Next(byte, check.Refusal)) {
  }
  reader.Close();
  check.Replaced = decoder.Replaced;
  check.FirstPlain = decoder.FirstPlain;
  return check;
}

bool IsDirectory(const TextInput& input) {
  struct stat st {};
  // A path that cannot be examined gives false, which leaves the error to whoever opens it.
  return !input.Bytes && ::stat(input.Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool HoldsBinaryData(const TextInput& input) { return dos::HoldsBinaryData(AllBytes(input)); }

bool LooksLikeUtf8(const TextInput& input) {
  const std::string bytes = AllBytes(input);
  bool beyondAscii = false;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::optional<char32_t> ch = dos::DecodeUtf8(bytes, pos);
    // One bad sequence decides it: a lone 0x82, é in code page 437, cannot begin a UTF-8
    // character.
    if (!ch) return false;
    if (*ch >= 0x80) beyondAscii = true;
  }
  return beyondAscii;
}

PosixTextSource::PosixTextSource(const TextInput& input, bool utf8) : Reader(input) {
  // The decoder refers to the Reader member, which must stay declared before it so that it is
  // built first and destroyed last.
  if (utf8) Decoder.emplace(Reader);
}

bool PosixTextSource::NextByte(char& byte) {
  if (!Decoder) return Reader.Next(byte);
  std::optional<TextRefusal> refusal;
  if (Decoder->Next(byte, refusal)) return true;
  // Checked before the run; a text changed since then stops it here.
  if (refusal) {
    throw dos::DosError(dos::deDiskReadError, dos::FileOp::Read, Reader.DosName(),
                        "Character without a code page 437 form");
  }
  return false;
}

bool PosixTextSource::ReadLine(std::string& line, std::size_t keep) {
  line.clear();
  char byte;
  bool any = false;
  while (NextByte(byte)) {
    any = true;
    if (byte == '\n') {
      // With keep 3, "abc\r\n" is held as "abc\r" and loses its CR here; "abcd\r\n" is held as
      // "abcd", its CR already dropped, and is cut to "abc".
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.size() > keep) line.resize(keep);
      return true;
    }
    // One character past `keep` tells a kept CR before the LF apart.
    if (line.size() <= keep) line += byte;
  }
  if (line.size() > keep) line.resize(keep);
  // A last line without LF still counts as a line; after a final LF no empty line follows.
  return any;
}

}  // namespace brevium::tool
