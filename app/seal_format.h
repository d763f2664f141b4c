#pragma once
// Layout of the seal that the build stamps into the brevium executable:
// 16 marker bytes followed by the 8-byte digest of the file as it is with
// the digest bytes zeroed.
#include <cstddef>
#include <cstdint>
#include <span>

namespace brevium {

inline constexpr std::size_t SealMarkerSize = 16;
inline constexpr std::size_t SealDigestSize = 8;
inline constexpr std::size_t SealSize = SealMarkerSize + SealDigestSize;

// FNV-1a over the file, with the digest bytes at `digestOffset` counted as
// zeros.
std::uint64_t SealDigest(std::span<const unsigned char> file, std::size_t digestOffset);

// Where the marker stands in the file, or SIZE_MAX when it is not there
// exactly once.
std::size_t FindSeal(std::span<const unsigned char> file, std::span<const unsigned char> marker);

}  // namespace brevium
