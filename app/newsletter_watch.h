#pragma once
// Whether a newsletter file lies in the output directory, kept up to date
// for the delete item by notices of the file system: the directory is
// looked at again only when a notice names a newsletter file, when the
// watch is moved (another output path or current directory, a return
// from the DOS shell), and, where no notices can be had, on an idle pass
// once a second at most.
#include <string>

#include "clock.h"
#include "directory_watch.h"
#include "newsletter_presence.h"

namespace brevium {

enum class TNoticeSource { FileSystem, IdleChecks };

class TNewsletterWatch {
 public:
  explicit TNewsletterWatch(TNoticeSource source = TNoticeSource::FileSystem);

  // The descriptor to wait on; -1 while the idle checks stand in.
  int Fd() const { return Watch.Fd(); }
  bool Present() const { return Found; }

  // Watches the output directory of `outputPrefix` (the current directory
  // for an empty one) and looks at it.
  void Follow(const std::string& outputPrefix);
  // The descriptor was readable: true when the answer may have changed.
  bool TakeNotices();
  // On every idle pass: without notices, a look once a clock second.
  bool IdleCheck();

 private:
  void Look();

  std::string Prefix;
  dos::TDirectoryWatch Watch;
  TNewsletterPresence Presence;
  bool Found = false;
  dos::DosDateTime LookedAt{};
};

}  // namespace brevium
