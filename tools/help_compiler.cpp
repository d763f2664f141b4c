/*
 * Turns the text of a help source into the bytes of a help file, or into a list of errors with
 * line numbers. TCompiler reads the source once, line by line, and builds topics of paragraphs and
 * links. A link may name a topic further down, so its target is set aside and filled in after the
 * last line. Errors are collected without stopping the pass, and bytes are made only when there
 * are none. EncodeHelpFile writes the links' numbers as it finds them, so it has to come after
 * they are resolved.
 */
#include "help_compiler.h"

#include <algorithm>
#include <map>
#include <optional>

#include "cp437.h"

namespace hlpc {

namespace {

// Counted after the conversion to code page 437, so one character is one byte. The limit also
// keeps the length of a link's text within the single byte the file has for it.
constexpr std::size_t MaxLineBytes = 255;
constexpr std::size_t MaxTopicBytes = 32767;  // offsets and sizes are 16-bit
// The slot count is the highest context plus 1, so 65534 gives 65535, the largest word; one more
// would wrap to 0.
constexpr std::uint32_t MaxContext = 65534;   // the slot count is a word
constexpr std::uint16_t FirstAutomaticContext = 3;

// Spelled out in ASCII ranges so that neither the locale nor bytes above 127 play a part.
bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  // A string of blanks only must leave here, because substr throws when it starts at npos.
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return std::string(s.substr(first, last - first + 1));
}

std::string UpperName(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

// Low byte first, with anything above 16 bits dropped: 0x1234 becomes 34 12.
void PutWord(std::string& out, std::uint32_t v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}
void PutInt32(std::string& out, std::int32_t v) {
  // Shifting the unsigned form is well defined for negative values too; -1 becomes four FF bytes.
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += char((u >> (8 * i)) & 0xFF);
}

// A reference waiting for its target to be known.
struct TPendingRef {
  // Topic and Index are positions and not pointers, because the vectors they look into may move
  // while they grow.
  std::size_t Topic;
  std::size_t Index;
  std::string Target;  // upper case
  int Line;
};

// Holds the state of one pass. Nothing is reset between calls, so an object serves a single Run;
// CompileHelp makes a fresh one each time.
class TCompiler {
 public:
  explicit TCompiler(TSourceEncoding encoding) : Encoding(encoding) {}

  TCompileResult Run(std::string_view source) {
    int number = 0;
    std::size_t from = 0;
    while (from < source.size()) {
      std::size_t end = source.find('\n', from);
      // A last line without a line feed still counts, while a final line feed adds no empty line
      // after it.
      if (end == std::string_view::npos) end = source.size();
      std::string_view line = source.substr(from, end - from);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++number;
      Line(line, number);
      from = end + 1;
    }
    EndParagraph();
    // The size check otherwise runs when the next .topic begins, so the last topic needs it here.
    // ResolveRefs follows because only now are all names known.
    FinishTopic();
    ResolveRefs();
    TCompileResult result;
    // Errors are not found in line order: an oversized topic is reported on its heading's line and
    // unknown links come last. The stable sort keeps errors of one line in the order they were
    // found.
    std::stable_sort(
        Errors.begin(), Errors.end(),
        [](const TCompileError& a, const TCompileError& b) { return a.Line < b.Line; });
    result.Errors = std::move(Errors);
    if (result.Errors.empty()) result.Bytes = EncodeHelpFile(Topics);
    return result;
  }

 private:
  void Error(int line, std::string message) { Errors.push_back({line, std::move(message)}); }

  std::optional<std::string> ToCp437(std::string_view line, int number) {
    if (Encoding == TSourceEncoding::Cp437) return std::string(line);
    std::string out;
    if (auto refused = dos::Utf8ToCp437Strict(line, out)) {
      Error(number, "character at column " + std::to_string(refused->Column) +
                        " has no code page 437 form");
      return std::nullopt;
    }
    return out;
  }

  // The first character decides, so "." and ";" count only in column 1; after a blank they are
  // text. A comment ends the paragraph but, unlike a blank line, adds no empty line to the next
  // one.
  void Line(std::string_view raw, int number) {
    const std::optional<std::string> text = ToCp437(raw, number);
    if (!text) return;
    const std::string& line = *text;
    if (line.size() > MaxLineBytes) {
      Error(number, "line is " + std::to_string(line.size()) + " bytes long, over " +
                        std::to_string(MaxLineBytes));
      return;
    }
    if (!line.empty() && line[0] == '.') {
      EndParagraph();
      Command(line, number);
    } else if (!line.empty() && line[0] == ';') {
      EndParagraph();
    } else if (Trim(line).empty()) {
      EndParagraph();
      ++BlankLines;
    } else {
      TextLine(line, number);
    }
  }

  void Command(const std::string& line, int number) {
    std::size_t end = 1;
    while (end < line.size() && IsNameChar(line[end])) ++end;
    const std::string word = UpperName(line.substr(1, end - 1));
    // An unknown command leaves the current topic open, so the text after it still goes there.
    if (word != "TOPIC") {
      Error(number, "unknown command \"" + line.substr(0, end) + "\"");
      return;
    }
    // Must come before the push, since FinishTopic checks the last topic in the list. The new
    // topic is added before its heading is read, so that HeadingItem has somewhere to put the
    // numbers.
    FinishTopic();
    Topics.push_back({});
    TopicLine = number;
    BlankLines = 0;
    Heading(line.substr(end), number);
  }

  // Name[=Number][, Name[=Number]...]
  void Heading(const std::string& list, int number) {
    if (Trim(list).empty()) {
      Error(number, ".topic without a name");
      return;
    }
    std::size_t from = 0;
    // With "<=" a comma at the end yields one more, empty item, which HeadingItem reports as a bad
    // name.
    while (from <= list.size()) {
      std::size_t comma = list.find(',', from);
      if (comma == std::string::npos) comma = list.size();
      HeadingItem(Trim(std::string_view(list).substr(from, comma - from)), number);
      from = comma + 1;
    }
  }

  void HeadingItem(const std::string& item, int number) {
    const auto eq = item.find('=');
    const std::string name = Trim(std::string_view(item).substr(0, eq));
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameChar)) {
      Error(number, "bad topic name \"" + name + "\"");
      return;
    }
    // Counting goes on from the last number given: ".topic A, B=10, C" as the first heading makes
    // 3, 10 and 11.
    std::uint32_t context = LastContext + 1;
    if (eq != std::string::npos) {
      const std::string digits = Trim(std::string_view(item).substr(eq + 1));
      // The tests for digits and for at most five of them come before stoul, which would throw on
      // an empty or far too large number.
      if (digits.empty() || digits.size() > 5 ||
          !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
          std::stoul(digits) > MaxContext) {
        Error(number, "bad context number \"" + digits + "\" for " + name);
        return;
      }
      context = static_cast<std::uint32_t>(std::stoul(digits));
    }
    // Catches the automatic number after 65534; written numbers were checked above.
    if (context > MaxContext) {
      Error(number, "context number of " + name + " past " + std::to_string(MaxContext));
      return;
    }
    // Set before the checks for duplicates, so the numbers that follow are the same whether or not
    // this item is refused.
    LastContext = context;
    const std::string key = UpperName(name);
    if (const auto it = Names.find(key); it != Names.end()) {
      Error(number, "topic " + name + " is defined twice (first on line " +
                        std::to_string(it->second.Line) + ")");
      return;
    }
    if (const auto it = ContextLines.find(context); it != ContextLines.end()) {
      Error(number, "context " + std::to_string(context) + " is given twice (first on line " +
                        std::to_string(it->second) + ")");
      return;
    }
    Names[key] = {static_cast<std::uint16_t>(context), number};
    ContextLines[context] = number;
    Topics.back().Contexts.push_back(static_cast<std::uint16_t>(context));
  }

  void TextLine(const std::string& line, int number) {
    if (Topics.empty()) {
      Error(number, "text before the first .topic");
      return;
    }
    tv::THelpTopic& topic = Topics.back().Topic;
    if (!InParagraph) {
      InParagraph = true;
      // The paragraph's first line settles the wrapping for all its lines. Blank lines gathered
      // before it become leading CRs, so two of them give "\r\r". The line holds more than blanks,
      // so line[0] exists.
      topic.Paragraphs.push_back({std::string(BlankLines, '\r'), line[0] != ' '});
      BlankLines = 0;
    }
    tv::THelpParagraph& paragraph = topic.Paragraphs.back();
    if (paragraph.Wrap) {
      // Wrapped lines are trimmed and joined by one space; lines shown as written keep their
      // blanks and end in CR.
      AppendText(Trim(line), number);
      paragraph.Text += ' ';
    } else {
      AppendText(line, number);
      paragraph.Text += '\r';
    }
  }

  // The line's text with "{text}", "{text:Name}" and "{{" taken apart.
  void AppendText(const std::string& line, int number) {
    const std::size_t topicIndex = Topics.size() - 1;
    tv::THelpTopic& topic = Topics.back().Topic;
    std::string& out = topic.Paragraphs.back().Text;
    std::size_t before = 0;  // the topic's text in the paragraphs before this one
    for (std::size_t i = 0; i + 1 < topic.Paragraphs.size(); ++i)
      before += topic.Paragraphs[i].Text.size();
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '{') {
        out += line[i];
        continue;
      }
      if (i + 1 < line.size() && line[i + 1] == '{') {
        out += '{';
        ++i;
        continue;
      }
      const std::size_t close = line.find('}', i + 1);
      if (close == std::string::npos) {
        Error(number, "cross reference not closed on its line");
        out += line.substr(i);
        return;
      }
      const std::string inner = line.substr(i + 1, close - i - 1);
      // The last colon divides, so the shown text may hold colons itself: "{Note: see:Files}"
      // shows "Note: see" and links to Files.
      const auto colon = inner.rfind(':');
      std::string shown = colon == std::string::npos ? inner : inner.substr(0, colon);
      const std::string target = Trim(colon == std::string::npos ? inner : inner.substr(colon + 1));
      if (shown.empty() || target.empty()) {
        Error(number, "empty cross reference");
      } else {
        for (char& c : shown)
          if (c == ' ') c = char(tv::helpformat::HardBlank);
        tv::THelpCrossRef ref;
        // Offsets count from 1 through the whole topic: with 10 bytes in earlier paragraphs and 4
        // in this one, the link starts at 15.
        ref.Offset = static_cast<int>(before + out.size() + 1);
        ref.Length = static_cast<std::uint8_t>(shown.size());
        // The size before the push below is the index the new link will get, so these two steps
        // must keep their order.
        Refs.push_back({topicIndex, topic.CrossRefs.size(), UpperName(target), number});
        topic.CrossRefs.push_back(ref);
        out += shown;
      }
      // The loop's own step then moves past the closing brace.
      i = close;
    }
  }

  void EndParagraph() { InParagraph = false; }

  void FinishTopic() {
    if (Topics.empty()) return;
    const tv::THelpTopic& topic = Topics.back().Topic;
    std::size_t total = 0;
    for (const tv::THelpParagraph& p : topic.Paragraphs) total += p.Text.size();
    if (total > MaxTopicBytes)
      Error(TopicLine, "topic text is " + std::to_string(total) + " bytes, over " +
                           std::to_string(MaxTopicBytes));
  }

  void ResolveRefs() {
    for (const TPendingRef& r : Refs) {
      const auto it = Names.find(r.Target);
      if (it == Names.end()) {
        Error(r.Line, "cross reference to unknown topic " + r.Target);
        continue;
      }
      Topics[r.Topic].Topic.CrossRefs[r.Index].Ref = it->second.Context;
    }
  }

  struct TName {
    std::uint16_t Context;
    int Line;
  };

  TSourceEncoding Encoding;
  std::vector<TCompiledTopic> Topics;
  std::vector<TPendingRef> Refs;
  std::map<std::string, TName> Names;
  std::map<std::uint32_t, int> ContextLines;
  std::vector<TCompileError> Errors;
  // One below the first automatic number, since HeadingItem adds 1 before use.
  std::uint32_t LastContext = FirstAutomaticContext - 1;
  int BlankLines = 0;
  int TopicLine = 0;
  bool InParagraph = false;
};

}  // namespace

TCompileResult CompileHelp(std::string_view source, TSourceEncoding encoding) {
  return TCompiler(encoding).Run(source);
}

std::string EncodeHelpFile(const std::vector<TCompiledTopic>& topics) {
  // Room for the header, filled in at the end when the index position and size are known. As it is
  // counted from the start, out.size() is a position in the file.
  std::string out(tv::helpformat::HeaderSize, '\0');
  std::map<std::uint16_t, std::int32_t> positions;
  for (const TCompiledTopic& t : topics) {
    const auto at = static_cast<std::int32_t>(out.size());
    // Several contexts of one topic share its position.
    for (std::uint16_t c : t.Contexts) positions[c] = at;
    PutWord(out, tv::helpformat::TopicType);
    PutWord(out, static_cast<std::uint16_t>(t.Topic.Paragraphs.size()));
    for (const tv::THelpParagraph& p : t.Topic.Paragraphs) {
      PutWord(out, static_cast<std::uint16_t>(p.Text.size()));
      out += char(p.Wrap ? 1 : 0);
      out += p.Text;
    }
    PutWord(out, static_cast<std::uint16_t>(t.Topic.CrossRefs.size()));
    for (const tv::THelpCrossRef& r : t.Topic.CrossRefs) {
      PutWord(out, r.Ref);
      PutWord(out, static_cast<std::uint16_t>(r.Offset));
      out += char(r.Length);
    }
  }
  const auto indexAt = static_cast<std::int32_t>(out.size());
  // The map is sorted, so its last key is the highest context: contexts 3 and 10 make 11 slots,
  // and those without a topic hold -1.
  const std::uint32_t slots = positions.empty() ? 0 : positions.rbegin()->first + 1u;
  PutWord(out, tv::helpformat::IndexType);
  PutWord(out, slots);
  for (std::uint32_t c = 0; c < slots; ++c) {
    const auto it = positions.find(static_cast<std::uint16_t>(c));
    PutInt32(out, it == positions.end() ? -1 : it->second);
  }
  std::string header(tv::helpformat::Signature);
  // The size leaves out the file's first 8 bytes: a file of 100 bytes records 92.
  PutInt32(header, static_cast<std::int32_t>(out.size() - 8));
  PutInt32(header, indexAt);
  // Replaces as many bytes as it puts in, so the positions already written stay right.
  out.replace(0, header.size(), header);
  return out;
}

}  // namespace hlpc
