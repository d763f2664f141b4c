// Notices of one directory: which changes are told, and the end of the
// directory itself.
#include "directory_watch.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "temp_dir.h"

namespace {

// The zero timeout makes poll answer at once, so this tells whether notices are waiting without
// blocking the test.
bool Readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1;
}

class DirectoryWatchTest : public testutil::TempDirTest {};

TEST_F(DirectoryWatchTest, ChangesOfNamedEntriesAreTold) {
  struct Case {
    const char* What;
    std::function<void()> Change;
    bool Named;
  };
  // Names match regardless of case, so news.txt counts as NEWS.TXT. Making, removing or renaming
  // an entry is told; new contents in an existing file are not.
  const std::vector<Case> cases = {
      {"made in lower case", [&] { Put("news.txt", "x"); }, true},
      {"removed", [&] { std::remove(At("NEWS.TXT").c_str()); }, true},
      {"renamed to the name",
       [&] {
         Put("a", "x");
         std::rename(At("a").c_str(), At("News.Txt").c_str());
       },
       true},
      {"another name", [&] { Put("OTHER.TXT", "x"); }, false},
      {"written again", [&] { Put("NEWS.TXT", "y"); }, false},
  };
  for (const Case& c : cases) {
    // Each row gets a fresh directory, since files left by the row before would change what its
    // own step does.
    TearDown();
    SetUp();
    // What is there before the watch begins.
    Put("NEWS.TXT", "x");
    dos::TDirectoryWatch watch;
    ASSERT_TRUE(watch.Watch(Root)) << c.What;
    c.Change();
    const auto notices = watch.Take({"NEWS.TXT"});
    EXPECT_EQ(notices.Named, c.Named) << c.What;
    EXPECT_FALSE(notices.Lost) << c.What;
    // This must follow Take, which is expected to empty the descriptor; leftovers would wake a
    // poll loop again for nothing.
    EXPECT_FALSE(Readable(watch.Fd())) << c.What << ": all was read";
  }
}

TEST_F(DirectoryWatchTest, TheDirectoryGoingIsTold) {
  Dir("sub");
  dos::TDirectoryWatch watch;
  ASSERT_TRUE(watch.Watch(At("sub")));
  ASSERT_EQ(rmdir(At("sub").c_str()), 0);
  // The loss is told through Take, and from then on the watch counts as ended; watching the
  // vanished path again returns false.
  EXPECT_TRUE(watch.Take({"X"}).Lost);
  EXPECT_FALSE(watch.Watching());
  EXPECT_FALSE(watch.Watch(At("sub")));
}

TEST_F(DirectoryWatchTest, ClosedItWatchesNothing) {
  dos::TDirectoryWatch watch;
  // The descriptor exists before any directory is watched, and after Close it reads -1 and later
  // calls do nothing.
  ASSERT_GE(watch.Fd(), 0);
  watch.Close();
  EXPECT_EQ(watch.Fd(), -1);
  EXPECT_FALSE(watch.Watch(Root));
  Put("NEWS.TXT", "x");
  EXPECT_FALSE(watch.Take({"NEWS.TXT"}).Named);
}

}  // namespace
