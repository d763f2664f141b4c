// The output directory after the setup dialog: the question, the directory
// it creates, the error box when it cannot, and the current directory kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "app_harness.h"
#include "commands.h"
#include "news_commands.h"
#include "path.h"

namespace {

using namespace brevium;

// A message box stands at screen (20,8); its text starts at (23,10).
class CheckOutputPathTest : public testutil::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Drive D is the test's temporary directory. The current directory is set to its WORK, apart
    // from OUT, so a change of directory would show.
    setenv("BREVIUM_DRIVE_D", Root.c_str(), 1);
    Dir("out");
    Dir("work");
    // A plain file whose name a later case asks for as a directory.
    Put("plain", "x");
    ASSERT_EQ(chdir(At("work").c_str()), 0);
  }

  // Reads the 35 cells from x = 23 to 57, which is why the expected rows are padded with blanks to
  // 35 characters.
  std::string BoxRow(int y) const {
    std::string out;
    for (int x = 23; x < 58; ++x) dos::AppendUtf8(out, dos::Cp437ToUnicode(Backend.Char(x, y)));
    return out;
  }

  // Leaves the setup dialog with Discard and then answers with `answer`
  // while the question is shown (nothing when no question came). Returns
  // the rows of text of the question box and of the box after it, if any.
  std::vector<std::string> Check(const std::string& path, const std::function<void()>& answer) {
    // Set before Run, which builds the application when the test has none.
    Config.OutputPath.Set(path);
    std::vector<std::string> shown;
    auto look = [&] {
      for (int y = 10; y < 14; ++y) shown.push_back(BoxRow(y));
    };
    // Each stage runs once the program has used up the earlier events: the first opens and leaves
    // the dialog, the second sees the question if one came, and the third sees what followed the
    // answer.
    Run({[&] {
           Backend.PushEvent(tv::TEvent::Command(cmSetup));
           Backend.PushKey(tv::kbAltD);
         },
         [&] {
           look();
           // Answered only when the question is really there; otherwise the key would go to
           // whatever else has the input.
           if (shown[0].rfind("The path", 0) == 0) answer();
         },
         [&] {
           // Without a question there is no second look, so the result has four rows instead of
           // eight.
           if (shown[0].rfind("The path", 0) != 0) return;
           look();
           if (shown[4].rfind("Error", 0) == 0) Backend.PushKey(tv::kbEnter);
         }});
    return shown;
  }

  const std::vector<std::string> Question = {
      "The path you entered doesn't exist!", "Would you like to create it?       ",
      "                                   ", "                                   "};
  std::function<void()> Yes = [this] { Backend.PushText("y"); };
  std::function<void()> No = [this] { Backend.PushText("n"); };
  std::function<void()> Esc = [this] { Backend.PushKey(tv::kbEsc); };
};

TEST_F(CheckOutputPathTest, NoQuestionForAnEmptyOrAnExistingPath) {
  // The relative path exists only as seen from D:\WORK, so that case relies on the current
  // directory chosen in SetUp.
  for (const char* path : {"", "D:\\OUT", "d:\\out", "..\\OUT", "D:"}) {
    SCOPED_TRACE(path);
    // Drops the application of the previous round, so that Run builds a new one with this round's
    // path.
    App.reset();
    const std::string before = dos::GetCurrentDirectory();
    const std::vector<std::string> shown = Check(path, Yes);
    EXPECT_NE(shown[0], Question[0]);
    EXPECT_EQ(dos::GetCurrentDirectory(), before);
  }
}

TEST_F(CheckOutputPathTest, YesCreatesTheMissingLastComponent) {
  const std::vector<std::string> shown = Check("D:\\OUT\\NEW", Yes);
  // Stops the test here if rows are missing, because the range below reads four of them.
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 4), Question);
  // The typed OUT has to find the existing lower-case directory, while the new component keeps its
  // case as typed.
  EXPECT_TRUE(Exists("out/NEW"));
  EXPECT_EQ(shown.size(), 8u);  // and no box after the question
  EXPECT_EQ(shown[4].find("Error"), std::string::npos);
  EXPECT_EQ(dos::GetCurrentDirectory(), "D:\\WORK");
}

TEST_F(CheckOutputPathTest, NoAndEscCreateNothing) {
  for (const auto& answer : {No, Esc}) {
    App.reset();
    const std::vector<std::string> shown = Check("D:\\OUT\\NEW", answer);
    EXPECT_EQ(shown[0], Question[0]);
    EXPECT_FALSE(Exists("out/NEW"));
    // Declining leaves the path in the configuration as it was entered.
    EXPECT_EQ(Config.OutputPath.Text(), "D:\\OUT\\NEW");
    EXPECT_EQ(dos::GetCurrentDirectory(), "D:\\WORK");
  }
}

TEST_F(CheckOutputPathTest, ADirectoryThatCannotBeMadeIsReported) {
  struct Case {
    std::string Path;
    std::vector<std::string> Box;
  };
  // The causes are a missing parent directory, a drive that SetUp does not map, and a name taken
  // by a file. The text wraps at 35 columns: the first message with D:\NONE\OUT. would need 37, so
  // the path moves to the second row, while D:\PLAIN. ends at 34 and stays.
  const Case cases[] = {
      {"D:\\NONE\\OUT",
       {"Error creating directory           ", "D:\\NONE\\OUT. Path not found (error ",
        "3).                                ", "                                   "}},
      {"Q:\\NEWS",
       {"Error creating directory Q:\\NEWS.  ", "Invalid drive (error 15).          ",
        "                                   ", "                                   "}},
      {"D:\\PLAIN",
       {"Error creating directory D:\\PLAIN. ", "File access denied (error 5).      ",
        "                                   ", "                                   "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    App.reset();
    const std::vector<std::string> shown = Check(c.Path, Yes);
    // Eight rows mean that the question came and the screen was read again after the answer; the
    // comparisons below need both halves.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0], Question[0]);
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 4, shown.end()), c.Box);
    EXPECT_EQ(dos::GetCurrentDirectory(), "D:\\WORK");
  }
  // The failed attempt must not leave the missing parent behind.
  EXPECT_FALSE(Exists("NONE"));
}

}  // namespace
