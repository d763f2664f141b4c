#include "view_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "config.h"
#include "cp437.h"
#include "dos_error.h"
#include "output_names.h"
#include "path.h"

namespace brevium::tool {
namespace {

std::string Why(const std::string& shown, int err) { return shown + ": " + std::strerror(err); }

std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : Fd(fd) {}
  ~Descriptor() {
    if (Fd >= 0) close(Fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Release() {
    const int fd = Fd;
    Fd = -1;
    return fd;
  }
  int Fd;
};

std::string ReadAll(const std::string& path, const std::string& shown) {
  Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Fd < 0) throw ViewFileError(Why(shown, errno));
  struct stat st {};
  if (fstat(file.Fd, &st) != 0) throw ViewFileError(Why(shown, errno));
  if (S_ISDIR(st.st_mode)) throw ViewFileError(shown + ": is a directory, not a display file");
  // A FIFO or a device could feed bytes for ever.
  if (!S_ISREG(st.st_mode)) throw ViewFileError(shown + ": not an ordinary file");
  if (static_cast<std::size_t>(st.st_size) > MaxDisplayFileSize)
    throw ViewFileError(shown + ": too large for a display file (over " +
                        std::to_string(MaxDisplayFileSize >> 20) + " MB)");
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(file.Fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ViewFileError(Why(shown, errno));
    if (n == 0) break;  // the file shrank while it was read
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

DisplayFile ReadNamedFile(const std::string& path) {
  DisplayFile file{path, LastComponent(path), ""};
  file.Bytes = ReadAll(path, path);
  return file;
}

DisplayFile ReadNewsletterFile() {
  const std::string dosName =
      OutputPrefixOf(Config.OutputPath.Text()) + std::string(BbsNewsletterName);
  const std::string shown = dos::Cp437ToUtf8(dos::ExpandDosName(dosName));
  std::string path;
  try {
    path = dos::ResolvePath(dosName, dos::FileOp::Open);
  } catch (const dos::DosError& e) {
    throw ViewFileError(shown + ": " + dos::Cp437ToUtf8(e.what()));
  }
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 && errno == ENOENT)
    throw ViewFileError(shown +
                        ": no newsletter there yet (write one with brevium, or name a file)");
  DisplayFile file{shown, std::string(BbsNewsletterName), ""};
  file.Bytes = ReadAll(path, shown);
  return file;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".XXXXXX";
  Descriptor file(mkstemp(temp.data()));
  if (file.Fd < 0) throw ViewFileError("cannot write " + Why(path, errno));
  const mode_t mask = umask(0);
  umask(mask);
  auto fail = [&](int err) {
    unlink(temp.c_str());
    throw ViewFileError("cannot write " + Why(path, err));
  };
  if (fchmod(file.Fd, 0666 & ~mask) != 0) fail(errno);
  if (!WriteAll(file.Fd, bytes)) fail(errno);
  if (fsync(file.Fd) != 0) fail(errno);
  if (close(file.Release()) != 0) fail(errno);
  if (rename(temp.c_str(), path.c_str()) != 0) fail(errno);
}

}  // namespace brevium::tool
