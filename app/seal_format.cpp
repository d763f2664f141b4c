/*
 * Computes the digest of a sealed executable image and finds the seal inside it. Both work on
 * bytes already in memory and share no state. FindSeal gives the offset of the marker; the caller
 * adds SealMarkerSize to it to get the digest offset that SealDigest takes.
 */
#include "seal_format.h"

#include <cstdint>
#include <cstring>

namespace brevium {

namespace {

// The check runs at every start over the whole executable, which in a
// sanitizer build is tens of megabytes: these loops are kept optimised.
// clang has no per-function optimisation level; it still leaves the
// sanitizers out of them.
#if defined(__clang__)
#define BREVIUM_FAST_LOOP __attribute__((no_sanitize("address", "undefined")))
#else
#define BREVIUM_FAST_LOOP __attribute__((optimize("O2"), no_sanitize("address", "undefined")))
#endif

// The running hash comes in and goes out, so hashing a file in consecutive pieces gives the same
// value as hashing it in one go. A size of zero returns the hash unchanged.
BREVIUM_FAST_LOOP std::uint64_t Fnv1a(std::uint64_t hash, const unsigned char* data,
                                      std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= data[i];
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

BREVIUM_FAST_LOOP const unsigned char* FindBytes(const unsigned char* from,
                                                 const unsigned char* end,
                                                 const unsigned char* marker, std::size_t size) {
  // Needs a size of at least 1 and `from` not past `end`. With 20 bytes left and a 16-byte marker,
  // memchr looks at the first 5 only, so the memcmp below never reads past the end.
  while (static_cast<std::size_t>(end - from) >= size) {
    const void* hit = std::memchr(from, marker[0], static_cast<std::size_t>(end - from) - size + 1);
    if (hit == nullptr) return nullptr;
    const auto* at = static_cast<const unsigned char*>(hit);
    if (std::memcmp(at, marker, size) == 0) return at;
    from = at + 1;
  }
  return nullptr;
}

}  // namespace

std::uint64_t SealDigest(std::span<const unsigned char> file, std::size_t digestOffset) {
  static constexpr unsigned char zeros[SealDigestSize] = {};
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // With no digest bytes inside the file there is nothing to blank, and the plain digest is
  // returned.
  if (digestOffset >= file.size()) return Fnv1a(hash, file.data(), file.size());
  // A digest field cut off by the end of the file counts only as many zeros as it has bytes there.
  const std::size_t digestEnd = std::min(file.size(), digestOffset + SealDigestSize);
  hash = Fnv1a(hash, file.data(), digestOffset);
  hash = Fnv1a(hash, zeros, digestEnd - digestOffset);
  return Fnv1a(hash, file.data() + digestEnd, file.size() - digestEnd);
}

std::size_t FindSeal(std::span<const unsigned char> file, std::span<const unsigned char> marker) {
  if (marker.empty()) return SIZE_MAX;
  const unsigned char* begin = file.data();
  const unsigned char* end = begin + file.size();
  const unsigned char* first = FindBytes(begin, end, marker.data(), marker.size());
  if (first == nullptr) return SIZE_MAX;
  // Starting one byte after the first hit also catches a second marker that overlaps it.
  if (FindBytes(first + 1, end, marker.data(), marker.size()) != nullptr) return SIZE_MAX;
  const auto offset = static_cast<std::size_t>(first - begin);
  // The whole seal must fit: in a 100-byte file a marker at 80 is refused, since 80 + 24 is 104.
  if (offset + SealSize > file.size()) return SIZE_MAX;
  return offset;
}

}  // namespace brevium
