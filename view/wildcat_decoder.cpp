#include "wildcat_decoder.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "cp437.h"

namespace view {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kTab = '\t';
constexpr char kEndOfText = 0x1A;
constexpr int kTabWidth = 8;

// PC colour order (blue = 1, red = 4) to ANSI order (red = 1, blue = 4).
constexpr std::array<char, 8> kAnsiDigit = {'0', '4', '2', '6', '1', '5', '3', '7'};

// Each CP437 byte as the UTF-8 of its glyph, built once.
struct Utf8Glyph {
  char Bytes[4];
  std::uint8_t Size;
};

const std::array<Utf8Glyph, 256>& Utf8Glyphs() {
  static const std::array<Utf8Glyph, 256> table = [] {
    std::array<Utf8Glyph, 256> glyphs{};
    for (int b = 0; b < 256; ++b) {
      std::string utf8;
      dos::AppendUtf8(utf8, dos::Cp437ToUnicode(static_cast<std::uint8_t>(b)));
      utf8.copy(glyphs[b].Bytes, sizeof glyphs[b].Bytes);
      glyphs[b].Size = static_cast<std::uint8_t>(utf8.size());
    }
    return glyphs;
  }();
  return table;
}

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
constexpr std::array<std::string_view, 12> kSilentMacros = {
    "NOSTOP", "STOP", "NOPAUSE", "AUTOMORE", "ENTER", "NOCODE",
    "HANGUP", "POFF", "PON",     "QOFF",     "QON",   "BEEP"};
// Macros that stop the display until the caller presses a key.
constexpr std::array<std::string_view, 3> kPauseMacros = {"PAUSE", "MORE", "WAIT"};

bool IsOneOf(std::string_view name, const auto& names) {
  return std::any_of(names.begin(), names.end(),
                     [name](std::string_view known) { return SameName(name, known); });
}

}  // namespace

TWildcatDecoder::TWildcatDecoder(DecodeOptions options) : Options_(options) {}

TWildcatDecoder::FeedResult TWildcatDecoder::Feed(std::string_view bytes, std::string& out) {
  std::size_t used = 0;
  bool paused = false;
  // A code kept back from the last call is finished with new bytes first.
  while (!Pending_.empty()) {
    std::size_t pos = 0;
    while (pos < Pending_.size() && !paused) {
      if (DecodeAt(Pending_, pos, false, out, paused) == Step::NeedMore) break;
    }
    Pending_.erase(0, pos);
    if (paused) return {used, true};
    if (Pending_.empty() || used == bytes.size()) break;
    Pending_.push_back(bytes[used++]);
  }
  if (!Pending_.empty()) return {used, false};

  std::size_t pos = used;
  while (pos < bytes.size()) {
    if (DecodeAt(bytes, pos, false, out, paused) == Step::NeedMore) {
      Pending_.assign(bytes.substr(pos));
      return {bytes.size(), false};
    }
    if (paused) return {pos, true};
  }
  return {bytes.size(), false};
}

void TWildcatDecoder::Finish(std::string& out) {
  std::size_t pos = 0;
  bool paused = false;
  while (pos < Pending_.size()) DecodeAt(Pending_, pos, true, out, paused);
  Pending_.clear();
  if (Column_ > 0) ++Rows_;
  Column_ = 0;
  if (ColoursChanged_) out += "\x1b[0m";
  Shown_ = Wanted_ = DefaultAttribute;
  ColoursChanged_ = false;
}

std::string TWildcatDecoder::CurrentColours() const { return SgrFor(Shown_); }

TWildcatDecoder::Step TWildcatDecoder::DecodeAt(std::string_view bytes, std::size_t& pos,
                                                bool final, std::string& out, bool& paused) {
  if (Ended_) {
    pos = bytes.size();
    return Step::Done;
  }
  const char c = bytes[pos];
  if (c == '@') {
    // A code is "@", at most kMaxCodeLength characters of one line, "@".
    const std::size_t scanEnd = std::min(bytes.size(), pos + kMaxCodeLength + 2);
    std::size_t close = pos + 1;
    while (close < scanEnd && bytes[close] != '@' && bytes[close] != kCr && bytes[close] != kLf &&
           bytes[close] != kEndOfText)
      ++close;
    if (close == bytes.size() && !final) return Step::NeedMore;
    if (close < scanEnd && bytes[close] == '@' &&
        TryCode(bytes.substr(pos + 1, close - pos - 1), out, paused)) {
      pos = close + 1;
      return Step::Done;
    }
    PutText('@', out);
    ++pos;
    return Step::Done;
  }
  ++pos;
  switch (c) {
    case kCr:
    case kLf: PutLineEnd(c, out); break;
    case kTab: AdvanceTo((Column_ / kTabWidth + 1) * kTabWidth, out); break;
    case kEndOfText:
      Ended_ = true;
      pos = bytes.size();
      break;
    default: {
      std::size_t end = pos;
      while (end < bytes.size() && !IsSpecial(bytes[end])) ++end;
      PutRun(bytes.substr(pos - 1, end - pos + 1), out);
      pos = end;
    }
  }
  return Step::Done;
}

bool TWildcatDecoder::TryCode(std::string_view code, std::string& out, bool& paused) {
  if (code.size() == 2) {
    const int background = HexValue(code[0]);
    const int foreground = HexValue(code[1]);
    if (background >= 0 && foreground >= 0) {
      Wanted_ = static_cast<std::uint8_t>(background << 4 | foreground);
      if (Options_.Raw) PutCodeText(code, out);
      return true;
    }
  }
  return TryMacro(code, out, paused);
}

bool TWildcatDecoder::TryMacro(std::string_view name, std::string& out, bool& paused) {
  const int position = NumberAfter(name, "POS:");
  const bool known = IsOneOf(name, kSilentMacros) || IsOneOf(name, kPauseMacros) ||
                     SameName(name, "CLS") || SameName(name, "BBS") || SameName(name, "CLREOL") ||
                     position >= 0 || NumberAfter(name, "DELAY:") >= 0;
  if (!known) return false;
  const bool terminal = Options_.Output == Target::Terminal;
  if (Options_.Raw) {
    PutCodeText(name, out);
  } else if (SameName(name, "CLS")) {
    FlushColours(out);
    if (Escapes()) out += "\x1b[2J\x1b[H";
    Column_ = 0;
  } else if (SameName(name, "BBS")) {
    PutRun(Options_.BbsName, out);
  } else if (SameName(name, "CLREOL")) {
    FlushColours(out);
    if (Escapes()) out += "\x1b[K";
  } else if (position > 0) {
    AdvanceTo(position - 1, out);
  } else if (SameName(name, "BEEP")) {
    if (terminal) out += '\a';
  } else if (IsOneOf(name, kPauseMacros)) {
    paused = Options_.StopAtPauses;
  }
  return true;
}

void TWildcatDecoder::PutText(std::uint8_t byte, std::string& out) {
  if (Options_.WrapColumn > 0 && Column_ >= Options_.WrapColumn) {
    if (Options_.Output == Target::Terminal) out += "\r\n";
    Column_ = 0;
    ++Rows_;
  }
  FlushColours(out);
  PutGlyph(byte, out);
  ++Column_;
}

void TWildcatDecoder::PutGlyph(std::uint8_t byte, std::string& out) {
  if (Options_.Output == Target::Terminal) {
    const Utf8Glyph& glyph = Utf8Glyphs()[byte];
    out.append(glyph.Bytes, glyph.Size);
  } else {
    out.push_back(static_cast<char>(byte));
  }
}

// Plain characters, a screen line's worth at a time.
void TWildcatDecoder::PutRun(std::string_view run, std::string& out) {
  const int wrap = Options_.WrapColumn;
  while (!run.empty()) {
    PutText(static_cast<std::uint8_t>(run[0]), out);
    run.remove_prefix(1);
    std::size_t n = run.size();
    if (wrap > 0) n = std::min(n, static_cast<std::size_t>(std::max(wrap - Column_, 0)));
    if (Options_.Output == Target::Terminal) {
      for (std::size_t i = 0; i < n; ++i) PutGlyph(static_cast<std::uint8_t>(run[i]), out);
    } else {
      out.append(run.data(), n);
    }
    Column_ += static_cast<int>(n);
    run.remove_prefix(n);
  }
}

void TWildcatDecoder::PutCodeText(std::string_view code, std::string& out) {
  PutText('@', out);
  PutRun(code, out);
  PutText('@', out);
}

void TWildcatDecoder::PutLineEnd(char byte, std::string& out) {
  out.push_back(byte);
  if (byte == kLf) ++Rows_;
  Column_ = 0;
}

void TWildcatDecoder::FlushColours(std::string& out) {
  if (Wanted_ == Shown_ || !Escapes()) return;
  out += SgrFor(Wanted_);
  Shown_ = Wanted_;
  ColoursChanged_ = true;
}

void TWildcatDecoder::AdvanceTo(int column, std::string& out) {
  if (Options_.WrapColumn > 0) column = std::min(column, Options_.WrapColumn);
  while (Column_ < column) PutText(' ', out);
}

std::string TWildcatDecoder::SgrFor(std::uint8_t attribute) const {
  if (!Escapes()) return "";
  const int foreground = attribute & 0x0F;
  const int background = attribute >> 4;
  std::string sgr = "\x1b[0;";
  if (Options_.Colours == ColourForm::BoldBlink) {
    if (foreground & 8) sgr += "1;";
    if (background & 8) sgr += "5;";
    sgr += '3';
    sgr += kAnsiDigit[foreground & 7];
    sgr += ";4";
  } else {
    sgr += foreground & 8 ? '9' : '3';
    sgr += kAnsiDigit[foreground & 7];
    sgr += background & 8 ? ";10" : ";4";
  }
  sgr += kAnsiDigit[background & 7];
  sgr += 'm';
  return sgr;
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

}  // namespace view
