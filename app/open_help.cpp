/*
 * Loads a whole help file into memory and shows it in a modal window for the current help context.
 * The current directory's copy is tried first, then the installed ones in list order. For the
 * readers an empty optional means "try the next copy", while an empty string is a file that was
 * found and ends the search.
 */
#include "open_help.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <memory>

#include "file.h"
#include "help_window.h"
#include "message_box.h"
#include "path.h"
#include "program.h"

namespace brevium {

// TNewsApp::GetEvent tests this before calling OpenHelp, so F1 pressed inside the help window
// opens no second one.
bool HelpBusy = false;

namespace {

constexpr char HelpTitle[] = "Brevium! Online Help";
constexpr char HelpFileError[] = "Brevium! was not able to open its help file: \"BREVIUM.HLP\"";
// One unwrapped paragraph: an empty line, then the text with its blank.
constexpr char NoTopicText[] = "\r There is no help available for this item!";
constexpr int HelpWidth = 50;
constexpr int HelpHeight = 18;

// Far beyond any help file; a larger file is not read, and counts as a
// file that is not a help file.
constexpr std::size_t MaxHelpFileBytes = 16u << 20;

// Emptied bytes still count as a found file, so an oversized copy in the current directory keeps
// the installed ones from being tried.
std::string Capped(std::string bytes) {
  if (bytes.size() > MaxHelpFileBytes) bytes.clear();
  return bytes;
}

std::optional<std::string> ReadCurrentDirectoryCopy() {
  try {
    // Only an ordinary file, judged once open: a pipe or a device of that
    // name is refused without waiting on it.
    dos::DosFile file = dos::DosFile::OpenRead(HelpFileName);
    std::string bytes;
    char buffer[8192];
    // The test allows equality, so a file of exactly 16 MiB is read to its end and kept; one byte
    // more takes the size past the limit, ends the loop and lets Capped empty it.
    while (bytes.size() <= MaxHelpFileBytes) {
      const std::size_t n = file.Read(buffer, sizeof buffer);
      if (n == 0) break;
      bytes.append(buffer, n);
    }
    file.Close();
    return Capped(std::move(bytes));
  } catch (const dos::DosError&) {
    return std::nullopt;
  }
}

std::optional<std::string> ReadInstalledCopy(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe of that name would wait for a writer. The type is then
  // checked on the open descriptor, so the file judged is the file read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> bytes;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    // Set before the first read, so an empty ordinary file yields an empty string and not "no
    // copy".
    bytes.emplace();
    char buffer[8192];
    while (bytes->size() <= MaxHelpFileBytes) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        // Drops the part already read, so the next copy is tried instead of showing a truncated
        // file.
        bytes.reset();
        break;
      }
      if (n == 0) break;
      bytes->append(buffer, std::size_t(n));
    }
  }
  ::close(fd);
  if (bytes) bytes = Capped(std::move(*bytes));
  return bytes;
}

std::string ExecutableDirectory() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string exe(path, std::size_t(n));
  const auto slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

// Cleared however the help request ends.
struct THelpBusyScope {
  THelpBusyScope() { HelpBusy = true; }
  ~THelpBusyScope() { HelpBusy = false; }
  THelpBusyScope(const THelpBusyScope&) = delete;
  THelpBusyScope& operator=(const THelpBusyScope&) = delete;
};

}  // namespace

std::vector<std::string> InstalledHelpFiles() {
  std::vector<std::string> files;
  const std::string dir = ExecutableDirectory();
  if (!dir.empty()) {
    files.push_back(dir + "/" + HelpFileName);
    // For a program in /usr/bin this gives /usr/bin/../share/brevium/, which is
    // /usr/share/brevium/.
    files.push_back(dir + "/../share/brevium/" + HelpFileName);
  }
#ifdef BREVIUM_DATA_DIR
  files.push_back(std::string(BREVIUM_DATA_DIR) + "/" + HelpFileName);
#endif
  return files;
}

std::optional<std::string> ReadHelpFile(const std::vector<std::string>& installed) {
  if (std::optional<std::string> bytes = ReadCurrentDirectoryCopy()) return bytes;
  for (const std::string& path : installed)
    if (std::optional<std::string> bytes = ReadInstalledCopy(path)) return bytes;
  return std::nullopt;
}

void OpenHelp(tv::TProgram& program, tv::TEvent& event, const std::vector<std::string>& installed) {
  // Declared first, so it covers the error box too and is released last, after the window is gone.
  THelpBusyScope busy;
  std::optional<std::string> bytes = ReadHelpFile(installed);
  if (!bytes) {
    tv::MessageBox(program, HelpFileError, tv::mfError | tv::mfOKButton);
    return;
  }
  auto file = std::make_unique<tv::THelpFile>(std::move(*bytes));
  file->NoTopic.Paragraphs = {{NoTopicText, false}};
  auto window = std::make_unique<tv::THelpWindow>(tv::TRect(0, 0, HelpWidth, HelpHeight), HelpTitle,
                                                  std::move(file), program.GetHelpCtx());
  if (std::unique_ptr<tv::THelpWindow> valid = program.ValidView(std::move(window)))
    program.ExecView(valid.get());
  program.ClearEvent(event);
}

}  // namespace brevium
