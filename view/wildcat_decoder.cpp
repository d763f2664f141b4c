#include "wildcat_decoder.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace view {
namespace {

constexpr char Cr = '\r';
constexpr char Lf = '\n';
constexpr char Tab = '\t';
constexpr char EndOfTextByte = 0x1A;
constexpr int TabWidth = 8;

// Bytes that are more than a character to show.
bool IsSpecial(char c) { return c == '@' || c == '\r' || c == '\n' || c == '\t' || c == '\x1A'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == y;
         });
}

// "DELAY:12" with prefix "DELAY:" gives 12; anything else -1.
int NumberAfter(std::string_view name, std::string_view prefix) {
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 3) return -1;
  if (!SameName(name.substr(0, prefix.size()), prefix)) return -1;
  int value = 0;
  for (char c : name.substr(prefix.size())) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Macros the board acts on without showing anything.
constexpr std::array<std::string_view, 12> SilentMacros = {
    "NOSTOP", "STOP", "NOPAUSE", "AUTOMORE", "ENTER", "NOCODE",
    "HANGUP", "POFF", "PON",     "QOFF",     "QON",   "BEEP"};
// Macros that stop the display until the caller presses a key.
constexpr std::array<std::string_view, 3> PauseMacros = {"PAUSE", "MORE", "WAIT"};

bool IsOneOf(std::string_view name, const auto& names) {
  return std::any_of(names.begin(), names.end(),
                     [name](std::string_view known) { return SameName(name, known); });
}

}  // namespace

TWildcatDecoder::TWildcatDecoder(DecodeOptions options)
    : Options(options),
      Ansi(options.Output, options.Colours),
      Writer(options.Writer != nullptr ? options.Writer : &Ansi) {}

TWildcatDecoder::FeedResult TWildcatDecoder::Feed(std::string_view bytes, std::string& out) {
  std::size_t used = 0;
  bool paused = false;
  // A code kept back from the last call is finished with new bytes first.
  while (!Pending.empty()) {
    std::size_t pos = 0;
    while (pos < Pending.size() && !paused) {
      if (DecodeAt(Pending, pos, false, out, paused) == Step::NeedMore) break;
    }
    Pending.erase(0, pos);
    if (paused) return {used, true};
    if (Pending.empty() || used == bytes.size()) break;
    Pending.push_back(bytes[used++]);
  }
  if (!Pending.empty()) return {used, false};

  std::size_t pos = used;
  while (pos < bytes.size()) {
    if (DecodeAt(bytes, pos, false, out, paused) == Step::NeedMore) {
      Pending.assign(bytes.substr(pos));
      return {bytes.size(), false};
    }
    if (paused) return {pos, true};
  }
  return {bytes.size(), false};
}

void TWildcatDecoder::Finish(std::string& out) {
  std::size_t pos = 0;
  bool paused = false;
  while (pos < Pending.size()) DecodeAt(Pending, pos, true, out, paused);
  Pending.clear();
  if (Column > 0) ++RowsBegun;
  Column = 0;
  Writer->End(out);
  Shown = Wanted = DefaultAttribute;
}

std::string TWildcatDecoder::CurrentColours() const { return SgrOf(Shown, Ansi.Form()); }

TWildcatDecoder::Step TWildcatDecoder::DecodeAt(std::string_view bytes, std::size_t& pos,
                                                bool final, std::string& out, bool& paused) {
  if (Ended) {
    pos = bytes.size();
    return Step::Done;
  }
  const char c = bytes[pos];
  // Raw, a code is text like any other.
  if ((c != '@' || Options.Raw) && StopForPage(c, final, out, paused)) return Step::Done;
  if (c == '@') {
    // A code is "@", at most MaxCodeLength characters of one line, "@".
    const std::size_t scanEnd = std::min(bytes.size(), pos + MaxCodeLength + 2);
    std::size_t close = pos + 1;
    while (close < scanEnd && bytes[close] != '@' && bytes[close] != Cr && bytes[close] != Lf &&
           bytes[close] != EndOfTextByte)
      ++close;
    // Shown or not, it may be text: a full page stops before it.
    if (close == bytes.size() && !final)
      return StopForPage(c, final, out, paused) ? Step::Done : Step::NeedMore;
    if (close < scanEnd && bytes[close] == '@' &&
        TryCode(bytes.substr(pos + 1, close - pos - 1), out, paused)) {
      pos = close + 1;
      return Step::Done;
    }
    if (StopForPage(c, final, out, paused)) return Step::Done;
    PutText('@', out);
    ++pos;
    return Step::Done;
  }
  ++pos;
  switch (c) {
    case Cr:
    case Lf: PutLineEnd(c, out); break;
    case Tab: AdvanceTo((Column / TabWidth + 1) * TabWidth, out); break;
    case EndOfTextByte:
      Ended = true;
      pos = bytes.size();
      break;
    default: {
      std::size_t end = pos;
      // A page ends at a row, so a run of text is taken one row at a time.
      const std::size_t last = Options.PageRows > 0 ? pos - 1 + RowRoom() : bytes.size();
      while (end < std::min(bytes.size(), last) && !IsSpecial(bytes[end])) ++end;
      PutRun(bytes.substr(pos - 1, end - pos + 1), out);
      pos = end;
    }
  }
  return Step::Done;
}

bool TWildcatDecoder::PageFullBefore(char byte) const {
  if (Options.PageRows == 0 || Options.Output != Target::Terminal) return false;
  if (byte == EndOfTextByte) return false;
  // A character at the right edge goes to the next row first; a line end
  // or a TAB there does not.
  const bool moves = byte == Lf || byte == Cr || byte == Tab;
  const bool wraps = !moves && Options.WrapColumn > 0 && Column >= Options.WrapColumn;
  return RowsOnPage + (wraps ? 1 : 0) >= Options.PageRows;
}

// Stops before `byte` when the page is full; the next Feed starts a new
// page with it. Never at the end of the text, which has nothing to wait for.
// A row full to the edge is ended first, so the prompt has a row of its own.
bool TWildcatDecoder::StopForPage(char byte, bool final, std::string& out, bool& paused) {
  if (final || !PageFullBefore(byte)) return false;
  if (Column > 0) {
    PutLineEnd(Cr, out);
    PutLineEnd(Lf, out);
  }
  RowsOnPage = 0;
  paused = true;
  return true;
}

std::size_t TWildcatDecoder::RowRoom() const {
  const int wrap = Options.WrapColumn;
  if (wrap <= 0) return std::string::npos / 2;
  return static_cast<std::size_t>(Column >= wrap ? wrap : wrap - Column);
}

void TWildcatDecoder::NextRow() {
  ++RowsBegun;
  ++RowsOnPage;
}

bool TWildcatDecoder::TryCode(std::string_view code, std::string& out, bool& paused) {
  if (code.size() == 2) {
    const int background = HexValue(code[0]);
    const int foreground = HexValue(code[1]);
    if (background >= 0 && foreground >= 0) {
      Wanted = static_cast<std::uint8_t>(background << 4 | foreground);
      if (Options.Raw) PutCodeText(code, out);
      return true;
    }
  }
  return TryMacro(code, out, paused);
}

bool TWildcatDecoder::TryMacro(std::string_view name, std::string& out, bool& paused) {
  const int position = NumberAfter(name, "POS:");
  const bool known = IsOneOf(name, SilentMacros) || IsOneOf(name, PauseMacros) ||
                     SameName(name, "CLS") || SameName(name, "BBS") || SameName(name, "CLREOL") ||
                     position >= 0 || NumberAfter(name, "DELAY:") >= 0;
  if (!known) return false;
  if (Options.Raw) {
    PutCodeText(name, out);
  } else if (SameName(name, "CLS")) {
    FlushColours(out);
    Writer->ClearScreen(out);
    Column = 0;
    RowsOnPage = 0;
  } else if (SameName(name, "BBS")) {
    PutRun(Options.BbsName, out);
  } else if (SameName(name, "CLREOL")) {
    FlushColours(out);
    Writer->ClearToLineEnd(out);
  } else if (position > 0) {
    AdvanceTo(position - 1, out);
  } else if (SameName(name, "BEEP")) {
    Writer->Beep(out);
  } else if (IsOneOf(name, PauseMacros)) {
    Writer->Pause(out);
    paused = Options.StopAtPauses;
    if (paused) RowsOnPage = 0;
  }
  return true;
}

void TWildcatDecoder::PutText(std::uint8_t byte, std::string& out) {
  const char c = static_cast<char>(byte);
  PutRun(std::string_view(&c, 1), out);
}

// Plain characters, a screen row's worth at a time.
void TWildcatDecoder::PutRun(std::string_view run, std::string& out) {
  const int wrap = Options.WrapColumn;
  while (!run.empty()) {
    if (wrap > 0 && Column >= wrap) {
      Writer->Wrap(out);
      Column = 0;
      NextRow();
    }
    FlushColours(out);
    std::size_t n = run.size();
    if (wrap > 0) n = std::min(n, static_cast<std::size_t>(wrap - Column));
    Writer->Text(run.substr(0, n), out);
    Column += static_cast<int>(n);
    run.remove_prefix(n);
  }
}

void TWildcatDecoder::PutCodeText(std::string_view code, std::string& out) {
  PutText('@', out);
  PutRun(code, out);
  PutText('@', out);
}

void TWildcatDecoder::PutLineEnd(char byte, std::string& out) {
  Writer->LineEnd(byte, out);
  if (byte == Lf) NextRow();
  Column = 0;
}

void TWildcatDecoder::FlushColours(std::string& out) {
  if (Wanted == Shown) return;
  Writer->Colours(Wanted, out);
  Shown = Wanted;
}

void TWildcatDecoder::AdvanceTo(int column, std::string& out) {
  if (Options.WrapColumn > 0) column = std::min(column, Options.WrapColumn);
  while (Column < column) PutText(' ', out);
}

std::string DecodeWildcat(std::string_view text, DecodeOptions options) {
  options.StopAtPauses = false;
  TWildcatDecoder decoder(options);
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  decoder.Feed(text, out);
  decoder.Finish(out);
  return out;
}

std::string DecodeThrough(std::string_view text, TScreenWriter& writer, bool raw) {
  DecodeOptions options;
  options.Output = Target::AnsiFile;
  options.Raw = raw;
  options.Writer = &writer;
  return DecodeWildcat(text, options);
}

}  // namespace view
