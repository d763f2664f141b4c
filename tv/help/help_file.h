#pragma once
// The help file: topics of wrapped and unwrapped paragraphs with cross
// references, found by context number through an index. Pure: the file's
// bytes go in, topics come out. Every position, count and size is checked
// against the bytes, so a damaged or hostile file gives "no topic", never
// a read out of bounds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The layout of the file, shared with the help compiler.
namespace helpformat {
inline constexpr std::string_view Signature = "FBHF";
inline constexpr std::uint16_t TopicType = 10000;
inline constexpr std::uint16_t IndexType = 10001;
inline constexpr std::size_t HeaderSize = 12;  // signature, size - 8, index position
inline constexpr std::uint16_t UnresolvedRef = 0xFFFF;
inline constexpr std::uint8_t HardBlank = 0xFF;  // a blank that never breaks a line
}  // namespace helpformat

struct THelpParagraph {
  std::string Text;  // CP437; CR separates lines
  bool Wrap = false;
  friend bool operator==(const THelpParagraph&, const THelpParagraph&) = default;
};

struct THelpCrossRef {
  std::uint16_t Ref = 0;  // the target context
  int Offset = 1;         // 1-based, over the paragraphs laid end to end
  std::uint8_t Length = 0;
  friend bool operator==(const THelpCrossRef&, const THelpCrossRef&) = default;
};

struct THelpTopic {
  std::vector<THelpParagraph> Paragraphs;
  std::vector<THelpCrossRef> CrossRefs;
  // The paragraphs laid end to end (what cross-reference offsets count in).
  std::string Text() const;
  friend bool operator==(const THelpTopic&, const THelpTopic&) = default;
};

class THelpFile {
 public:
  enum class TIndexKind { None, FirstGeneration, LaterGeneration };

  // The whole file. Without the signature, or with an index that does not
  // fit the file, the index is empty.
  explicit THelpFile(std::string bytes);

  TIndexKind IndexKind() const { return Kind; }
  // The context numbers that have a slot with a position, in index order.
  std::vector<std::uint16_t> Contexts() const;
  // The topic of exactly this context; nothing for a context without one
  // or a topic that does not read whole.
  std::optional<THelpTopic> ReadTopic(std::uint16_t context) const;
  // As ReadTopic, with NoTopic in place of nothing.
  THelpTopic GetTopic(std::uint16_t context) const;

  // What GetTopic gives for a context without a readable topic.
  THelpTopic NoTopic;

 private:
  struct TSlot {
    std::uint16_t Context;
    std::int32_t Position;
  };
  void ReadIndex();
  std::optional<THelpTopic> ReadTopicAt(std::int32_t position) const;

  std::string Bytes;
  TIndexKind Kind = TIndexKind::None;
  std::vector<TSlot> Slots;
};

}  // namespace tv
