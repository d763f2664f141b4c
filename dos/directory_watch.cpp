#include "directory_watch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

#include "search.h"

namespace dos {

namespace {

// What makes an entry appear, vanish or change its name, and the
// directory's own end.
constexpr std::uint32_t EntryChanges = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
constexpr std::uint32_t SelfGone = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

bool Matches(const std::vector<std::string_view>& names, std::string_view name) {
  for (std::string_view pattern : names)
    if (WildcardMatch(pattern, name)) return true;
  return false;
}

}  // namespace

TDirectoryWatch::TDirectoryWatch() : InotifyFd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

TDirectoryWatch::~TDirectoryWatch() { Close(); }

void TDirectoryWatch::Close() {
  if (InotifyFd >= 0) ::close(InotifyFd);
  InotifyFd = -1;
  WatchDescriptor = -1;
}

bool TDirectoryWatch::Watch(const std::string& dir) {
  Stop();
  if (InotifyFd < 0) return false;
  // One directory at a time: a watch already on the same inode comes back
  // with the same number, and the new mask replaces the old.
  WatchDescriptor = inotify_add_watch(InotifyFd, dir.c_str(), EntryChanges | SelfGone | IN_ONLYDIR);
  return WatchDescriptor >= 0;
}

void TDirectoryWatch::Stop() {
  if (WatchDescriptor >= 0) inotify_rm_watch(InotifyFd, WatchDescriptor);
  WatchDescriptor = -1;
}

TDirectoryWatch::TNotices TDirectoryWatch::Take(const std::vector<std::string_view>& names) {
  TNotices notices;
  if (InotifyFd < 0) return notices;
  alignas(inotify_event) char buffer[4096];
  bool gone = false;
  for (;;) {
    const ssize_t n = ::read(InotifyFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += ssize_t(sizeof(inotify_event) + event->len);
      // Notices of a watch given up before are stale.
      if (event->mask & IN_Q_OVERFLOW) notices.Lost = true;
      if (event->wd != WatchDescriptor) continue;
      if (event->mask & SelfGone) {
        notices.Lost = true;
        gone = true;
      }
      if ((event->mask & EntryChanges) && event->len > 0 && Matches(names, event->name))
        notices.Named = true;
    }
  }
  if (gone) WatchDescriptor = -1;  // the system has dropped the watch
  return notices;
}

}  // namespace dos
