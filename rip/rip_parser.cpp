#include "rip_parser.h"

#include <optional>

#include "command_shapes.h"
#include "meganum.h"

namespace rip {
namespace {

constexpr char Soh = '\x01';
constexpr char Stx = '\x02';

bool IsCommandStart(char c) { return c == '!' || c == Soh || c == Stx; }

// The length of the ANSI control sequences (ESC "[" ... final byte) at
// the start of `line`.
std::size_t LeadingAnsi(std::string_view line) {
  std::size_t at = 0;
  while (at + 1 < line.size() && line[at] == '\x1B' && line[at + 1] == '[') {
    std::size_t end = at + 2;
    while (end < line.size() && !(line[end] >= 0x40 && line[end] <= 0x7E)) ++end;
    if (end == line.size()) break;
    at = end + 1;
  }
  return at;
}

// Where a command line starts in `line`: "!|" at its start (after any ANSI
// sequences, which a board puts before it), or Ctrl-A or Ctrl-B and "|"
// anywhere; npos when the line is raw text.
std::size_t CommandLineStart(std::string_view line) {
  const std::size_t ansi = LeadingAnsi(line);
  if (line.size() >= ansi + 2 && IsCommandStart(line[ansi]) && line[ansi + 1] == '|') return ansi;
  for (std::size_t i = 0; i + 1 < line.size(); ++i)
    if ((line[i] == Soh || line[i] == Stx) && line[i + 1] == '|') return i;
  return std::string_view::npos;
}

// True when the line ends in an odd number of backslashes: the last one
// joins the next line ("\\" at the end is a literal backslash).
bool EndsInContinuation(std::string_view line) {
  std::size_t count = 0;
  while (count < line.size() && line[line.size() - 1 - count] == '\\') ++count;
  return count % 2 == 1;
}

// The commands of a line, split at every "|" that no backslash escapes.
std::vector<std::string_view> SplitCommands(std::string_view line) {
  std::vector<std::string_view> parts;
  std::size_t start = std::string_view::npos;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;  // the escaped byte never splits
      continue;
    }
    if (line[i] != '|') continue;
    if (start != std::string_view::npos) parts.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  if (start != std::string_view::npos) parts.push_back(line.substr(start));
  return parts;
}

bool IsLevelDigit(char c) { return c >= '1' && c <= '9'; }
bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the numbers of a command after its name; nothing when a field is
// short or holds a byte that is no MegaNum digit.
std::optional<std::size_t> ReadNumbers(std::string_view args, const TCommandShape& shape,
                                       std::vector<int>& numbers) {
  std::size_t at = 0;
  auto read = [&](int width) {
    const auto value = ReadMegaNum(args.substr(at), width);
    if (value) {
      numbers.push_back(*value);
      at += static_cast<std::size_t>(width);
    }
    return value;
  };
  for (int width : shape.Widths)
    if (!read(width)) return std::nullopt;
  if (shape.PointList) {
    const auto count = read(2);
    if (!count || *count < 2 || *count > 512) return std::nullopt;
    for (int i = 0; i < *count * 2; ++i)
      if (!read(2)) return std::nullopt;
  }
  return at;
}

}  // namespace

std::string UnescapeRipText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // RIPterm drops the backslash before any character, not only before
    // "|", "!" and another backslash.
    if (c == '\\' && i + 1 < text.size()) {
      out += text[++i];
      continue;
    }
    out += c;
  }
  return out;
}

void TRipParser::Feed(std::string_view bytes) {
  Pending.append(bytes);
  std::size_t start = 0;
  for (;;) {
    const std::size_t lf = Pending.find('\n', start);
    if (lf == std::string::npos) break;
    std::size_t end = lf;
    if (end > start && Pending[end - 1] == '\r') --end;
    TakeLine(std::string_view(Pending).substr(start, end - start),
             std::string_view(Pending).substr(end, lf + 1 - end));
    start = lf + 1;
  }
  Pending.erase(0, start);
  // A raw line never needs its end to be shown; a command line does.
  if (Pending.size() > MaxLine) {
    TakeLine(Pending, {});
    Pending.clear();
  }
}

void TRipParser::Finish() {
  if (!Pending.empty()) {
    std::string last;
    last.swap(Pending);
    if (!last.empty() && last.back() == '\r') last.pop_back();
    TakeLine(last, {});
  }
  if (Continuing) {
    Continuing = false;
    DecodeCommandLine(Joined);
    Joined.clear();
  }
}

bool TRipParser::Pop(TRipCommand& command) {
  if (Commands.empty()) return false;
  command = std::move(Commands.front());
  Commands.pop_front();
  return true;
}

void TRipParser::TakeLine(std::string_view physical, std::string_view lineEnd) {
  physical = physical.substr(0, MaxLine);
  if (Continuing) {
    const bool fits = Joined.size() + physical.size() <= MaxLine;
    if (fits) Joined.append(physical);
    if (EndsInContinuation(physical)) {
      if (fits) Joined.pop_back();
      return;
    }
    Continuing = false;
    DecodeCommandLine(Joined);
    Joined.clear();
    return;
  }
  const std::size_t start = CommandLineStart(physical);
  if (start == std::string_view::npos) {
    PushRawText(std::string(physical) + std::string(lineEnd));
    return;
  }
  if (start > 0) PushRawText(physical.substr(0, start));
  const std::string_view line = physical.substr(start);
  if (EndsInContinuation(line)) {
    Joined.assign(line.substr(0, std::min(line.size() - 1, MaxLine)));
    Continuing = true;
    return;
  }
  DecodeCommandLine(line);
}

void TRipParser::DecodeCommandLine(std::string_view line) {
  // The leading "!" (or Ctrl-A, Ctrl-B) is no part of any command.
  for (std::string_view command : SplitCommands(line.substr(1))) DecodeCommand(command);
}

void TRipParser::DecodeCommand(std::string_view command) {
  std::size_t at = 0;
  while (at < command.size() && at < 9 && IsLevelDigit(command[at])) ++at;
  if (at >= command.size()) return;
  const char letter = command[at];
  const bool query = letter == '\x1B' && at > 0;
  if (!query && (IsDecimalDigit(letter) || letter < 0x20 || letter == 0x7F)) return;
  const std::string_view name = command.substr(0, at + 1);
  const TCommandShape* shape = FindCommandShape(name);
  if (shape == nullptr) return;

  TRipCommand out;
  out.Name = std::string(name);
  const std::string_view args = command.substr(at + 1);
  const auto used = ReadNumbers(args, *shape, out.Numbers);
  if (!used) return;
  // Bytes after a complete command without text are ignored.
  if (shape->HasText) out.Text = UnescapeRipText(args.substr(*used));
  Commands.push_back(std::move(out));
}

void TRipParser::PushRawText(std::string_view text) {
  if (text.empty()) return;
  TRipCommand out;
  out.ItemKind = TRipCommand::Kind::RawText;
  out.Text = std::string(text);
  Commands.push_back(std::move(out));
}

std::vector<TRipCommand> ParseRip(std::string_view scene) {
  TRipParser parser;
  parser.Feed(scene);
  parser.Finish();
  std::vector<TRipCommand> commands;
  TRipCommand command;
  while (parser.Pop(command)) commands.push_back(std::move(command));
  return commands;
}

}  // namespace rip
