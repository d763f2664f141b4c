#include "ansi_picture.h"

#include <ansilove.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace view {
namespace {

// The library reads from a named file: an anonymous memory file keeps the
// bytes off the disk and leaves nothing behind.
class MemoryFile {
 public:
  MemoryFile() : Handle(memfd_create("brevium-view-ansi", MFD_CLOEXEC)) {}
  ~MemoryFile() {
    if (Handle >= 0) close(Handle);
  }
  MemoryFile(const MemoryFile&) = delete;
  MemoryFile& operator=(const MemoryFile&) = delete;

  bool Write(std::string_view bytes) {
    if (Handle < 0) return false;
    while (!bytes.empty()) {
      const ssize_t n = write(Handle, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(Handle); }

 private:
  int Handle;
};

// ansilove_clean runs on every path once ansilove_init has.
class AnsiloveContext {
 public:
  AnsiloveContext() { Ready = ansilove_init(&Context, &Options) == 0; }
  ~AnsiloveContext() {
    if (Ready) ansilove_clean(&Context);
  }
  AnsiloveContext(const AnsiloveContext&) = delete;
  AnsiloveContext& operator=(const AnsiloveContext&) = delete;

  std::string Error() { return ansilove_error(&Context); }

  ansilove_ctx Context{};
  ansilove_options Options{};
  bool Ready = false;
};

}  // namespace

PictureResult RenderAnsiPicture(std::string_view ansiFile) {
  MemoryFile memory;
  if (!memory.Write(ansiFile))
    return {"", std::string("cannot hold the picture's text: ") + std::strerror(errno)};
  AnsiloveContext ansilove;
  if (!ansilove.Ready) return {"", "libansilove cannot start"};
  ansilove_options& options = ansilove.Options;
  options.columns = 80;
  options.font = ANSILOVE_FONT_CP437;
  options.bits = 8;
  options.icecolors = true;
  if (ansilove_loadfile(&ansilove.Context, memory.Path().c_str()) != 0 ||
      ansilove_ansi(&ansilove.Context, &options) != 0)
    return {"", "libansilove: " + ansilove.Error()};
  const ansilove_png& png = ansilove.Context.png;
  if (png.buffer == nullptr || png.length <= 0) return {"", "libansilove made no picture"};
  return {
      std::string(reinterpret_cast<const char*>(png.buffer), static_cast<std::size_t>(png.length)),
      ""};
}

}  // namespace view
