// brevium-gen, run as a sysop's script would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>

#include "bbs_writer.h"
#include "rip_writer.h"
#include "scratch_dir.h"

namespace brevium {
namespace {

using testing::ScratchDir;

struct ToolRun {
  int Status;
  std::string Out, Err;
};

class Tool : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    Logs = Root + ".log";
    std::filesystem::create_directory(Logs);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Logs, ec);
    ScratchDir::TearDown();
  }

  // `shell` runs first in the same shell ("ulimit -f 8;").
  ToolRun Gen(const std::string& arguments, const std::string& shell = "") {
    const std::string command = shell + " '" + BREVIUM_GEN_PATH + "' " + arguments + " >'" + Logs +
                                "/out' 2>'" + Logs + "/err'";
    const int status = std::system(command.c_str());
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::ReadBytes(Logs + "/out"),
                testing::ReadBytes(Logs + "/err")};
    return run;
  }

  // With `input` on its standard input.
  ToolRun GenFed(const std::string& arguments, const std::string& input) {
    {
      std::ofstream in(Logs + "/in", std::ios::binary);
      in << input;
    }
    return Gen(arguments + " <'" + Logs + "/in'");
  }

  void SaveSettings(const TNewsConfig& settings) {
    Put("BREVIUM.CFG", std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings));
  }

  std::string Logs;
};

// The run's clock is the real one: its date and time read as the tests'.
std::string AtTestTime(const std::string& text) {
  static const std::regex stamp(
      "[0-9][0-9]/[0-9][0-9]/[0-9][0-9] - [0-9][0-9]:[0-9][0-9]:[0-9][0-9]");
  return std::regex_replace(text, stamp, "03/07/24 - 09:05:04");
}

std::string BbsOf(const std::string& text, const TNewsConfig& settings) {
  testing::StringSource input(text);
  testing::StringSink output;
  WriteBbsNewsletter(settings.BbsStyle, input, output, settings);
  return output.Text;
}

std::string RipOf(const std::string& text, const TNewsConfig& settings) {
  testing::StringSource input(text);
  testing::StringSink output;
  WriteRipNewsletter(settings.RipStyle, input, output, settings);
  return output.Text;
}

const std::string Text = "Hello callers!\r\n\r\nCaf\x82 \xB0\xB1\xB2 | \\ end\nlast";

TEST_F(Tool, WritesWhatTheProgramWouldWithTheDefaults) {
  Put("news.txt", Text);
  Put("BREVIUM", "the editor's text");
  const ToolRun run = Gen("news.txt");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(AtTestTime(Get("NEWSLTR.BBS")), BbsOf(Text, DefaultConfig()));
  EXPECT_EQ(Get("news.txt"), Text);
  EXPECT_EQ(Get("BREVIUM"), "the editor's text");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"BREVIUM", "NEWSLTR.BBS", "news.txt"}));
  EXPECT_TRUE(std::regex_search(run.Out, std::regex("^Wrote .*\\\\NEWSLTR\\.BBS\n$"))) << run.Out;
  EXPECT_EQ(run.Err, "");
}

TEST_F(Tool, MapsDrivesByItsOwnVariables) {
  TNewsConfig settings = DefaultConfig();
  settings.OutputPath.Set("D:\\PUBLIC");
  SaveSettings(settings);
  Dir("drive-d");
  Dir("drive-d/public");
  Put("news.txt", Text);
  setenv("BREVIUM_DRIVE_D", At("drive-d").c_str(), 1);
  const ToolRun run = Gen("news.txt");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(AtTestTime(Get("drive-d/public/NEWSLTR.BBS")), BbsOf(Text, settings));
  EXPECT_TRUE(std::regex_search(run.Out, std::regex("^Wrote D:\\\\PUBLIC\\\\NEWSLTR\\.BBS\n$")))
      << run.Out;
}

TEST_F(Tool, UsesTheSettingsFile) {
  TNewsConfig settings = DefaultConfig();
  settings.BbsStyle = 5;
  settings.RipStyle = 2;
  settings.RipEnabled = 1;
  settings.AppendNewsletter = 1;
  settings.OutputPath.Set("OUT");
  settings.FromName.Set("Night Owl");
  SaveSettings(settings);
  Dir("out");
  Put("out/NEWSLTR.BBS", "old issue\r\n");
  Put("news.txt", Text);
  const ToolRun run = Gen("news.txt");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(AtTestTime(Get("out/NEWSLTR.BBS")), BbsOf(Text, settings) + "old issue\r\n");
  EXPECT_EQ(AtTestTime(Get("out/NEWSLTR.RIP")), RipOf(Text, settings));
  EXPECT_TRUE(std::regex_search(
      run.Out, std::regex("Wrote .*\\\\OUT\\\\NEWSLTR\\.BBS\nWrote .*\\\\OUT\\\\NEWSLTR\\.RIP\n")))
      << run.Out;
}

TEST_F(Tool, MapsUtf8ToCodePage437) {
  Put("news.txt",
      "\xEF\xBB\xBF"
      "Caf\xC3\xA9 \xE2\x96\x91\r\n\xC3\x9C"
      "ber\n");
  const ToolRun run = Gen("--utf8 news.txt");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(AtTestTime(Get("NEWSLTR.BBS")), BbsOf("Caf\x82 \xB0\r\n\x9A"
                                                  "ber\r\n",
                                                  DefaultConfig()));
}

TEST_F(Tool, RefusesACharacterWithoutACodePage437Form) {
  Put("NEWSLTR.BBS", "old");
  Put("news.txt", "fine\r\nabc \xE2\x82\xAC\r\n");  // the euro sign
  const ToolRun run = Gen("--utf8 news.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("line 2, column 5"), std::string::npos) << run.Err;
  EXPECT_NE(run.Err.find("U+20AC"), std::string::npos) << run.Err;
  EXPECT_EQ(Get("NEWSLTR.BBS"), "old");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"NEWSLTR.BBS", "news.txt"}));
}

TEST_F(Tool, RefusesMalformedUtf8) {
  Put("news.txt", "ok\n\xC3(\n");
  const ToolRun run = Gen("--utf8 news.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("line 2, column 1"), std::string::npos) << run.Err;
}

TEST_F(Tool, ReadsStandardInputForADash) {
  const ToolRun run = GenFed("-", Text);
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  EXPECT_EQ(AtTestTime(Get("NEWSLTR.BBS")), BbsOf(Text, DefaultConfig()));
  // Both passes see the whole text, though it could be read only once.
  TNewsConfig settings = DefaultConfig();
  settings.RipEnabled = 1;
  settings.RipStyle = 2;
  SaveSettings(settings);
  const ToolRun rip = GenFed("--utf8 -", "Caf\xC3\xA9\n");
  EXPECT_EQ(rip.Status, 0) << rip.Err;
  EXPECT_EQ(AtTestTime(Get("NEWSLTR.RIP")), RipOf("Caf\x82\r\n", settings));
}

TEST_F(Tool, WarnsWhenATextReadAsCodePage437LooksLikeUtf8) {
  struct WarnCase {
    const char* Name;
    std::string Bytes;
    bool Warns;
  };
  const WarnCase cases[] = {
      {"UTF-8 beyond ASCII", "Caf\xC3\xA9 \xE2\x82\xAC\r\n", true},
      {"code page 437", Text, false},
      {"ASCII alone", "plain text\r\n", false},
  };
  for (const WarnCase& c : cases) {
    Put("news.txt", c.Bytes);
    const ToolRun run = Gen("news.txt");
    EXPECT_EQ(run.Status, 0) << c.Name << ": " << run.Err;
    if (c.Warns) {
      EXPECT_EQ(run.Err,
                "brevium-gen: warning: news.txt looks like UTF-8 but is read as code page 437; "
                "use --utf8 to read it as UTF-8\n");
    } else {
      EXPECT_EQ(run.Err, "") << c.Name;
    }
    // Read as code page 437 either way.
    EXPECT_EQ(AtTestTime(Get("NEWSLTR.BBS")), BbsOf(c.Bytes, DefaultConfig())) << c.Name;
  }
}

struct FailureCase {
  const char* Arguments;
  const char* OutputPath;
  int Status;
  const char* Message;
};

TEST_F(Tool, FailuresExitWithTheDosErrorNumber) {
  const FailureCase cases[] = {
      {"missing.txt", "", 2, "Error opening file"},
      {"news.txt", "NOPE\\DEEPER", 3, "Error creating file"},
  };
  Put("news.txt", Text);
  for (const FailureCase& c : cases) {
    TNewsConfig settings = DefaultConfig();
    settings.OutputPath.Set(c.OutputPath);
    SaveSettings(settings);
    const ToolRun run = Gen(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << c.Arguments << ": " << run.Err;
    EXPECT_EQ(run.Err.rfind(std::string("brevium-gen: ") + c.Message, 0), 0u) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_NE(run.Err.find("(error " + std::to_string(c.Status) + ")"), std::string::npos)
        << run.Err;
  }
}

TEST_F(Tool, AWritePastTheFileSizeLimitIsADiskWriteErrorAndTheOldNewsletterStays) {
  std::string text;
  while (text.size() < 20000)
    text += "A line of the newsletter, long enough to pass the limit.\r\n";
  Put("news.txt", text);
  for (const std::uint8_t append : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(append ? "append" : "replace");
    TNewsConfig settings = DefaultConfig();
    settings.AppendNewsletter = append;
    SaveSettings(settings);
    Put("NEWSLTR.BBS", "old issue\r\n");
    const ToolRun run = Gen("news.txt", "ulimit -f 8;");  // 8 blocks of 512 bytes
    EXPECT_EQ(run.Status, 101);
    EXPECT_TRUE(std::regex_match(
        run.Err, std::regex("brevium-gen: Error writing file .*\\\\NEWSLTR\\.BBS\\. "
                            "Disk write error \\(error 101\\)\\.\n")))
        << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(Get("NEWSLTR.BBS"), "old issue\r\n");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"BREVIUM.CFG", "NEWSLTR.BBS", "news.txt"}));
  }
}

TEST_F(Tool, AMissingDriveDirectoryIsToldBeforeAnyFile) {
  Put("news.txt", Text);
  setenv("BREVIUM_DRIVE_D", (Root + "/gone").c_str(), 1);
  const ToolRun run = Gen("news.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "brevium-gen: cannot use drive D: BREVIUM_DRIVE_D=" + Root +
                         "/gone is not a directory\n");
  EXPECT_EQ(Listing(), std::vector<std::string>{"news.txt"});
}

TEST_F(Tool, CommandLine) {
  struct ArgsCase {
    const char* Arguments;
    int Status;
    const char* Shows;
  };
  const ArgsCase cases[] = {
      {"", 1, "no TEXTFILE"},
      {"a b", 1, "only one TEXTFILE"},
      {"--bogus x", 1, "unknown option"},
      {"--help", 0, "Usage: brevium-gen"},
      {"--version", 0, "brevium-gen 3.90 -> v4\n"},
  };
  for (const ArgsCase& c : cases) {
    const ToolRun run = Gen(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << c.Arguments;
    EXPECT_NE((run.Out + run.Err).find(c.Shows), std::string::npos) << c.Arguments;
  }
  EXPECT_FALSE(Exists("NEWSLTR.BBS"));
}

}  // namespace
}  // namespace brevium
