// The delete item follows the newsletter files without looking at the
// file system on every event: changes made by the program itself, by the
// DOS shell and by another process show before the clock's next second,
// and where no notices can be had an idle pass looks once a second.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <string>

#include "app_harness.h"
#include "edit_state.h"
#include "fault.h"
#include "news_commands.h"

extern char** environ;

namespace {

using namespace brevium;

class NewsletterWatchTest : public testutil::AppTest {
 protected:
  void Command(std::uint16_t command) { Backend.PushEvent(tv::TEvent::Command(command)); }
  // A pass of the loop that the clock does not see: an empty event.
  void Pass() { Backend.PushEvent(tv::TEvent{}); }
  bool DeleteItem() const { return App->IsEnabled(cmDeleteNewsletter); }

  // A shell command run by a process of its own, in the test's directory.
  void Elsewhere(const std::string& command) {
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ),
              0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  }

  // Stages that each let another process change the files, then take one
  // pass of the loop and note the delete item and whether the clock moved.
  struct Step {
    const char* What;
    std::string Command;
    bool Expected;
  };
  void RunSteps(const std::vector<Step>& steps) {
    std::vector<std::function<void()>> stages{[&] { Pass(); }};
    std::vector<bool> seen;
    int timeouts = 0;
    for (const Step& step : steps) {
      stages.push_back([&] {
        timeouts = Backend.TimeoutsSeen;
        Elsewhere(step.Command);
        Pass();
      });
      stages.push_back([&] {
        seen.push_back(DeleteItem());
        EXPECT_EQ(Backend.TimeoutsSeen, timeouts) << step.What << ": the clock moved";
        Pass();
      });
    }
    Run(stages);
    ASSERT_EQ(seen.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
      EXPECT_EQ(seen[i], steps[i].Expected) << steps[i].What;
  }
};

TEST_F(NewsletterWatchTest, AnotherProcessChangesShowAtOnce) {
  RunSteps({
      {"NEWSLTR.BBS made", "echo x > NEWSLTR.BBS", true},
      {"renamed to another name", "mv NEWSLTR.BBS OTHER.TXT", false},
      {"renamed back in lower case", "mv OTHER.TXT newsltr.rip", true},
      {"another file made and removed", "echo x > NOTES.TXT && rm NOTES.TXT", true},
      {"removed", "rm newsltr.rip", false},
      {"a directory of that name", "mkdir NEWSLTR.BBS", false},
  });
}

TEST_F(NewsletterWatchTest, AnOutputDirectoryMadeLaterOrReplacedIsFollowed) {
  Config.OutputPath.Set("OUT");
  std::vector<bool> seen;
  int timeouts = 0;
  Run({[&] { Pass(); },
       [&] {
         seen.push_back(DeleteItem());
         // No directory to watch yet: an idle pass of the next second looks.
         Elsewhere("mkdir OUT && echo x > OUT/NEWSLTR.BBS");
         Backend.PushTimeout();
       },
       [&] {
         seen.push_back(DeleteItem());
         timeouts = Backend.TimeoutsSeen;
         Elsewhere("mv OUT OLD && mkdir OUT && echo x > OUT/NEWSLTR.RIP && rm OLD/NEWSLTR.BBS");
         Pass();
       },
       [&] {
         seen.push_back(DeleteItem());
         Elsewhere("rm OUT/NEWSLTR.RIP");
         Pass();
       },
       [&] {
         // The directory that took the name is the one watched.
         seen.push_back(DeleteItem());
         EXPECT_EQ(Backend.TimeoutsSeen, timeouts);
       }});
  EXPECT_EQ(seen, (std::vector<bool>{false, true, true, false}));
}

TEST_F(NewsletterWatchTest, TheProgramsOwnGenerationAndDeletionShowAtOnce) {
  Put("BREVIUM", "Hello\r\n");
  Start();
  EditState = esGenerationDue;
  std::vector<bool> seen;
  int timeouts = 0;
  Run({[&] { Pass(); },
       [&] {
         seen.push_back(DeleteItem());
         timeouts = Backend.TimeoutsSeen;
         App->PutEvent(tv::TEvent::Command(cmNewsletterEditEnded));
         Pass();
       },
       [&] {
         seen.push_back(DeleteItem());
         Command(cmDeleteNewsletter);
       },
       [&] { Backend.PushText("y"); },
       [&] {
         seen.push_back(DeleteItem());
         EXPECT_EQ(Backend.TimeoutsSeen, timeouts);
       }});
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(Exists("NEWSLTR.BBS"));
}

TEST_F(NewsletterWatchTest, TheDosShellsChangesShowWhenItReturns) {
  // The output path leads through a link; the shell points it at another
  // directory, with a newsletter in it. Nothing in the directory watched
  // before changes.
  Put("shell.sh", "#!/bin/sh\nmkdir B && echo x > B/NEWSLTR.BBS && ln -sfn B OUT\n");
  ASSERT_EQ(chmod(At("shell.sh").c_str(), 0755), 0);
  Dir("A");
  ASSERT_EQ(symlink("A", At("OUT").c_str()), 0);
  Config.OutputPath.Set("OUT");
  setenv("COMSPEC", At("shell.sh").c_str(), 1);
  bool before = true, after = false;
  int timeouts = 0;
  Run({[&] { Pass(); },
       [&] {
         before = DeleteItem();
         timeouts = Backend.TimeoutsSeen;
         Command(cmShell);
       },
       [&] {
         after = DeleteItem();
         EXPECT_EQ(Backend.TimeoutsSeen, timeouts);
       }});
  unsetenv("COMSPEC");
  EXPECT_FALSE(before);
  EXPECT_TRUE(after);
  EXPECT_EQ(Backend.Resumes, 1);
}

TEST_F(NewsletterWatchTest, AnotherCurrentDirectoryIsWatchedInsteadOfTheOld) {
  Dir("OTHER");
  Put("OTHER/NEWSLTR.BBS", "x");
  std::vector<bool> seen;
  Run({[&] { Pass(); },
       [&] {
         seen.push_back(DeleteItem());
         Command(cmChangeDirectory);
       },
       [&] {
         // After the directory shown in the line.
         Backend.PushKey(tv::kbEnd);
         Backend.PushText("\\OTHER\r");
       },
       [&] {
         seen.push_back(DeleteItem());
         Elsewhere("rm NEWSLTR.BBS");  // now in OTHER
         Pass();
       },
       [&] {
         seen.push_back(DeleteItem());
         Elsewhere("echo x > ../NEWSLTR.BBS");
         Pass();
       },
       [&] { seen.push_back(DeleteItem()); }});
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false}));
}

TEST_F(NewsletterWatchTest, EventsLookAtNoDirectory) {
  int searches = -1;
  Run({[&] { Pass(); },
       [&] {
         dos::ScopedFaults count({}, [&](dos::FileOp op, const std::string&) {
           if (op == dos::FileOp::Find) ++searches;
         });
         searches = 0;
         for (int i = 0; i < 20; ++i) {
           Backend.PushKey(tv::kbDown);
           Backend.PushTimeout();
         }
         // Run here, inside the counting.
         while (!Backend.ScriptEmpty()) App->RunPass();
       }});
  EXPECT_EQ(searches, 0);
}

TEST_F(NewsletterWatchTest, WithoutNoticesAnIdlePassLooksOnceASecond) {
  App = std::make_unique<testutil::TTestNewsApp>(Backend, TNoticeSource::IdleChecks);
  bool sameSecond = true, nextSecond = false;
  int searches = 0;
  Run({[&] { Pass(); },
       [&] {
         Elsewhere("echo x > NEWSLTR.BBS");
         Pass();
       },
       [&] {
         sameSecond = DeleteItem();
         Backend.PushTimeout();  // to the next second
       },
       [&] {
         nextSecond = DeleteItem();
         dos::ScopedFaults count({}, [&](dos::FileOp op, const std::string&) {
           if (op == dos::FileOp::Find) ++searches;
         });
         // Many passes within one second, then the second after it.
         for (int i = 0; i < 20; ++i) Pass();
         while (!Backend.ScriptEmpty()) App->RunPass();
         Backend.PushTimeout();
         App->RunPass();
       }});
  EXPECT_FALSE(sameSecond);
  EXPECT_TRUE(nextSecond);
  // One look, of two names (each a search).
  EXPECT_EQ(searches, 2);
}

}  // namespace
