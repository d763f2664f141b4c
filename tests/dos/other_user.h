#pragma once
// Another user for the tests of links and owners: "nobody". Root can
// give a file or link to that user, and run a step as that user in a
// child process.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace testutil {

struct OtherUser {
  uid_t Uid;
  gid_t Gid;
};

// Nothing when the tests cannot act as another user (not root, or no
// unprivileged account on this machine).
inline std::optional<OtherUser> FindOtherUser() {
  if (geteuid() != 0) return std::nullopt;
  const passwd* pw = getpwnam("nobody");
  if (pw == nullptr || pw->pw_uid == 0) return std::nullopt;
  return OtherUser{pw->pw_uid, pw->pw_gid};
}

inline constexpr const char* NoOtherUser =
    "needs root and the account \"nobody\" to act as another user";

// A symbolic link at `path` to `target`, owned by `owner` (or by us).
inline bool PlantLink(const std::string& target, const std::string& path,
                      std::optional<OtherUser> owner = std::nullopt) {
  if (symlink(target.c_str(), path.c_str()) != 0) return false;
  return !owner || lchown(path.c_str(), owner->Uid, owner->Gid) == 0;
}

// Runs `step` as `user` in a child process; its exit code (or 128 plus
// the signal that ended it).
inline int RunAs(const OtherUser& user, const std::function<int()>& step) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(user.Gid) != 0 || setuid(user.Uid) != 0) _exit(99);
    _exit(step());
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace testutil
