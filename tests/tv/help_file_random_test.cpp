// Random and mutated help files through the reader and the layout, under
// the sanitizers: whatever the bytes, nothing reads out of bounds, and
// every topic that comes out holds together.
#include <gtest/gtest.h>

#include <random>

#include "help_bytes.h"
#include "help_file.h"
#include "help_layout.h"

namespace tv {
namespace {

using namespace helptest;

// Contexts 1 and 3 share the first topic and context 0 is a hole. The title paragraph has 8 bytes,
// so offset 26, counted from 1, falls on "link" and offset 9 on "Some".
std::string Seed() {
  return FirstGenerationFile(
      {Topic({{"\r Title\r", false}, {"Some text with a link ", true}}, {{2, 26, 4}, {3, 9, 4}}),
       Topic({{"Other\rlines", true}}, {{1, 1, 5}})},
      {-1, 0, 1, 0});
}

void CheckTopic(const THelpTopic& topic) {
  const std::string text = topic.Text();
  for (const THelpCrossRef& r : topic.CrossRefs) {
    // This has to come before the unsigned sum below: offset 0 with length 4 would wrap round to 3
    // there and pass.
    ASSERT_GE(r.Offset, 1);
    ASSERT_LE(std::size_t(r.Offset) - 1 + r.Length, text.size());
  }
  for (int width : {1, 7, 46}) {
    for (const THelpLine& l : LayOutTopic(topic, width)) ASSERT_LE(l.Start + l.Length, text.size());
  }
}

void ReadAll(const std::string& bytes, std::mt19937& random) {
  THelpFile file(bytes);
  for (std::uint16_t context : file.Contexts())
    if (auto topic = file.ReadTopic(context)) CheckTopic(*topic);
  // Random contexts also try lookups that the index does not list.
  for (int i = 0; i < 4; ++i)
    if (auto topic = file.ReadTopic(std::uint16_t(random() & 0xFFFF))) CheckTopic(*topic);
}

TEST(HelpFileRandom, MutatedFiles) {
  std::mt19937 random(20261224);
  const std::string seed = Seed();
  for (int round = 0; round < 20000; ++round) {
    std::string bytes = seed;
    const int changes = 1 + int(random() % 6);
    for (int c = 0; c < changes; ++c) {
      // Changes start at offset 12, so the header stays as it was while insertions and erasures
      // make its size and index position stale.
      const std::size_t at = 12 + random() % (bytes.size() - 12);
      switch (random() % 4) {
        case 0: bytes[at] = char(random()); break;
        case 1: bytes[at] = char(bytes[at] ^ (1 << (random() % 8))); break;
        case 2: bytes.erase(at, 1 + random() % 3); break;
        default: bytes.insert(at, 1 + random() % 3, char(random())); break;
      }
      // At 12 bytes nothing is left to change, and the next round would take a remainder by zero.
      if (bytes.size() <= 12) break;
    }
    ReadAll(bytes, random);
  }
}

TEST(HelpFileRandom, RandomBytesAfterTheSignature) {
  std::mt19937 random(4759318);
  for (int round = 0; round < 5000; ++round) {
    std::string bytes = "FBHF";
    const std::size_t size = random() % 200;
    for (std::size_t i = 0; i < size; ++i) bytes += char(random());
    // Often a plausible index position, so the index and topic code runs.
    if (bytes.size() >= 12 && random() % 2) {
      // Gives 12 up to and including the file size, so a position just past the last byte is tried
      // too. With 12 bytes the remainder is by 1 and the position is 12.
      const std::string position = Int32(12 + random() % (bytes.size() - 11));
      bytes.replace(8, 4, position);
    }
    ReadAll(bytes, random);
  }
}

}  // namespace
}  // namespace tv
