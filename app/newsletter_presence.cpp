#include "newsletter_presence.h"

#include <unistd.h>

#include <climits>

#include "dos_error.h"
#include "output_names.h"
#include "path.h"
#include "search.h"

namespace brevium {

namespace {

std::string CurrentDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

bool TNewsletterPresence::AnyExists(const std::string& outputPrefix) {
  const std::string key = outputPrefix + '\n' + CurrentDirectory();
  if (!StillValid(key)) Look(outputPrefix, key);
  for (const std::string& path : Entries) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return true;
  }
  return false;
}

// A directory's time stamp ticks coarsely: a change made in the same tick
// as the last reading would not show. The reading is trusted only once the
// directory was last changed well before it was taken.
bool TNewsletterPresence::StillValid(const std::string& key) const {
  if (key != Key || Directory.empty()) return false;
  struct stat st {};
  if (stat(Directory.c_str(), &st) != 0) return false;
  return st.st_dev == DirectoryStat.st_dev && st.st_ino == DirectoryStat.st_ino &&
         SameTime(st.st_mtim, DirectoryStat.st_mtim) && LookedAt.tv_sec - st.st_mtim.tv_sec >= 2;
}

void TNewsletterPresence::Look(const std::string& outputPrefix, const std::string& key) {
  Key = key;
  Directory.clear();
  Entries.clear();
  clock_gettime(CLOCK_REALTIME, &LookedAt);
  try {
    Directory = dos::ResolvePath(outputPrefix.empty() ? "." : outputPrefix, dos::FileOp::Find);
  } catch (const dos::DosError&) {
    return;  // a missing output directory holds no newsletter
  }
  if (stat(Directory.c_str(), &DirectoryStat) != 0 || !S_ISDIR(DirectoryStat.st_mode)) {
    Directory.clear();
    return;
  }
  for (std::string_view name : {BbsNewsletterName, RipNewsletterName})
    for (const dos::SearchRec& found :
         dos::FindFiles(outputPrefix + std::string(name), dos::faArchive))
      Entries.push_back(found.Path);
}

}  // namespace brevium
