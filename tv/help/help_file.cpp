/*
 * Parses a help file held in memory. The constructor builds Slots from the index once; ReadTopic
 * then finds a slot and decodes its topic anew from Bytes at each call. Both read through
 * TByteCursor, whose failure sticks, so several fields can be read before Good is asked. Results
 * are taken whole or not at all: an index that fails leaves Slots empty and Kind at None, and a
 * topic that fails gives nothing.
 */
#include "help_file.h"

#include <utility>

namespace tv {

namespace {

// Reads little-endian fields from a span of bytes; a read past the end
// fails the cursor and every read after it.
class TByteCursor {
 public:
  // Starting exactly at the end is allowed; the first read of a byte then fails.
  TByteCursor(std::string_view bytes, std::size_t at)
      : Bytes(bytes), At(at), Ok(at <= bytes.size()) {}

  bool Good() const { return Ok; }
  std::size_t Position() const { return At; }

  std::uint8_t Byte() {
    const std::string_view b = Take(1);
    // Take gives an empty view on failure, so Ok has to be tested before b[0] is touched.
    return Ok ? static_cast<std::uint8_t>(b[0]) : 0;
  }
  std::uint16_t Word() {
    const std::string_view b = Take(2);
    if (!Ok) return 0;
    // The casts to uint8_t keep a byte above 0x7F from being sign-extended. The bytes 10 27 (hex)
    // give 0x2710, which is TopicType.
    return static_cast<std::uint16_t>(std::uint8_t(b[0]) | (std::uint8_t(b[1]) << 8));
  }
  std::int16_t Int16() { return static_cast<std::int16_t>(Word()); }
  std::int32_t Int32() {
    const std::string_view b = Take(4);
    if (!Ok) return 0;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | std::uint8_t(b[std::size_t(i)]);
    return static_cast<std::int32_t>(v);
  }
  std::string_view Take(std::size_t n) {
    // While Ok holds, At is no greater than the size, so the subtraction cannot wrap, as At + n
    // could for a huge n. Ok must be tested first for that reason.
    if (!Ok || n > Bytes.size() - At) {
      Ok = false;
      return {};
    }
    const std::string_view b = Bytes.substr(At, n);
    At += n;
    return b;
  }

 private:
  std::string_view Bytes;
  std::size_t At;
  bool Ok;
};

// A non-negative count, or -1 when the field says less than nothing.
int CountOf(std::int16_t field) { return field < 0 ? -1 : field; }

}  // namespace

std::string THelpTopic::Text() const {
  std::string all;
  for (const THelpParagraph& p : Paragraphs) all += p.Text;
  return all;
}

THelpFile::THelpFile(std::string bytes) : Bytes(std::move(bytes)) { ReadIndex(); }

void THelpFile::ReadIndex() {
  if (Bytes.size() < helpformat::HeaderSize || Bytes.compare(0, 4, helpformat::Signature) != 0)
    return;
  TByteCursor header(Bytes, 8);
  const std::int32_t position = header.Int32();
  // The signed comparison comes first and turns away negative positions before the cast to size_t
  // would make them huge.
  if (position < std::int32_t(helpformat::HeaderSize) || std::size_t(position) >= Bytes.size())
    return;
  TByteCursor in(Bytes, std::size_t(position));
  if (in.Word() != helpformat::IndexType) return;
  // The number of entries; then, in the later generation, the number
  // allocated (in the first, these bytes begin the first position).
  const std::uint16_t used = in.Word();
  const std::uint16_t allocated = in.Word();
  if (!in.Good()) return;
  // What follows the type word, as the two generations count it.
  const std::size_t rest = Bytes.size() - std::size_t(position) - 2;
  std::vector<TSlot> slots;
  // The layout is told by the exact length up to the end of the file, so nothing may follow the
  // index. With 22 bytes left, 3 allocated entries fit here (4 + 18), while 5 used ones fit the
  // first generation (2 + 20).
  if (rest == 4 + 6 * std::size_t(allocated) && used <= allocated) {
    // Used, allocated, the allocated contexts, then their positions.
    TByteCursor contexts(Bytes, std::size_t(position) + 6);
    // The positions start after all allocated contexts, not just the used ones: with 3 allocated
    // and 2 used they begin 12 bytes into the index.
    TByteCursor positions(Bytes, std::size_t(position) + 6 + 2 * std::size_t(allocated));
    for (std::uint16_t i = 0; i < used; ++i) {
      const std::uint16_t context = contexts.Word();
      slots.push_back({context, positions.Int32()});
    }
    if (!contexts.Good() || !positions.Good()) return;
    Kind = TIndexKind::LaterGeneration;
  } else if (rest == 2 + 4 * std::size_t(used)) {
    TByteCursor positions(Bytes, std::size_t(position) + 4);
    // This layout stores no context numbers: the place in the list is the context, starting at 0.
    for (std::uint32_t i = 0; i < used; ++i) slots.push_back({std::uint16_t(i), positions.Int32()});
    if (!positions.Good()) return;
    Kind = TIndexKind::FirstGeneration;
  } else {
    return;
  }
  Slots = std::move(slots);
}

std::vector<std::uint16_t> THelpFile::Contexts() const {
  std::vector<std::uint16_t> contexts;
  for (const TSlot& s : Slots)
    if (s.Position > 0) contexts.push_back(s.Context);
  return contexts;
}

std::optional<THelpTopic> THelpFile::ReadTopic(std::uint16_t context) const {
  // The first slot with the context decides, even when it has no position; a duplicate further on
  // is not looked at.
  for (const TSlot& s : Slots)
    if (s.Context == context) return s.Position > 0 ? ReadTopicAt(s.Position) : std::nullopt;
  return std::nullopt;
}

THelpTopic THelpFile::GetTopic(std::uint16_t context) const {
  std::optional<THelpTopic> topic = ReadTopic(context);
  return topic ? std::move(*topic) : NoTopic;
}

std::optional<THelpTopic> THelpFile::ReadTopicAt(std::int32_t position) const {
  // This also turns away negative positions before the cast. One past the end is caught by the
  // cursor, whose first Word then gives 0.
  if (position < std::int32_t(helpformat::HeaderSize)) return std::nullopt;
  TByteCursor in(Bytes, std::size_t(position));
  if (in.Word() != helpformat::TopicType) return std::nullopt;
  THelpTopic topic;
  const int paragraphs = CountOf(in.Int16());
  if (paragraphs < 0) return std::nullopt;
  std::size_t textLength = 0;
  // Testing Good ends the loop at the first failed read instead of running through a large false
  // count. The empty paragraph that such a read may add is dropped with the topic at the end.
  for (int i = 0; i < paragraphs && in.Good(); ++i) {
    const int size = CountOf(in.Int16());
    const std::uint8_t wrap = in.Byte();
    if (size < 0) return std::nullopt;
    const std::string_view text = in.Take(std::size_t(size));
    topic.Paragraphs.push_back({std::string(text), wrap != 0});
    textLength += text.size();
  }
  const int refs = CountOf(in.Int16());
  if (refs < 0) return std::nullopt;
  for (int i = 0; i < refs && in.Good(); ++i) {
    THelpCrossRef ref;
    ref.Ref = in.Word();
    ref.Offset = in.Int16();
    ref.Length = in.Byte();
    // Offsets count from 1, so in a text of 10 bytes an Offset of 8 with Length 3 just fits (7 +
    // 3) and Length 4 does not. Testing for less than 1 first keeps the unsigned subtraction from
    // wrapping.
    if (ref.Offset < 1 || std::size_t(ref.Offset) - 1 + ref.Length > textLength)
      return std::nullopt;
    topic.CrossRefs.push_back(ref);
  }
  if (!in.Good()) return std::nullopt;
  return topic;
}

}  // namespace tv
