// Stamps the digest of a freshly linked brevium executable into its seal.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "seal_format.h"

namespace {
// Must equal the marker of the seal in the executable.
constexpr unsigned char Marker[brevium::SealMarkerSize] = {
    0xB7, 'B', 'R', 'E', 'V', 'I', 'U', 'M', '-', 'S', 'E', 'A', 'L', 0x5A, 0xC3, 0x01};
}  // namespace

// The file is read whole, but only the digest's bytes are written back, at their place behind the
// marker. Exit status 2 means a wrong command line, 1 a file that failed.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: brevium-seal EXECUTABLE\n");
    return 2;
  }
  std::vector<unsigned char> file;
  {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
      std::perror(argv[1]);
      return 1;
    }
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::size_t offset = brevium::FindSeal(file, Marker);
  if (offset == SIZE_MAX) {
    std::fprintf(stderr, "brevium-seal: %s has no single seal\n", argv[1]);
    return 1;
  }
  std::uint64_t digest = brevium::SealDigest(file, offset + brevium::SealMarkerSize);
  // Lowest byte first, whatever the machine's own byte order: a digest whose low 16 bits are
  // 0x1234 starts with the bytes 34 12.
  for (std::size_t i = 0; i < brevium::SealDigestSize; ++i)
    file[offset + brevium::SealMarkerSize + i] = static_cast<unsigned char>(digest >> (8 * i));
  // Opening for input as well as output keeps the file's contents; output alone would cut it to
  // nothing.
  std::ofstream out(argv[1], std::ios::binary | std::ios::in | std::ios::out);
  if (!out) {
    std::perror(argv[1]);
    return 1;
  }
  out.seekp(static_cast<std::streamoff>(offset + brevium::SealMarkerSize));
  out.write(reinterpret_cast<const char*>(file.data() + offset + brevium::SealMarkerSize),
            brevium::SealDigestSize);
  return out ? 0 : 1;
}
