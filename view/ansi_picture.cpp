#include "ansi_picture.h"

#include <ansilove.h>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace view {
namespace {

// libansilove and the graphics libraries under it take longer to load than
// a whole newsletter takes to show, so they are loaded only for a picture.
constexpr const char* LibraryName = "libansilove.so.1";

struct Ansilove {
  decltype(&ansilove_init) Init;
  decltype(&ansilove_error) Error;
  decltype(&ansilove_loadfile) LoadFile;
  decltype(&ansilove_ansi) Ansi;
  decltype(&ansilove_clean) Clean;
};

// The library's calls, or nothing with `why` set. Loaded once per process
// and kept: its code stays in use until the process ends.
const Ansilove* LoadAnsilove(std::string& why) {
  static Ansilove calls{};
  static std::string failure;
  static const bool loaded = [] {
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      failure = std::string("cannot load ") + LibraryName +
                " (Debian package libansilove1): " + dlerror();
      return false;
    }
    calls.Init = reinterpret_cast<decltype(&ansilove_init)>(dlsym(library, "ansilove_init"));
    calls.Error = reinterpret_cast<decltype(&ansilove_error)>(dlsym(library, "ansilove_error"));
    calls.LoadFile =
        reinterpret_cast<decltype(&ansilove_loadfile)>(dlsym(library, "ansilove_loadfile"));
    calls.Ansi = reinterpret_cast<decltype(&ansilove_ansi)>(dlsym(library, "ansilove_ansi"));
    calls.Clean = reinterpret_cast<decltype(&ansilove_clean)>(dlsym(library, "ansilove_clean"));
    if (!calls.Init || !calls.Error || !calls.LoadFile || !calls.Ansi || !calls.Clean) {
      failure = std::string(LibraryName) + " lacks the calls of version 1.3";
      return false;
    }
    return true;
  }();
  why = failure;
  return loaded ? &calls : nullptr;
}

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

// The context is cleaned on every path once it was set up.
class AnsiloveContext {
 public:
  explicit AnsiloveContext(const Ansilove& calls) : Calls(calls) {
    Ready = Calls.Init(&Context, &Options) == 0;
  }
  ~AnsiloveContext() {
    if (Ready) Calls.Clean(&Context);
  }
  AnsiloveContext(const AnsiloveContext&) = delete;
  AnsiloveContext& operator=(const AnsiloveContext&) = delete;

  std::string Error() { return Calls.Error(&Context); }

  const Ansilove& Calls;
  ansilove_ctx Context{};
  ansilove_options Options{};
  bool Ready = false;
};

PictureResult Failed(std::string why) { return {"", std::move(why)}; }

}  // namespace

PictureResult RenderAnsiPicture(std::string_view ansiFile, std::size_t rows) {
  if (rows > MaxPictureRows)
    return Failed("too long for a picture: " + std::to_string(rows) + " lines, at most " +
                  std::to_string(MaxPictureRows));
  std::string why;
  const Ansilove* calls = LoadAnsilove(why);
  if (calls == nullptr) return Failed(why);
  MemoryFile memory;
  if (!memory.Write(ansiFile))
    return Failed(std::string("cannot hold the picture's text: ") + std::strerror(errno));
  AnsiloveContext ansilove(*calls);
  if (!ansilove.Ready) return Failed("libansilove cannot start");
  ansilove_options& options = ansilove.Options;
  options.columns = 80;
  options.font = ANSILOVE_FONT_CP437;
  options.bits = 8;
  options.icecolors = true;
  if (calls->LoadFile(&ansilove.Context, memory.Path().c_str()) != 0 ||
      calls->Ansi(&ansilove.Context, &options) != 0)
    return Failed("libansilove: " + ansilove.Error());
  const ansilove_png& png = ansilove.Context.png;
  if (png.buffer == nullptr || png.length <= 0) return Failed("libansilove made no picture");
  return {
      std::string(reinterpret_cast<const char*>(png.buffer), static_cast<std::size_t>(png.length)),
      ""};
}

}  // namespace view
