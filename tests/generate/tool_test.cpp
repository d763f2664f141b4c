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

// Status is the exit code, or -1 when the shell did not exit normally, a value no test expects.
struct ToolRun {
  int Status;
  std::string Out, Err;
};

// The captured streams go to a directory beside the test's own, named after it with ".log".
// Listing() therefore shows just what the test and the tool have put there, and tests can demand
// an exact list of files.
class Tool : public ScratchDir {
 protected:
  void SetUp() override {
    ScratchDir::SetUp();
    Logs = Root + ".log";
    std::filesystem::create_directory(Logs);
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code form does not throw when the removal fails, so the base class still gets to
    // clean up and put Config back.
    std::filesystem::remove_all(Logs, ec);
    ScratchDir::TearDown();
  }

  // `shell` runs first in the same shell ("ulimit -f 8;").
  ToolRun Gen(const std::string& arguments, const std::string& shell = "") {
    // The arguments go to the shell unquoted, so a case can pass several words or a redirection
    // such as "- < zero.txt". The tool's path and the log names are in single quotes and may
    // contain blanks.
    const std::string command = shell + " '" + BREVIUM_GEN_PATH + "' " + arguments + " >'" + Logs +
                                "/out' 2>'" + Logs + "/err'";
    // std::system returns a wait status, not an exit code, and has to be taken apart with the
    // macros.
    const int status = std::system(command.c_str());
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::ReadBytes(Logs + "/out"),
                testing::ReadBytes(Logs + "/err")};
    return run;
  }

  // With `input` on its standard input.
  ToolRun GenFed(const std::string& arguments, const std::string& input) {
    {
      // The inner block closes the stream, and so flushes it, before the shell opens the file for
      // reading.
      std::ofstream in(Logs + "/in", std::ios::binary);
      in << input;
    }
    return Gen(arguments + " <'" + Logs + "/in'");
  }

  void SaveSettings(const TNewsConfig& settings) {
    // The settings file is the structure's bytes as they lie in memory, so the test and the tool
    // must be built with the same layout of TNewsConfig.
    Put("BREVIUM.CFG", std::string_view(reinterpret_cast<const char*>(&settings), sizeof settings));
  }

  std::string Logs;
};

// The run's clock is the real one: its date and time read as the tests'.
std::string AtTestTime(const std::string& text) {
  // The date and time must stand together on one line to match. RIP style 3 breaks its From line
  // inside the time, so that output would keep the real clock's digits; the tests here use RIP
  // style 2.
  static const std::regex stamp(
      "[0-9][0-9]/[0-9][0-9]/[0-9][0-9] - [0-9][0-9]:[0-9][0-9]:[0-9][0-9]");
  return std::regex_replace(text, stamp, "03/07/24 - 09:05:04");
}

// Runs the writer inside the test, under the fixture's fixed clock. The tool's output equals this
// only after its stamps have gone through AtTestTime.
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

// One text with many edge cases: an empty line, bytes above 127, a bar and a backslash that RIP
// has to escape, a line ending in LF alone and a last line with no end at all.
const std::string Text = "Hello callers!\r\n\r\nCaf\x82 \xB0\xB1\xB2 | \\ end\nlast";

TEST_F(Tool, WritesWhatTheProgramWouldWithTheDefaults) {
  Put("news.txt", Text);
  // A file of this name holds the editor's text. The tool must neither read it in place of its
  // argument nor change it.
  Put("BREVIUM", "the editor's text");
  const ToolRun run = Gen("news.txt");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(AtTestTime(Get("NEWSLTR.BBS")), BbsOf(Text, DefaultConfig()));
  EXPECT_EQ(Get("news.txt"), Text);
  EXPECT_EQ(Get("BREVIUM"), "the editor's text");
  // With no settings file only the BBS newsletter is written, and no settings file is created
  // along the way.
  EXPECT_EQ(Listing(), (std::vector<std::string>{"BREVIUM", "NEWSLTR.BBS", "news.txt"}));
  EXPECT_TRUE(std::regex_search(run.Out, std::regex("^Wrote .*\\\\NEWSLTR\\.BBS\n$"))) << run.Out;
  EXPECT_EQ(run.Err, "");
}

TEST_F(Tool, MapsDrivesByItsOwnVariables) {
  TNewsConfig settings = DefaultConfig();
  settings.OutputPath.Set("D:\\PUBLIC");
  SaveSettings(settings);
  // The directories are in lower case while the setting says "D:\PUBLIC", so the run also shows
  // that DOS names are matched without regard to case.
  Dir("drive-d");
  Dir("drive-d/public");
  Put("news.txt", Text);
  // The tool is a child process and inherits the variable, so it has to be set before the run.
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
  // Appending puts the new issue in front of the old one. The RIP file did not exist before, so it
  // holds the new issue alone.
  EXPECT_EQ(AtTestTime(Get("out/NEWSLTR.BBS")), BbsOf(Text, settings) + "old issue\r\n");
  EXPECT_EQ(AtTestTime(Get("out/NEWSLTR.RIP")), RipOf(Text, settings));
  EXPECT_TRUE(std::regex_search(
      run.Out, std::regex("Wrote .*\\\\OUT\\\\NEWSLTR\\.BBS\nWrote .*\\\\OUT\\\\NEWSLTR\\.RIP\n")))
      << run.Out;
}

TEST_F(Tool, MapsUtf8ToCodePage437) {
  // The first three bytes are a byte order mark, which must not reach the newsletter. The literal
  // is split before "ber" because a hex escape takes in every hex digit that follows, and "b" and
  // "e" are two.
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

TEST_F(Tool, RefusesACharacterWithoutACodePage437OrPlainForm) {
  Put("NEWSLTR.BBS", "old");
  Put("news.txt", "fine \xE2\x82\xAC\r\nabc \xF0\x9F\x98\x80\r\n");  // euro, a smiling face
  const ToolRun run = Gen("--utf8 news.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err,
            "brevium-gen: news.txt, line 2, column 5: U+1F600 has no code page 437 form\n");
  EXPECT_EQ(Get("NEWSLTR.BBS"), "old");
  EXPECT_EQ(Listing(), (std::vector<std::string>{"NEWSLTR.BBS", "news.txt"}));
}

// The plain forms the editor gives what it cannot store, with one warning
// that counts them and names the first.
TEST_F(Tool, GivesCharactersWithoutACodePage437FormTheirPlainForms) {
  struct PlainCase {
    std::string Text;
    std::string Written;
    std::string Warning;
  };
  // The first text counts 4: two curly quotes, the euro sign and the ellipsis. Its "\xC3\xA9" has
  // a code page 437 form, 0x82, and is not counted. The second covers the singular wording, and
  // the third shows that a full mapping gives no warning.
  const PlainCase cases[] = {
      {"\xE2\x80\x9CHi\xE2\x80\x9D, caf\xC3\xA9 \xE2\x82\xAC"
       "5\r\nand so on\xE2\x80\xA6\r\n",
       "\"Hi\", caf\x82 EUR5\r\nand so on...\r\n",
       "brevium-gen: warning: news.txt: 4 characters have no code page 437 form and were written "
       "in their plain forms (the first, \xE2\x80\x9C on line 1, column 1, as \")\n"},
      {"price: 5\xE2\x82\xAC\r\n", "price: 5EUR\r\n",
       "brevium-gen: warning: news.txt: 1 character has no code page 437 form and was written in "
       "its plain form (\xE2\x82\xAC on line 1, column 9, as EUR)\n"},
      {"Caf\xC3\xA9\r\n", "Caf\x82\r\n", ""},
  };
  for (const PlainCase& c : cases) {
    Put("news.txt", c.Text);
    const ToolRun run = Gen("--utf8 news.txt");
    EXPECT_EQ(run.Status, 0) << c.Text;
    EXPECT_EQ(run.Err, c.Warning);
    // Each round expects its own issue alone, so by default a new newsletter replaces the one from
    // the round before.
    EXPECT_EQ(AtTestTime(Get("NEWSLTR.BBS")), BbsOf(c.Written, DefaultConfig())) << c.Text;
  }
}

// What is no text is refused before any file is touched.
TEST_F(Tool, RefusesWhatIsNoText) {
  struct NoTextCase {
    const char* Name;
    std::string Arguments;
    std::string Message;
  };
  // The length is given because a string built from a plain literal would end at its first zero
  // byte.
  Put("zero.txt", std::string("Hello\r\n\0\0\0\x01\r\n", 11));
  Put("utf16.txt", std::string("\xFF\xFEH\0i\0\r\0\n\0", 10));
  Dir("issues");
  const NoTextCase cases[] = {
      {"zero bytes", "zero.txt",
       "brevium-gen: zero.txt: not a text file (it holds binary data); nothing was written\n"},
      {"zero bytes, UTF-8", "--utf8 zero.txt",
       "brevium-gen: zero.txt: not a text file (it holds binary data); nothing was written\n"},
      {"UTF-16", "utf16.txt",
       "brevium-gen: utf16.txt: not a text file (it holds binary data); nothing was written\n"},
      {"standard input", "- < zero.txt",
       "brevium-gen: standard input: not a text file (it holds binary data); nothing was "
       "written\n"},
      {"a directory", "issues", "brevium-gen: issues is a directory\n"},
      {"a directory, UTF-8", "--utf8 issues", "brevium-gen: issues is a directory\n"},
  };
  // Written once for all cases, so a single case that touched it would also fail those after it.
  Put("NEWSLTR.BBS", "old");
  for (const NoTextCase& c : cases) {
    const ToolRun run = Gen(c.Arguments);
    EXPECT_EQ(run.Status, 1) << c.Name;
    EXPECT_EQ(run.Err, c.Message) << c.Name;
    EXPECT_EQ(run.Out, "") << c.Name;
    EXPECT_EQ(Get("NEWSLTR.BBS"), "old") << c.Name;
  }
  EXPECT_EQ(Listing(),
            (std::vector<std::string>{"NEWSLTR.BBS", "issues", "utf16.txt", "zero.txt"}));
}

// Zero bytes after the Ctrl+Z that ends a DOS text (a SAUCE record's
// padding) are no part of it, as the viewer also holds.
TEST_F(Tool, ZeroBytesAfterTheTextsEndAreAllowed) {
  // The zeros lie behind the 0x1A, so the same bytes that make a file binary elsewhere do no harm
  // here.
  Put("news.txt", std::string("Hello\r\n\x1A\0\0", 10));
  const ToolRun run = Gen("news.txt");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(Exists("NEWSLTR.BBS"));
}

TEST_F(Tool, RefusesMalformedUtf8) {
  // 0xC3 opens a two-byte sequence, but "(" is no continuation byte. The error points to the place
  // where the sequence starts.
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
  // Now both newsletters are written from one standard input. The RIP file is checked because it
  // is the second one, and would come out empty if the first pass had used up the text.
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
  // The code page 437 text has bytes above 127 too, but its 0x82 follows a plain letter, which is
  // not valid UTF-8. High bytes alone must not set off the warning.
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

// The exit status is the DOS error itself: 2 for a file not found, 3 for a path not found. The
// message repeats the number and is a single line.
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
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message.
    EXPECT_EQ(run.Err.rfind(std::string("brevium-gen: ") + c.Message, 0), 0u) << run.Err;
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_NE(run.Err.find("(error " + std::to_string(c.Status) + ")"), std::string::npos)
        << run.Err;
  }
}

TEST_F(Tool, AWritePastTheFileSizeLimitIsADiskWriteErrorAndTheOldNewsletterStays) {
  // At least 20000 bytes against a limit of 8 * 512 = 4096, so the write fails partway through the
  // newsletter.
  std::string text;
  while (text.size() < 20000)
    text += "A line of the newsletter, long enough to pass the limit.\r\n";
  Put("news.txt", text);
  for (const std::uint8_t append : {std::uint8_t{0}, std::uint8_t{1}}) {
    SCOPED_TRACE(append ? "append" : "replace");
    TNewsConfig settings = DefaultConfig();
    settings.AppendNewsletter = append;
    SaveSettings(settings);
    // Put back for each round, so the append round does not depend on what the replace round left.
    Put("NEWSLTR.BBS", "old issue\r\n");
    // The limit holds for this shell and the tool it starts, not for the test itself. Passing it
    // raises SIGXFSZ, which by default ends a process, so status 101 shows that the tool met it as
    // a write error.
    const ToolRun run = Gen("news.txt", "ulimit -f 8;");  // 8 blocks of 512 bytes
    EXPECT_EQ(run.Status, 101);
    EXPECT_TRUE(std::regex_match(
        run.Err, std::regex("brevium-gen: Error writing file .*\\\\NEWSLTR\\.BBS\\. "
                            "Disk write error \\(error 101\\)\\.\n")))
        << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(Get("NEWSLTR.BBS"), "old issue\r\n");
    // The exact list also shows that no half-written file stays behind.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"BREVIUM.CFG", "NEWSLTR.BBS", "news.txt"}));
  }
}

TEST_F(Tool, AMissingDriveDirectoryIsToldBeforeAnyFile) {
  Put("news.txt", Text);
  // The variable names a directory that does not exist. The run would not need drive D, as the
  // default settings write to the current directory, yet it is refused before a newsletter
  // appears.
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
    // Both streams are searched together, so a case fixes the words and the status but not which
    // stream carries them.
    EXPECT_NE((run.Out + run.Err).find(c.Shows), std::string::npos) << c.Arguments;
  }
  // Checked once after all the cases: neither a refused command line nor a request for help or the
  // version may write a newsletter.
  EXPECT_FALSE(Exists("NEWSLTR.BBS"));
}

}  // namespace
}  // namespace brevium
