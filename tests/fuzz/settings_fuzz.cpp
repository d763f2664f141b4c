// Any settings file through a whole generation: BREVIUM.CFG is the input
// (its first 182 bytes; what follows is the newsletter text and the old
// newsletters an appending run puts behind it), the run
// writes into a scratch directory that is also drive C:, so no output
// path can lead outside it. No crash, no overrun, and failures only as
// dos::DosError.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "clock.h"
#include "config.h"
#include "dos_error.h"
#include "generator.h"
#include "path.h"

namespace {

class TextLines : public brevium::TextSource {
 public:
  explicit TextLines(std::string text) : Text(std::move(text)) {}
  bool ReadLine(std::string& line, std::size_t keep) override {
    if (Pos >= Text.size()) return false;
    std::size_t end = Text.find('\n', Pos);
    if (end == std::string::npos) end = Text.size();
    std::size_t stop = end;
    if (stop > Pos && Text[stop - 1] == '\r') --stop;
    line.assign(Text, Pos, std::min(stop - Pos, keep));
    Pos = end + 1;
    return true;
  }
  void Close() override {}

 private:
  std::string Text;
  std::size_t Pos = 0;
};

// The scratch directory, on a memory file system where there is one: each
// run forces its files to the disk.
const std::string& Scratch() {
  static const std::string dir = [] {
    const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/brevium-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    char real[PATH_MAX];
    if (realpath(pattern.c_str(), real) == nullptr) std::abort();
    const std::string prefix(brevium::DriveVariablePrefix);
    dos::SetDriveVariablePrefix(prefix);
    for (char letter = 'A'; letter <= 'Z'; ++letter) unsetenv((prefix + letter).c_str());
    setenv((prefix + 'C').c_str(), real, 1);
    // Should the mapping not take, output paths would reach the real "/".
    if (dos::DriveRoot('C') != std::string(real)) {
      std::fprintf(stderr, "drive C: is not the scratch directory %s\n", real);
      std::abort();
    }
    return std::string(real);
  }();
  return dir;
}

// The run's current directory is the scratch directory; libFuzzer's own
// (relative) corpus paths need the old one back afterwards.
class InScratch {
 public:
  explicit InScratch(const std::string& dir) {
    if (getcwd(Old, sizeof Old) == nullptr || chdir(dir.c_str()) != 0) std::abort();
  }
  ~InScratch() {
    if (chdir(Old) != 0) std::abort();
  }

 private:
  char Old[PATH_MAX];
};

// Leaves the scratch directory empty for the next input.
void Empty(const std::string& dir) {
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) std::abort();
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = dir + "/" + name;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      Empty(path);
      rmdir(path.c_str());
    } else {
      unlink(path.c_str());
    }
  }
  closedir(d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const dos::FixedClock clock({2024, 3, 7, 9, 5, 4, 0});
  static const dos::ScopedClock fixed(clock);
  const std::string& dir = Scratch();
  InScratch here(dir);
  const std::size_t head = std::min(size, sizeof(brevium::TNewsConfig));
  if (std::FILE* f = std::fopen("BREVIUM.CFG", "wb")) {
    std::fwrite(data, 1, head, f);
    std::fclose(f);
  }
  std::string text(reinterpret_cast<const char*>(data) + head, size - head);
  // Old newsletters to append to: the same bytes, so long lines, lone CRs
  // and missing line ends reach the copy of the previous issues too.
  for (const char* name : {"NEWSLTR.BBS", "NEWSLTR.RIP"}) {
    if (std::FILE* f = std::fopen(name, "wb")) {
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
  }
  try {
    brevium::LoadConfig();
    brevium::GenerateOptions options;
    options.DeleteWorkingFile = false;
    options.OpenText = [&text]() -> std::unique_ptr<brevium::TextSource> {
      return std::make_unique<TextLines>(text);
    };
    brevium::GenerateNewsletter(options);
  } catch (const dos::DosError&) {
    // A path that leads nowhere is a reported failure, as it should be.
  }
  Empty(dir);
  return 0;
}
