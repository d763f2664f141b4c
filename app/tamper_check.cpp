#include "tamper_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "seal_format.h"

namespace brevium {

// The seal itself: the marker, then the digest that the seal tool writes
// into the file after linking. It is read from memory (so the marker
// occurs only here in the file) and compared with the file on disk.
extern "C" {
__attribute__((used)) volatile const unsigned char BreviumSeal[SealSize] = {
    0xB7, 'B',  'R',  'E',  'V', 'I', 'U', 'M', '-', 'S', 'E', 'A',
    'L',  0x5A, 0xC3, 0x01, 0,   0,   0,   0,   0,   0,   0,   0};
}

namespace {

bool ReadWholeFile(const char* path, std::vector<unsigned char>& bytes) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (ok) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (ok && got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ok = false;
      else
        got += static_cast<std::size_t>(n);
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

bool ExecutableIsIntact() {
  unsigned char marker[SealMarkerSize];
  for (std::size_t i = 0; i < SealMarkerSize; ++i) marker[i] = BreviumSeal[i];
  std::uint64_t stamped = 0;
  for (std::size_t i = 0; i < SealDigestSize; ++i)
    stamped |= std::uint64_t(BreviumSeal[SealMarkerSize + i]) << (8 * i);
  if (stamped == 0) return false;  // never sealed

  std::vector<unsigned char> file;
  if (!ReadWholeFile("/proc/self/exe", file)) return false;
  const std::size_t offset = FindSeal(file, marker);
  if (offset == SIZE_MAX) return false;
  return SealDigest(file, offset + SealMarkerSize) == stamped;
}

}  // namespace brevium
