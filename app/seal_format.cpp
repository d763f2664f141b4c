#include "seal_format.h"

#include <algorithm>
#include <cstdint>

namespace brevium {

std::uint64_t SealDigest(std::span<const unsigned char> file, std::size_t digestOffset) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const bool inDigest = i >= digestOffset && i < digestOffset + SealDigestSize;
    hash ^= inDigest ? 0u : file[i];
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::size_t FindSeal(std::span<const unsigned char> file, std::span<const unsigned char> marker) {
  auto first = std::search(file.begin(), file.end(), marker.begin(), marker.end());
  if (first == file.end()) return SIZE_MAX;
  auto again = std::search(first + 1, file.end(), marker.begin(), marker.end());
  if (again != file.end()) return SIZE_MAX;
  const auto offset = static_cast<std::size_t>(first - file.begin());
  if (offset + SealSize > file.size()) return SIZE_MAX;
  return offset;
}

}  // namespace brevium
