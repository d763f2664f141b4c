#pragma once
// A disk that is full after `bytes`: the process's file size limit, with
// SIGXFSZ ignored so that a write past it fails as a full disk's does,
// both put back afterwards.
#include <signal.h>
#include <sys/resource.h>

namespace testutil {

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &SavedAction);
    const struct rlimit limit { bytes, Saved.rlim_max };
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~ScopedFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    sigaction(SIGXFSZ, &SavedAction, nullptr);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  struct rlimit Saved {};
  struct sigaction SavedAction {};
};

}  // namespace testutil
