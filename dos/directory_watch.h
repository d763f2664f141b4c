#pragma once
// Notices of changes among the entries of one directory, through inotify:
// a descriptor to wait on, and what arrived when it is readable.
#include <string>
#include <string_view>
#include <vector>

namespace dos {

class TDirectoryWatch {
 public:
  // Without inotify (none left, or the system has none) Fd() is -1 and
  // nothing can be watched.
  TDirectoryWatch();
  ~TDirectoryWatch();
  TDirectoryWatch(const TDirectoryWatch&) = delete;
  TDirectoryWatch& operator=(const TDirectoryWatch&) = delete;

  int Fd() const { return InotifyFd; }
  bool Watching() const { return WatchDescriptor >= 0; }

  // Watches the POSIX directory `dir` instead of whatever was watched:
  // false when it cannot be (no descriptor, no watch left, no directory,
  // a file system without notices).
  bool Watch(const std::string& dir);
  void Stop();
  // Gives up notices for good: Fd() is -1 from now on.
  void Close();

  struct TNotices {
    bool Named = false;  // an entry matching one of the names came, went or was renamed
    bool Lost = false;   // the directory itself went, or notices overflowed
  };
  // Reads what has arrived, without waiting. Names are DOS patterns,
  // matched case-insensitively.
  TNotices Take(const std::vector<std::string_view>& names);

 private:
  int InotifyFd = -1;
  int WatchDescriptor = -1;
};

}  // namespace dos
