#pragma once
// Whether a newsletter file lies in the output directory, asked for the
// delete item whenever the watch on the files says they may have changed
// (newsletter_watch.h). The answers are FileExists's (an ordinary
// file, its name in any case; no directories, no hidden files); the cost
// is a stat per entry found, and the directory is read again only after
// it changed.
#include <sys/stat.h>

#include <ctime>
#include <string>
#include <vector>

namespace brevium {

class TNewsletterPresence {
 public:
  bool AnyExists(const std::string& outputPrefix);

 private:
  bool StillValid(const std::string& key) const;
  void Look(const std::string& outputPrefix, const std::string& key);

  std::string Key;        // the prefix and the current directory it was read from
  std::string Directory;  // POSIX; empty when the output directory is missing
  struct stat DirectoryStat {};
  timespec LookedAt{};
  std::vector<std::string> Entries;  // POSIX paths named as a newsletter
};

}  // namespace brevium
