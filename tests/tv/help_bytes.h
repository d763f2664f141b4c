#pragma once
// Help files built byte by byte from the format's description, for the
// reader's tests: little-endian fields, topics laid out from offset 12,
// then the index.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace helptest {

inline std::string Word(std::uint32_t v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
inline std::string Int32(std::int64_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
}

struct Para {
  std::string Text;
  bool Wrap;
};
struct Ref {
  std::uint32_t Target;
  std::int32_t Offset;
  std::uint32_t Length;
};

// A topic object: 10 27, the paragraphs, the references. `count` and
// `size` fields can be overridden to damage it.
inline std::string Topic(const std::vector<Para>& paras, const std::vector<Ref>& refs) {
  std::string t = "\x10\x27" + Word(std::uint32_t(paras.size()));
  for (const Para& p : paras)
    t += Word(std::uint32_t(p.Text.size())) + char(p.Wrap ? 1 : 0) + p.Text;
  t += Word(std::uint32_t(refs.size()));
  for (const Ref& r : refs) t += Word(r.Target) + Word(std::uint32_t(r.Offset)) + char(r.Length);
  return t;
}

// A whole file of the first index generation: the topics from offset 12,
// slot i pointing at topic slots[i] (-1: a hole).
inline std::string FirstGenerationFile(const std::vector<std::string>& topics,
                                       const std::vector<int>& slots) {
  std::string body;
  std::vector<std::int64_t> at;
  for (const std::string& t : topics) {
    at.push_back(12 + std::int64_t(body.size()));
    body += t;
  }
  const std::int64_t index = 12 + std::int64_t(body.size());
  body += "\x11\x27" + Word(std::uint32_t(slots.size()));
  for (int s : slots) body += Int32(s < 0 ? -1 : at[std::size_t(s)]);
  return "FBHF" + Int32(std::int64_t(body.size()) + 4) + Int32(index) + body;
}

}  // namespace helptest
