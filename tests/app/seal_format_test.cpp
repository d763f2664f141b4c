/*
 * Checks how a seal is located in a file's bytes and how its digest is computed. FindSeal must
 * return the offset of a marker that stands once with enough bytes after it, and SIZE_MAX
 * otherwise. SealDigest must pass over the digest's own bytes, so that writing the digest into the
 * file leaves its value unchanged.
 */
#include "seal_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
const Bytes Marker = {0xB7, 'S', 'E', 'A', 'L'};

Bytes Of(const std::string& text) { return Bytes(text.begin(), text.end()); }

TEST(SealFormat, FindsTheMarkerOnlyWhenItStandsOnce) {
  struct Case {
    std::string File;
    std::size_t Expected;
  };
  const std::string m(Marker.begin(), Marker.end());
  const std::string room(brevium::SealSize, 'x');
  // In the last row four marker bytes at offset 2 break off, so the search must go on to the full
  // marker at 2 + 4 = 6.
  const Case cases[] = {
      {"abc" + m + room, 3},       {m + room, 0},
      {"abc" + room, SIZE_MAX},    {"abc" + m + room + m + room, SIZE_MAX},
      {"abc" + m, SIZE_MAX},  // no room for the digest
      {"ab\xB7SEA" + m + room, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(brevium::FindSeal(Of(c.File), Marker), c.Expected) << c.File;
}

TEST(SealFormat, DigestIgnoresOnlyTheDigestBytes) {
  Bytes file = Of("0123456789abcdefghijklmnopqrstuvwxyz");
  const std::size_t at = 10;
  const std::uint64_t base = brevium::SealDigest(file, at);
  Bytes stamped = file;
  for (std::size_t i = 0; i < brevium::SealDigestSize; ++i) stamped[at + i] = 0xEE;
  EXPECT_EQ(brevium::SealDigest(stamped, at), base);
  // Probes both ends of the file and both neighbours of the digest; offset 9 is the last byte
  // before it.
  for (std::size_t i : {std::size_t(0), at - 1, at + brevium::SealDigestSize, file.size() - 1}) {
    Bytes changed = file;
    changed[i] ^= 1;
    EXPECT_NE(brevium::SealDigest(changed, at), base) << i;
  }
  Bytes longer = file;
  longer.push_back(0);
  EXPECT_NE(brevium::SealDigest(longer, at), base);
}

}  // namespace
