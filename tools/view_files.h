#pragma once
// The viewer's files: the display file read whole, with a clear reason
// when it cannot be, and outputs that replace their target whole or not at
// all.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brevium::tool {

// A display file larger than this is refused rather than read.
inline constexpr std::size_t MaxDisplayFileSize = 64u << 20;

// Why a file could not be read or written, in UTF-8; names in it are
// printed through dos::ShownText.
class ViewFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DisplayFile {
  std::string Shown;  // the name as messages give it (UTF-8)
  std::string Name;   // its last component, for the kind and the SAUCE title
  std::string Bytes;
};

// The file named on the command line (a POSIX path). Throws ViewFileError.
DisplayFile ReadNamedFile(const std::string& path);

// NEWSLTR.BBS in the output directory that BREVIUM.CFG names, found as the
// generation finds it. Throws ViewFileError.
DisplayFile ReadNewsletterFile();

// Writes all of `bytes` to an open descriptor, going on after signals.
// False with errno set when the descriptor takes no more.
bool WriteAll(int fd, std::string_view bytes);

// Writes `bytes` beside `path` and puts them in its place once complete.
// Throws ViewFileError naming `path`.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace brevium::tool
