// brevium-view run as a sysop runs it, with its files and its messages.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "config.h"
#include "other_user.h"
#include "png_encoder.h"
#include "style_newsletter.h"
#include "temp_dir.h"

namespace view {
namespace {

// Status is the exit code, or -1 when the shell did not exit normally. Out stays empty when the
// run's output went to a place the caller named.
struct ToolRun {
  int Status;
  std::string Out, Err;
};

// Binary mode keeps CR LF pairs as they are, which the byte comparisons need. A file that cannot
// be opened reads as an empty string, so a missing output shows up as a failed comparison, not as
// an error here.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Each test in a scratch directory of its own, the program's drive
// variables set aside.
class ViewTool : public testutil::TempDirTest {
 protected:
  ViewTool() : TempDirTest("BREVIUM_DRIVE_") {}

  // Runs through the shell from inside the scratch directory, so relative names land there. The
  // arguments are pasted unquoted: a caller quotes a name with spaces itself. env stands straight
  // before the program, so it can be a variable setting or a whole command such as "mkdir out &&"
  // or "ulimit -f 1;".
  ToolRun View(const std::string& arguments, const std::string& env = "",
               const std::string& output = "") {
    const std::string out = output.empty() ? Root + ".out" : output;
    // With standard input from /dev/null and output to a file, the tool has no terminal on either,
    // so it cannot wait for a key in the middle of a run.
    const std::string command = "cd '" + Root + "' && " + env + " '" + BREVIUM_VIEW_PATH + "' " +
                                arguments + " >'" + out + "' 2>'" + Root + ".err' </dev/null";
    const int status = std::system(command.c_str());
    ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(Root + ".out"),
                ReadFile(Root + ".err")};
    // Removed after reading, so that the next run in the same test starts without the text of this
    // one.
    std::remove((Root + ".out").c_str());
    std::remove((Root + ".err").c_str());
    return run;
  }

  // Writes the settings as the raw bytes of the struct, so the tool reads them back properly only
  // while it is built with the same layout of TNewsConfig, which must stay plain data without
  // pointers.
  void Settings(const std::string& outputPath, const std::string& fromName) {
    brevium::TNewsConfig settings = brevium::DefaultConfig();
    settings.OutputPath.Set(outputPath);
    settings.FromName.Set(fromName);
    WriteFile(At("BREVIUM.CFG"),
              std::string(reinterpret_cast<const char*>(&settings), sizeof settings));
  }
};

// The colour sequence a terminal gets for dark blue on black: reset, then foreground 34, then
// background 40.
const std::string Blue = "\x1b[0;34;40m";

TEST_F(ViewTool, ShowsTheNewsletterOfTheCurrentDirectory) {
  WriteFile(At("NEWSLTR.BBS"), testing::StyleNewsletter(1, "Hi"));
  const ToolRun run = View("");
  EXPECT_EQ(run.Status, 0) << run.Err;
  // Nine bytes: four to clear the screen, three to send the cursor home, two for the line end that
  // followed the macro.
  EXPECT_EQ(run.Out.substr(0, 9), "\x1b[2J\x1b[H\r\n");
  EXPECT_NE(run.Out.find(Blue + "┌───"), std::string::npos);
  EXPECT_NE(run.Out.find("│ \x1b[0;36;40mHi  "), std::string::npos);
  EXPECT_EQ(run.Out.find('@'), std::string::npos) << "codes shown";
  // The last four bytes reset the colours, so the sysop's prompt does not inherit the
  // newsletter's.
  EXPECT_EQ(run.Out.substr(run.Out.size() - 4), "\x1b[0m");
}

TEST_F(ViewTool, FindsTheNewsletterThroughTheOutputPath) {
  std::filesystem::create_directories(At("bbs/news"));
  WriteFile(At("bbs/news/NEWSLTR.BBS"), "@0E@In the output directory\r\n");
  WriteFile(At("NEWSLTR.BBS"), "not this one\r\n");
  // Drive D: is mapped to the scratch directory by the variable below, and BBS\NEWS must then
  // match bbs/news whatever the case. The other newsletter in the current directory shows that the
  // configured path wins over it.
  Settings("D:\\BBS\\NEWS", "The Sysop");
  const ToolRun run = View("", "BREVIUM_DRIVE_D='" + Root + "'");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "\x1b[0;93;40mIn the output directory\r\n\x1b[0m");
}

TEST_F(ViewTool, RawShowsTheMacros) {
  WriteFile(At("news.bbs"), "@CLS@\r\n@0F@Hi\r\n@PAUSE@\r\n");
  const ToolRun run = View("--raw news.bbs");
  EXPECT_EQ(run.Status, 0) << run.Err;
  // The colour code does both things here: it sets bright white and is shown as text. The pause
  // and the clear screen are shown but have no effect.
  EXPECT_EQ(run.Out, "@CLS@\r\n\x1b[0;97;40m@0F@Hi\r\n@PAUSE@\r\n\x1b[0m");
}

TEST_F(ViewTool, ExportsAnsiWithTheSysopAsAuthor) {
  Settings("", "Joe Sysop");
  WriteFile(At("NEWSLTR.BBS"), testing::StyleNewsletter(2, "Hi"));
  const ToolRun run = View("--ansi news.ans");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "") << "nothing shown while exporting";
  const std::string file = ReadFile(At("news.ans"));
  // An exported file is the text, one Ctrl+Z and a 128-byte SAUCE record, so 129 bytes come after
  // the text. The check comes first because the positions below are counted back from the end and
  // would wrap round on a shorter file.
  ASSERT_GT(file.size(), 129u);
  const std::string record = file.substr(file.size() - 128);
  const std::string text = file.substr(0, file.size() - 129);
  EXPECT_EQ(file[file.size() - 129], '\x1A');
  EXPECT_EQ(text.substr(0, 9), "\x1b[2J\x1b[H\r\n");
  // The frame is in code page 437 bytes here, where the terminal got UTF-8 line characters.
  EXPECT_NE(text.find(Blue + "\xC9\xCD\xCD"), std::string::npos);
  EXPECT_EQ(text.find('@'), std::string::npos);
  // Seven bytes of identifier and version come before the title, which is the name of the
  // newsletter file.
  EXPECT_EQ(record.substr(0, 7 + 11), "SAUCE00NEWSLTR.BBS");
  // The author field is 20 bytes wide, and a shorter name is filled up with blanks.
  EXPECT_EQ(record.substr(42, 20), "Joe Sysop           ");
  const std::time_t now = std::time(nullptr);
  char today[9];
  std::strftime(today, sizeof today, "%Y%m%d", std::localtime(&now));
  EXPECT_EQ(record.substr(82, 8), today);
  // The size is stored low byte first. Two of its bytes are compared, which is enough while the
  // text stays under 65536 bytes. It counts the text without the Ctrl+Z and the record.
  EXPECT_EQ(static_cast<unsigned char>(record[90]) | static_cast<unsigned char>(record[91]) << 8,
            text.size());
  // Two little-endian numbers: 0x50 is 80 columns and 7 is the number of rows.
  EXPECT_EQ(record.substr(96, 4), std::string("\x50\x00\x07\x00", 4));
  EXPECT_EQ(record.substr(106, 7), "IBM VGA");
}

TEST_F(ViewTool, WritesAPicture) {
  WriteFile(At("NEWSLTR.BBS"), testing::StyleNewsletter(3, "Hi"));
  const ToolRun run = View("--png news.png --ansi news.ans");
  EXPECT_EQ(run.Status, 0) << run.Err;
  const std::string png = ReadFile(At("news.png"));
  // Eight bytes of signature, four of chunk length, four of chunk type, then width and height of
  // four bytes each: 24 in all before anything else.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The width is stored high byte first: 0x0280 is 640, which is 80 columns of 8 pixels.
  EXPECT_EQ(png.substr(16, 4), std::string("\0\0\x02\x80", 4)) << "640 pixels wide";
  EXPECT_TRUE(std::filesystem::exists(At("news.ans")));
}

TEST_F(ViewTool, LineOfMegabytesIsShownWrapped) {
  WriteFile(At("long.bbs"), std::string(8 << 20, 'x'));
  const ToolRun run = View("long.bbs");
  EXPECT_EQ(run.Status, 0) << run.Err;
  // 8388608 characters fill 104857 whole rows and leave 48 over, so there are 104857 added line
  // ends of two bytes. The last 4 bytes are the closing reset, sent even though the text set no
  // colour.
  EXPECT_EQ(run.Out.size(), (8u << 20) + ((8u << 20) / 80) * 2 + 4);
}

TEST_F(ViewTool, BadInputIsToldAndFails) {
  std::filesystem::create_directory(At("folder"));
  // The literal is split because E is a hexadecimal digit and would be taken into the \x7f escape.
  // The length is given since the zero bytes would otherwise end the string early.
  WriteFile(At("program"), std::string("\x7f"
                                       "ELF\x02\x01\x01\0\0\0",
                                       10));
  WriteFile(At("ok.bbs"), "@0F@fine\r\n");
  std::string tall;
  // The loop includes 62500, so it makes 62501 lines, the number the message must name.
  for (int i = 0; i <= 62500; ++i) tall += "x\r\n";
  WriteFile(At("tall.bbs"), tall);
  struct Bad {
    const char* Arguments;
    const char* Message;
  };
  // The first case has no arguments and relies on no newsletter having been written in this
  // directory. The files made above serve the later cases, and the messages are looked for as
  // parts of the error text.
  const Bad cases[] = {
      {"", "no newsletter there yet"},
      {"missing.bbs", "missing.bbs: No such file or directory"},
      {"folder", "folder: is a directory"},
      {"program", "program: not a display file (it holds binary data)"},
      {"/dev/zero", "not an ordinary file"},
      {"--ansi nowhere/out.ans ok.bbs", "cannot write nowhere/out.ans: No such file or directory"},
      {"--png nowhere/out.png ok.bbs", "cannot write nowhere/out.png: No such file or directory"},
      {"--png tall.png tall.bbs", "tall.bbs: no picture: too long for a picture: 62501 lines"},
      {"--ansi", "--ansi needs a file name"},
      {"--colour ok.bbs", "unknown option --colour"},
      {"ok.bbs ok.bbs", "only one FILE"},
  };
  for (const Bad& c : cases) {
    const ToolRun run = View(c.Arguments);
    EXPECT_EQ(run.Status, 1) << c.Arguments;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Arguments << ": " << run.Err;
  }
  // A refused export must leave nothing behind: no half-made picture, and no directory created to
  // hold the output.
  EXPECT_FALSE(std::filesystem::exists(At("tall.png")));
  EXPECT_FALSE(std::filesystem::exists(At("nowhere")));
}

// The PNG's width and height, from its header.
std::pair<unsigned, unsigned> PngSize(const std::string& png) {
  // A file too short for the header or without the signature gives 0 by 0, which matches no
  // expected size.
  if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  // Puts four bytes together, high byte first: 0, 0, 2, 0x80 gives 640. The cast to unsigned char
  // keeps bytes from 0x80 up from being extended with sign bits.
  auto word = [&](std::size_t at) {
    return (unsigned(static_cast<unsigned char>(png[at])) << 24) |
           (unsigned(static_cast<unsigned char>(png[at + 1])) << 16) |
           (unsigned(static_cast<unsigned char>(png[at + 2])) << 8) |
           unsigned(static_cast<unsigned char>(png[at + 3]));
  };
  return {word(16), word(20)};
}

TEST_F(ViewTool, RipScreenIsPicturedOrToldWhereNoSixelsShow) {
  WriteFile(At("NEWSLTR.RIP"), "!|1K|*|S0109|B00000A0A|@0000@NOPAUSE@|w0000000010\r\n");
  const ToolRun picture = View("--png rip.png NEWSLTR.RIP");
  EXPECT_EQ(picture.Status, 0) << picture.Err;
  // The picture has the size of a RIP screen, however little of it the drawing covers.
  EXPECT_EQ(PngSize(ReadFile(At("rip.png"))), std::make_pair(640u, 350u));
  // Standard output here is a file: no terminal to draw sixels.
  const ToolRun shown = View("NEWSLTR.RIP");
  EXPECT_EQ(shown.Status, 1);
  EXPECT_EQ(shown.Out, "");
  EXPECT_NE(shown.Err.find("NEWSLTR.RIP: this terminal does not show sixel graphics"),
            std::string::npos)
      << shown.Err;
  // The refusal also names the option that would work without sixels.
  EXPECT_NE(shown.Err.find("--png OUT"), std::string::npos) << shown.Err;
  // The file as a RIP terminal receives it is a picture too.
  const ToolRun raw = View("--raw NEWSLTR.RIP");
  EXPECT_EQ(raw.Status, 1);
  EXPECT_NE(raw.Err.find("this terminal does not show sixel graphics"), std::string::npos)
      << raw.Err;
}

// The pixels of a RIP picture the viewer wrote; a file that is no such
// picture fails the test.
std::vector<rip::TRgb> PixelsOf(const std::string& png) {
  std::vector<rip::TRgb> pixels;
  if (!rip::DecodePngRgb({png.begin(), png.end()}, pixels) ||
      pixels.size() != std::size_t(rip::ScreenWidth) * rip::ScreenHeight) {
    ADD_FAILURE() << "not a 640x350 picture";
    pixels.assign(std::size_t(rip::ScreenWidth) * rip::ScreenHeight, rip::TRgb{1, 2, 3});
  }
  return pixels;
}

// Pixels lie row after row, so (5, 5) is at 5 * 640 + 5 = 3205. Nothing checks the range here: x
// must be below 640 and y below 350.
rip::TRgb PixelOf(const std::vector<rip::TRgb>& pixels, int x, int y) {
  return pixels[static_cast<std::size_t>(y) * rip::ScreenWidth + x];
}

// The colours are compared exactly, so these must be the very values the picture writer gives for
// the palette.
const rip::TRgb RipBlack{0, 0, 0};
const rip::TRgb RipRed{170, 0, 0};
const rip::TRgb RipGreen{0, 170, 0};
const rip::TRgb RipWhite{255, 255, 255};

// Whether the 8x8 cell at a column and row holds the colour.
bool CellHolds(const std::vector<rip::TRgb>& pixels, int column, int row, rip::TRgb colour) {
  // Cells count from 0: column 1, row 1 covers pixels 8 to 15 both ways. One matching pixel is
  // enough, so this tells that something is drawn there, not what.
  for (int y = row * 8; y < row * 8 + 8; ++y)
    for (int x = column * 8; x < column * 8 + 8; ++x)
      if (PixelOf(pixels, x, y) == colour) return true;
  return false;
}

// A red page, a pause, a green page, a pause, a cleared screen.
const std::string PagedRip =
    "!|*|S0104|B00000K0K\r\n!|@0008@PAUSE@\r\n!|S0102|B00000K0K\r\n@PAUSE@\r\n@CLS@\r\n";

TEST_F(ViewTool, RipPicturesAtEachPauseAndAtTheEnd) {
  WriteFile(At("NEWSLTR.RIP"), PagedRip);
  // The directory is made by the shell just before the tool starts, since the tool does not create
  // it.
  const ToolRun run = View("--png out/news.png NEWSLTR.RIP", "mkdir out &&");
  EXPECT_EQ(run.Status, 0) << run.Err;
  // A page's number goes before the extension, and the state at the end of the file takes the
  // plain name. Coordinates are in base 36, so each bar runs from 0 to 20 and the pixel at (5, 5)
  // lies inside it.
  EXPECT_EQ(PixelOf(PixelsOf(ReadFile(At("out/news-1.png"))), 5, 5), RipRed);
  EXPECT_EQ(PixelOf(PixelsOf(ReadFile(At("out/news-2.png"))), 5, 5), RipGreen);
  // Black because the clear screen after the second pause wiped the green bar.
  EXPECT_EQ(PixelOf(PixelsOf(ReadFile(At("out/news.png"))), 5, 5), RipBlack);
  EXPECT_FALSE(std::filesystem::exists(At("out/news-3.png")));
}

TEST_F(ViewTool, RawRipPictureIsTheFileAsItStands) {
  WriteFile(At("NEWSLTR.RIP"), PagedRip);
  // The name has no extension, so a numbered page would be called raw-1; the last check looks for
  // that.
  const ToolRun run = View("--raw --png raw NEWSLTR.RIP");
  EXPECT_EQ(run.Status, 0) << run.Err;
  const std::vector<rip::TRgb> png = PixelsOf(ReadFile(At("raw")));
  // The macros are drawn as text on the first two rows; the green bar
  // stays below them: nothing is cleared.
  EXPECT_TRUE(CellHolds(png, 0, 0, RipWhite));
  EXPECT_TRUE(CellHolds(png, 1, 1, RipWhite));
  // Two text rows of 8 pixels end at 15 and the bar ends at 20, so (18, 18) is below the text but
  // still in the bar.
  EXPECT_EQ(PixelOf(png, 18, 18), RipGreen);
  EXPECT_FALSE(std::filesystem::exists(At("raw-1")));
}

// RIPterm's own folder, beside the project where it is there.
const std::string RipTermFonts =
    std::string(BREVIUM_SOURCE_DIR) + "/../shared/peers/ripterm/RIPTERM/FONTS";

TEST_F(ViewTool, FontsComeFromTheFolderGiven) {
  WriteFile(At("NEWSLTR.RIP"), "!|c0F|Y01000400|@0A0AHello\r\n");
  // Without a folder the text is still drawn, with other strokes than the TRIP.CHR font gives;
  // this picture is the one to differ from below.
  ASSERT_EQ(View("--png hershey.png NEWSLTR.RIP").Status, 0);
  const ToolRun none = View("--fonts nowhere --png none.png NEWSLTR.RIP");
  // A folder without fonts is an error. The tool does not quietly fall back on the strokes used
  // above, and no picture is written.
  EXPECT_EQ(none.Status, 1);
  EXPECT_NE(none.Err.find("nowhere: no RIP fonts there"), std::string::npos) << none.Err;
  EXPECT_FALSE(std::filesystem::exists(At("none.png")));
  EXPECT_EQ(View("--fonts").Status, 1);
  // The checks above need no outside files and have already run; the rest is skipped where the
  // fonts are not installed.
  if (!std::filesystem::exists(RipTermFonts + "/TRIP.CHR")) GTEST_SKIP() << "no " << RipTermFonts;
  const ToolRun own = View("--fonts '" + RipTermFonts + "' --png own.png NEWSLTR.RIP");
  EXPECT_EQ(own.Status, 0) << own.Err;
  EXPECT_NE(ReadFile(At("own.png")), ReadFile(At("hershey.png")));
  // The folder's names are found in any case.
  std::filesystem::create_directory(At("fonts"));
  // The new folder holds this one font under a lower-case name, so an equal picture shows both
  // that the name was found and that the other fonts were not needed.
  WriteFile(At("fonts/trip.chr"), ReadFile(RipTermFonts + "/TRIP.CHR"));
  const ToolRun lower = View("--fonts fonts --png lower.png NEWSLTR.RIP");
  EXPECT_EQ(lower.Status, 0) << lower.Err;
  EXPECT_EQ(ReadFile(At("lower.png")), ReadFile(At("own.png")));
}

TEST_F(ViewTool, IconsComeFromTheFolderGiven) {
  WriteFile(At("NEWSLTR.RIP"), "!|1I0A0A00000BATTERY\r\n");
  const ToolRun none = View("--icons nowhere --png none.png NEWSLTR.RIP");
  EXPECT_EQ(none.Status, 1);
  EXPECT_NE(none.Err.find("nowhere: no such folder of icons"), std::string::npos) << none.Err;
  EXPECT_EQ(View("--icons").Status, 1);
  // With no icon folder given, a missing icon is left out and the picture still succeeds, unlike a
  // wrong folder name, which fails above.
  ASSERT_EQ(View("--png left-out.png NEWSLTR.RIP").Status, 0);
  // The icon's corner is at 0A, 0A, which is (10, 10) in base 36. The pixel looked at is 20 to the
  // right and 10 down from it, and is black while the icon is missing.
  EXPECT_EQ(PixelOf(PixelsOf(ReadFile(At("left-out.png"))), 30, 20), RipBlack);
  const std::string icons = RipTermFonts + "/../ICONS";
  if (!std::filesystem::exists(icons + "/BATTERY.ICN")) GTEST_SKIP() << "no " << icons;
  const ToolRun own = View("--icons '" + icons + "' --png own.png NEWSLTR.RIP");
  EXPECT_EQ(own.Status, 0) << own.Err;
  EXPECT_NE(PixelOf(PixelsOf(ReadFile(At("own.png"))), 30, 20), RipBlack);
}

TEST_F(ViewTool, BoardNameIsTheOneGiven) {
  WriteFile(At("news.bbs"), "Welcome to @BBS@\r\n");
  // BBS is the name used when none is given.
  EXPECT_EQ(View("news.bbs").Out, "Welcome to BBS\r\n\x1b[0m");
  EXPECT_EQ(View("--bbs 'Caf\xC3\xA9 Noir' news.bbs").Out,
            "Welcome to Caf\xC3\xA9 Noir\r\n\x1b[0m");
  const ToolRun ansi = View("--bbs Owl --ansi news.ans news.bbs");
  EXPECT_EQ(ansi.Status, 0) << ansi.Err;
  // The 17 bytes are 14 of text, the line end and the Ctrl+Z. No reset comes between, since the
  // text set no colour; the same file shown on a terminal does end with one.
  EXPECT_EQ(ReadFile(At("news.ans")).substr(0, 17), "Welcome to Owl\r\n\x1A");
  EXPECT_EQ(View("--bbs").Status, 1);
  // In a RIP picture the name is drawn where the macro was.
  WriteFile(At("NEWSLTR.RIP"), "!|c0F|@0000@BBS@\r\n");
  ASSERT_EQ(View("--png plain.png NEWSLTR.RIP").Status, 0);
  ASSERT_EQ(View("--bbs WWW --png named.png NEWSLTR.RIP").Status, 0);
  // "BBS" is three letters, "WWW" too; only the name differs.
  EXPECT_NE(ReadFile(At("plain.png")), ReadFile(At("named.png")));
  const std::vector<rip::TRgb> named = PixelsOf(ReadFile(At("named.png")));
  // The three letters take columns 0 to 2. An empty column 3 shows that the five characters of the
  // macro were replaced, not drawn over.
  EXPECT_TRUE(CellHolds(named, 2, 0, RipWhite));
  EXPECT_FALSE(CellHolds(named, 3, 0, RipWhite));
}

TEST_F(ViewTool, FullOutputIsTold) {
  WriteFile(At("ok.bbs"), "@0F@fine\r\n");
  // Writes to /dev/full fail as on a full disk. The failure may not appear until buffered output
  // is flushed, so the tool has to check that too before it exits with 0.
  const ToolRun run = View("ok.bbs", "", "/dev/full");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("standard output: No space left on device"), std::string::npos) << run.Err;
}

// What is already under an output's name decides how it is written: a
// file is replaced keeping its mode (and, for root, its owner), a device
// or a FIFO takes the bytes in place, the sysop's own link leads to its
// file, another user's link anywhere on the way is refused.
TEST_F(ViewTool, OutputsRespectWhatIsThere) {
  WriteFile(At("ok.bbs"), "@0F@fine\r\n");
  // Empty where the test cannot act for a second user. The steps about ownership are then left
  // out, and the rest still runs up to the skip below.
  const auto other = testutil::FindOtherUser();
  WriteFile(At("kept.ans"), "old");
  ASSERT_EQ(chmod(At("kept.ans").c_str(), 0640), 0);
  if (other) {
    ASSERT_EQ(chown(At("kept.ans").c_str(), other->Uid, other->Gid), 0);
  }
  ToolRun run = View("--ansi kept.ans ok.bbs");
  EXPECT_EQ(run.Status, 0) << run.Err;
  struct stat st {};
  // lstat looks at the name itself and does not follow a link, which matters for the link checks
  // that reuse st.
  ASSERT_EQ(lstat(At("kept.ans").c_str(), &st), 0);
  // The mask removes the file type and keeps the permission bits with the set-id and sticky bits.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (other) {
    EXPECT_EQ(st.st_uid, other->Uid);
  }
  EXPECT_NE(ReadFile(At("kept.ans")).find("fine"), std::string::npos);

  // The sysop's own link: its file gets the picture, the link stays.
  std::filesystem::create_directory(At("store"));
  // Nothing has written store/news.ans yet, so the link points to a missing file and the tool has
  // to create it there.
  ASSERT_TRUE(testutil::PlantLink(At("store/news.ans"), At("own.ans")));
  run = View("--ansi own.ans ok.bbs");
  EXPECT_EQ(run.Status, 0) << run.Err;
  ASSERT_EQ(lstat(At("own.ans").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_NE(ReadFile(At("store/news.ans")).find("fine"), std::string::npos);

  // A FIFO: read by whoever waits on it, and still a FIFO afterwards.
  ASSERT_EQ(mkfifo(At("pipe").c_str(), 0600), 0);
  std::string piped;
  // Opening a FIFO waits for the other end, so the reader must be waiting in a thread of its own
  // while the tool runs. Joining it first makes piped complete before it is looked at.
  std::thread reader([&] { piped = ReadFile(At("pipe")); });
  run = View("--ansi pipe ok.bbs");
  reader.join();
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(piped.find("fine"), std::string::npos);
  ASSERT_EQ(lstat(At("pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  // Making device nodes and giving links to another user takes rights an ordinary run lacks, so
  // everything that needs them stands after this point.
  if (!other) GTEST_SKIP() << testutil::NoOtherUser << " (devices and other users' links)";
  // A device node (the null device's numbers): written to, never replaced.
  ASSERT_EQ(mknod(At("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  run = View("--ansi null ok.bbs");
  EXPECT_EQ(run.Status, 0) << run.Err;
  ASSERT_EQ(lstat(At("null").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));

  ASSERT_TRUE(testutil::PlantLink(At("store/news.ans"), At("theirs.ans"), other));
  // One foreign link is the output's own name, the other a directory on the way to it: both places
  // are checked by the loop.
  ASSERT_TRUE(testutil::PlantLink(At("store"), At("theirdir"), other));
  // Replaces what the earlier export left, so that a write through either link would show.
  WriteFile(At("store/news.ans"), "precious");
  for (const std::string output : {"theirs.ans", "theirdir/news.ans"}) {
    SCOPED_TRACE(output);
    run = View("--ansi " + output + " ok.bbs");
    EXPECT_EQ(run.Status, 1);
    // Compared whole, so the refusal must be the sole message.
    EXPECT_EQ(run.Err, "brevium-view: cannot write " + output +
                           ": is a link that belongs to another user; remove the link to go on\n");
    EXPECT_EQ(ReadFile(At("store/news.ans")), "precious");
  }
}

TEST_F(ViewTool, AWritePastTheFileSizeLimitIsToldAndTheOldFileStays) {
  struct Case {
    const char* Arguments;
    const char* Out;
    const char* Message;
  };
  const Case cases[] = {
      {"--ansi news.ans ok.bbs", "news.ans", "cannot write news.ans: File too large"},
      // The picture is drawn from a file in memory, which the limit counts too.
      {"--png news.png ok.bbs", "news.png",
       "ok.bbs: no picture: cannot hold the picture's text: File too large"},
  };
  // Written by the test itself, which is not under the limit; the newsletter is large enough that
  // its output passes 512 bytes.
  WriteFile(At("ok.bbs"), testing::StyleNewsletter(1, "Hi"));
  for (const Case& c : cases) {
    WriteFile(At(c.Out), "old file");
    // The limit is set in the shell that starts the tool and ends with it. Passing it raises a
    // signal that by default kills the process, so exit code 1 with a message means the tool met
    // it as a failed write.
    const ToolRun run = View(c.Arguments, "ulimit -f 1;");  // 512 bytes
    EXPECT_EQ(run.Status, 1) << c.Arguments;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Arguments << ": " << run.Err;
    // The old bytes survive because the new ones do not go into the file before they are complete.
    EXPECT_EQ(ReadFile(At(c.Out)), "old file") << c.Arguments;
  }
  std::vector<std::string> names;
  // The listing would show a temporary file left by a failed write. It is sorted because a
  // directory has no fixed order.
  for (const auto& entry : std::filesystem::directory_iterator(Root))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"news.ans", "news.png", "ok.bbs"}));
}

TEST_F(ViewTool, UnreadableFileIsTold) {
  // Permission bits do not stop root, so the file would open and the expected error could not
  // occur.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  WriteFile(At("secret.bbs"), "x");
  chmod(At("secret.bbs").c_str(), 0);
  const ToolRun run = View("secret.bbs");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("secret.bbs: Permission denied"), std::string::npos) << run.Err;
}

TEST_F(ViewTool, HelpExplainsIt) {
  const ToolRun run = View("--help");
  EXPECT_EQ(run.Status, 0);
  // The help goes to standard output with status 0, as an answer and not as an error.
  EXPECT_EQ(run.Out.substr(0, 20), "Usage: brevium-view ");
  EXPECT_NE(run.Out.find("--ansi OUT"), std::string::npos);
  EXPECT_NE(run.Out.find("--png OUT"), std::string::npos);
}

// One run writes the page for the web and the files for other boards, all
// from the same screen, and shows nothing.
TEST_F(ViewTool, ExportsForOtherBoardsAndTheWeb) {
  WriteFile(At("NEWSLTR.BBS"), "@CLS@\r\n@1F@Hi\r\n@PAUSE@\r\n");
  const ToolRun run = View("--html n.html --pcboard n.pcb --pipe n.pipe --synchronet n.msg");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "");
  // The colour takes this board's form, @X and the same two digits. The file ends by setting light
  // grey on black again.
  EXPECT_EQ(ReadFile(At("n.pcb")), "@CLS@\r\n@X1FHi\r\n@PAUSE@\r\n@X07");
  // Foreground 15 is bright white and 17 is background 1 counted from 16, so 1F becomes |15|17.
  // The pause has no counterpart here and leaves an empty line.
  EXPECT_EQ(ReadFile(At("n.pipe")), "\x1b[2J\x1b[H\r\n|15|17Hi\r\n\r\n|07|16");
  // H is high intensity and 4 a blue background. The literal is split there since 4 would
  // otherwise join the \x01 escape. The pause survives as a code of its own.
  EXPECT_EQ(ReadFile(At("n.msg")),
            "\x01L\r\n\x01H\x01"
            "4Hi\r\n\x01P\r\n\x01N");
  const std::string html = ReadFile(At("n.html"));
  EXPECT_NE(html.find("<title>NEWSLTR.BBS</title>"), std::string::npos);
  // A browser drops the first line end after the pre tag, so the second one is the empty row left
  // by the clear screen. The classes carry the digits of the code: foreground f, background 1.
  EXPECT_NE(html.find("<body>\n<pre>\n\n<span class=\"ff b1\">Hi</span></pre>\n</body>"),
            std::string::npos)
      << html;
}

TEST_F(ViewTool, RawExportsKeepTheMacrosAsText) {
  WriteFile(At("news.bbs"), "@CLS@\r\n");
  const ToolRun run = View("--raw --pipe n.pipe --html n.html news.bbs");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(ReadFile(At("n.pipe")), "@CLS@\r\n");
  // The macro stays on the first row, after the one line end that the browser drops.
  EXPECT_NE(ReadFile(At("n.html")).find("<pre>\n@CLS@</pre>"), std::string::npos);
}

TEST_F(ViewTool, ExportWithoutAFileNameIsTold) {
  for (const char* option : {"--html", "--pcboard", "--pipe", "--synchronet"}) {
    // The option is the last argument, so there is nothing to take as its value. The tool must say
    // so and not go on to look for a newsletter.
    const ToolRun run = View(option);
    EXPECT_EQ(run.Status, 1) << option;
    EXPECT_NE(run.Err.find(std::string(option) + " needs a file name"), std::string::npos)
        << run.Err;
  }
  WriteFile(At("ok.bbs"), "x");
  const ToolRun run = View("--html nowhere/n.html ok.bbs");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("cannot write nowhere/n.html"), std::string::npos) << run.Err;
}

TEST_F(ViewTool, HelpNamesWhichBoardReadsWhich) {
  const ToolRun run = View("--help");
  for (const char* said : {"--html OUT", "--pcboard OUT", "PCBoard", "--pipe OUT", "Mystic",
                           "Renegade", "ENiGMA", "--synchronet OUT", "Synchronet"})
    EXPECT_NE(run.Out.find(said), std::string::npos) << said;
}

}  // namespace
}  // namespace view
