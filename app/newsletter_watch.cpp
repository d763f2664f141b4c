#include "newsletter_watch.h"

#include <vector>

#include "dos_error.h"
#include "output_names.h"
#include "path.h"

namespace brevium {

namespace {

const std::vector<std::string_view>& NewsletterNames() {
  static const std::vector<std::string_view> names{BbsNewsletterName, RipNewsletterName};
  return names;
}

bool SameSecond(const dos::DosDateTime& a, const dos::DosDateTime& b) {
  return dos::MillisecondsOf(a) / 1000 == dos::MillisecondsOf(b) / 1000;
}

}  // namespace

TNewsletterWatch::TNewsletterWatch(TNoticeSource source) {
  if (source == TNoticeSource::IdleChecks) Watch.Close();
}

void TNewsletterWatch::Follow(const std::string& outputPrefix) {
  Prefix = outputPrefix;
  Watch.Stop();
  try {
    Watch.Watch(dos::ResolvePath(Prefix.empty() ? "." : Prefix, dos::FileOp::Find));
  } catch (const dos::DosError&) {
    // No directory to watch: the idle checks look for it to come.
  }
  Look();
}

bool TNewsletterWatch::TakeNotices() {
  const dos::TDirectoryWatch::TNotices notices = Watch.Take(NewsletterNames());
  if (notices.Lost) {
    // The directory went, or notices were dropped: watch what the name
    // stands for now.
    Follow(Prefix);
    return true;
  }
  if (!notices.Named) return false;
  Look();
  return true;
}

bool TNewsletterWatch::IdleCheck() {
  if (Watch.Watching()) return false;
  if (SameSecond(dos::CurrentClock().Now(), LookedAt)) return false;
  const bool before = Found;
  Follow(Prefix);
  return Found != before;
}

void TNewsletterWatch::Look() {
  LookedAt = dos::CurrentClock().Now();
  Found = Presence.AnyExists(Prefix);
}

}  // namespace brevium
