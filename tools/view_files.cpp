/*
 * Reads a display file whole into memory, from a path or from the newsletter's configured place,
 * and writes byte runs to a descriptor. Both readers open without blocking and leave the checks
 * and the reading to ReadAll, which reports failure by ViewFileError. WriteAll instead returns
 * false and leaves the reason in errno.
 */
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
#include "held_entry.h"
#include "output_names.h"
#include "path.h"

namespace brevium::tool {
namespace {

std::string Why(const std::string& shown, int err) { return shown + ": " + std::strerror(err); }

// A path without a slash is its own last component; one that ends in a slash gives an empty name.
std::string LastComponent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

using dos::detail::Descriptor;

std::string ReadAll(const Descriptor& file, const std::string& shown) {
  // The message relies on errno as the caller's open left it, so nothing that may change errno can
  // come between.
  if (file.Get() < 0) throw ViewFileError(Why(shown, errno));
  struct stat st {};
  if (fstat(file.Get(), &st) != 0) throw ViewFileError(Why(shown, errno));
  if (S_ISDIR(st.st_mode)) throw ViewFileError(shown + ": is a directory, not a display file");
  // A FIFO or a device could feed bytes for ever.
  if (!S_ISREG(st.st_mode)) throw ViewFileError(shown + ": not an ordinary file");
  // Checked before the buffer is allocated. Exactly 64 MB still passes, and the shift by 20 turns
  // the limit back into 64 for the message.
  if (static_cast<std::size_t>(st.st_size) > MaxDisplayFileSize)
    throw ViewFileError(shown + ": too large for a display file (over " +
                        std::to_string(MaxDisplayFileSize >> 20) + " MB)");
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(file.Get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ViewFileError(Why(shown, errno));
    if (n == 0) break;  // the file shrank while it was read
    got += static_cast<std::size_t>(n);
  }
  // Drops the zero bytes left at the end when the file shrank. Bytes added after fstat are not
  // read.
  bytes.resize(got);
  return bytes;
}

}  // namespace

DisplayFile ReadNamedFile(const std::string& path) {
  DisplayFile file{path, LastComponent(path), ""};
  // With O_NONBLOCK, opening a FIFO that has no writer returns at once, so ReadAll can refuse it
  // instead of the viewer hanging.
  file.Bytes = ReadAll(Descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)), path);
  return file;
}

DisplayFile ReadNewsletterFile() {
  const std::string dosName =
      OutputPrefixOf(Config.OutputPath.Text()) + std::string(BbsNewsletterName);
  const std::string full = dos::ExpandDosName(dosName);
  const std::string shown = dos::Cp437ToUtf8(full);
  // Opened as the program opens it: through the sysop's own links only.
  int fd = -1;
  try {
    dos::detail::ReachedName reached = dos::detail::HoldDosName(dosName, dos::FileOp::Open, full);
    fd = dos::detail::OpenEntry(reached.Entry, O_RDONLY | O_NONBLOCK, 0, reached.Rules);
  } catch (const dos::DosError& e) {
    if (dos::IsForeignLink(e)) throw ViewFileError(dos::Cp437ToUtf8(dos::FileErrorText(e)));
    throw ViewFileError(shown + ": " + dos::Cp437ToUtf8(e.what()));
  }
  const Descriptor file(fd);
  // Tested before ReadAll, which would give only the plain system text for a missing newsletter.
  if (fd < 0 && errno == ENOENT)
    throw ViewFileError(shown +
                        ": no newsletter there yet (write one with brevium, or name a file)");
  DisplayFile newsletter{shown, std::string(BbsNewsletterName), ""};
  newsletter.Bytes = ReadAll(file, shown);
  return newsletter;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // A write that takes nothing would repeat for ever, so it counts as a full device and sets
    // errno for the caller.
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace brevium::tool
