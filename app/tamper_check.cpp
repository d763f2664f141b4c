#include "tamper_check.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "seal_format.h"

namespace brevium {

// The seal itself: the marker, then the digest that the seal tool writes
// into the file after linking. It is read from memory (so the marker
// occurs only here in the file) and compared with the file on disk.
extern "C" {
__attribute__((used)) volatile const unsigned char BreviumSeal[SealSize] = {
    0xB7, 'B', 'R', 'E', 'V', 'I', 'U', 'M', '-', 'S', 'E', 'A', 'L', 0x5A, 0xC3, 0x01,
    0, 0, 0, 0, 0, 0, 0, 0};
}

bool ExecutableIsIntact() {
  unsigned char marker[SealMarkerSize];
  for (std::size_t i = 0; i < SealMarkerSize; ++i) marker[i] = BreviumSeal[i];
  std::uint64_t stamped = 0;
  for (std::size_t i = 0; i < SealDigestSize; ++i)
    stamped |= std::uint64_t(BreviumSeal[SealMarkerSize + i]) << (8 * i);
  if (stamped == 0) return false;  // never sealed

  std::ifstream in("/proc/self/exe", std::ios::binary);
  if (!in) return false;
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::size_t offset = FindSeal(file, marker);
  if (offset == SIZE_MAX) return false;
  return SealDigest(file, offset + SealMarkerSize) == stamped;
}

}  // namespace brevium
