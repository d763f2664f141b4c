// brevium-view [FILE]: a Wildcat! display file as callers see it, and the
// same screen exported for boards and viewers that read ANSI.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ansi_export.h"
#include "ansi_picture.h"
#include "clock.h"
#include "config.h"
#include "cp437.h"
#include "dos_error.h"
#include "file_kind.h"
#include "file_size_limit.h"
#include "html_export.h"
#include "path.h"
#include "pcboard_export.h"
#include "pipe_export.h"
#include "rip_display.h"
#include "rip_resources.h"
#include "shown_text.h"
#include "synchronet_export.h"
#include "version_text.h"
#include "view_files.h"
#include "view_terminal.h"

namespace {

using brevium::tool::DisplayFile;

constexpr int ExitFailure = 1;

constexpr std::string_view HelpText =
    "Usage: brevium-view [--raw] [--nopage] [--bbs NAME] [--fonts DIR] [--icons DIR]\n"
    "                    [--ansi OUT] [--png OUT] [--html OUT] [--pcboard OUT]\n"
    "                    [--pipe OUT] [--synchronet OUT] [FILE]\n"
    "\n"
    "Shows a Wildcat! display file as a caller's ANSI terminal shows it:\n"
    "@XY@ colour codes as colours, code page 437 as UTF-8, @CLS@ clears,\n"
    "@PAUSE@ and each full screen wait for a key (when a person watches),\n"
    "lines wrap at 80 columns. A RIPscrip file (NEWSLTR.RIP) is shown as a\n"
    "caller's RIP terminal shows it, in sixel graphics, on a terminal that\n"
    "draws them: the board's macros acted on as for display text, ANSI\n"
    "colours and cursor moves in its text window, a screen at each @PAUSE@.\n"
    "Without FILE: the NEWSLTR.BBS in the output directory that BREVIUM.CFG\n"
    "in the current directory names.\n"
    "\n"
    "  --raw       show the board's macros (@CLS@, @PAUSE@, @NOSTOP@ ...) and\n"
    "              the colour codes as text instead of acting on them; a RIP\n"
    "              file as a RIP terminal fed the file itself shows it, one\n"
    "              screen without pauses\n"
    "  --nopage    no prompt after each full screen; @PAUSE@ still waits\n"
    "  --bbs NAME  the board's name, which @BBS@ becomes (default BBS)\n"
    "  --fonts DIR draw RIP text in the RIP terminal's own fonts: the BGI\n"
    "              stroke fonts (TRIP.CHR ...) in DIR, and RIPTERM.FNT in DIR\n"
    "              or above it; without it, free Hershey and PC fonts\n"
    "  --icons DIR draw the icons (*.ICN) of RIP icon buttons and load-icon\n"
    "              commands from DIR; without it they are left out\n"
    "  --ansi OUT  write an ANSI file (code page 437, SGR colours, a SAUCE\n"
    "              record with the sysop's name) for other boards and viewers\n"
    "  --png OUT   write a PNG picture of the 80-column screen (IBM VGA font),\n"
    "              of a RIPscrip file the 640x350 screen of a RIP terminal;\n"
    "              a RIP file with k pauses also gives OUT-1.png ... OUT-k.png,\n"
    "              the screen at each pause (OUT.png is the screen at the end)\n"
    "  --html OUT  write one HTML page for the board's web site: the screen in\n"
    "              its colours, a divider at each pause; any browser reads it\n"
    "  --pcboard OUT     write PCBoard @X codes (white on blue: @X1F), for\n"
    "                    PCBoard-style boards and ansilove -t pcb\n"
    "  --pipe OUT        write pipe codes (|15|17), for Mystic, Renegade, ENiGMA\n"
    "  --synchronet OUT  write Ctrl-A codes (^AW^AH^A4), for Synchronet\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "The --html, --pcboard, --pipe and --synchronet files keep the macros as\n"
    "text too when --raw is given. With an export or --png nothing is shown.\n"
    "Exit status: 0 when done, 1 when the file cannot be read or is not a\n"
    "display file, an output cannot be written, or the command line is wrong.\n";

// The exports that are text for another board or a browser: each option
// and the writer in view/ that makes its file.
struct TextExportOption {
  // Compared with the whole argument, so it includes the two dashes.
  std::string_view Option;
  std::string (*Write)(std::string_view text, const view::ExportInfo& info);
};

// ParseArguments and Run both work from this table, so a new format needs a row here and its lines
// in HelpText, but no new branch.
constexpr TextExportOption TextExportOptions[] = {
    {"--html", view::HtmlFileOf},
    {"--pcboard", view::PcboardFileOf},
    {"--pipe", view::PipeFileOf},
    {"--synchronet", view::SynchronetFileOf},
};

// One export asked for. Format points into TextExportOptions, which lasts as long as the program.
struct TextExport {
  const TextExportOption* Format;
  std::string Out;
};

// What the command line asked for. An unset File means the newsletter in the output directory, and
// an unset output means that export was not asked for.
struct Request {
  std::optional<std::string> File;
  std::optional<std::string> AnsiOut;
  std::optional<std::string> PngOut;
  // A list, so the same option given twice writes two files, in command line order; a second
  // --ansi or --png replaces the first instead.
  std::vector<TextExport> TextExports;
  bool Raw = false;
  bool NoPage = false;
  std::string BbsName{view::DefaultBbsName};  // UTF-8, as typed
  std::optional<std::string> FontsDir;
  std::optional<std::string> IconsDir;
};

// The null result for an unknown option lets ParseArguments go on to its later branches.
const TextExportOption* TextExportNamed(std::string_view option) {
  for (const TextExportOption& format : TextExportOptions)
    if (format.Option == option) return &format;
  return nullptr;
}

// One line on standard error; `why` is UTF-8 and may hold names.
void Complain(const std::string& why) {
  std::fprintf(stderr, "brevium-view: %s\n", dos::ShownText(why).c_str());
}

// Returns the status so that ParseArguments can complain and end the run in one statement.
int Usage(const std::string& why) {
  Complain(why);
  std::fputs("Try 'brevium-view --help'.\n", stderr);
  return ExitFailure;
}

// Returns an exit status when the command line is done with (help, an
// error), nothing when `request` is ready.
std::optional<int> ParseArguments(int argc, char** argv, Request& request) {
  // Cleared by "--"; from then on an argument is taken as a file name even when it starts with a
  // dash.
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--help") {
      std::fwrite(HelpText.data(), 1, HelpText.size(), stdout);
      return 0;
    } else if (options && arg == "--version") {
      std::printf("brevium-view %s\n", std::string(brevium::VersionText).c_str());
      return 0;
    } else if (options && arg == "--raw") {
      request.Raw = true;
    } else if (options && arg == "--nopage") {
      request.NoPage = true;
    } else if (options && arg == "--bbs") {
      // The next argument is taken as the value whatever it looks like: "--bbs --raw" names the
      // board "--raw" and leaves raw mode off.
      if (i + 1 >= argc) return Usage("--bbs needs a name");
      request.BbsName = argv[++i];
    } else if (options && (arg == "--fonts" || arg == "--icons")) {
      if (i + 1 >= argc) return Usage(std::string(arg) + " needs a folder");
      (arg == "--fonts" ? request.FontsDir : request.IconsDir) = argv[++i];
    } else if (options && (arg == "--ansi" || arg == "--png")) {
      if (i + 1 >= argc) return Usage(std::string(arg) + " needs a file name");
      (arg == "--ansi" ? request.AnsiOut : request.PngOut) = argv[++i];
    } else if (const TextExportOption* format = options ? TextExportNamed(arg) : nullptr) {
      if (i + 1 >= argc) return Usage(std::string(arg) + " needs a file name");
      request.TextExports.push_back({format, argv[++i]});
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      return Usage("unknown option " + std::string(arg));
    } else if (!request.File) {
      // A lone "-" also ends up here, because the option test above wants more than one character.
      request.File = argv[i];
    } else {
      return Usage("only one FILE");
    }
  }
  return std::nullopt;
}

// The author comes from the configuration, so LoadConfig must have run before; Run sees to that.
// The clock is read once, so year, month and day belong to the same moment.
view::SauceInfo SauceFor(const DisplayFile& file) {
  const dos::DosDateTime now = dos::CurrentClock().Now();
  view::SauceInfo info;
  info.Title = dos::Utf8ToCp437Lossy(file.Name);
  info.Author = std::string(brevium::Config.FromName.Text());
  info.Year = now.Year;
  info.Month = now.Month;
  info.Day = now.Day;
  return info;
}

// What each kind of file can be turned into.
struct Renderers {
  // Each function returns an exit status, 0 when done. Errors thrown on the way pass through to
  // main, which prints them.
  int (*Show)(const DisplayFile&, const Request&);
  int (*Ansi)(const DisplayFile&, const Request&, const std::string& out);
  int (*Picture)(const DisplayFile&, const Request&, const std::string& out);
};

// The name is typed as UTF-8 but takes the place of @BBS@ in code page 437 text, so it is
// converted first.
std::string BbsNameOf(const Request& request) { return dos::Utf8ToCp437Lossy(request.BbsName); }

int ShowText(const DisplayFile& file, const Request& request) {
  // The second option says whether to page, the opposite of NoPage, hence the negation.
  if (brevium::tool::ShowOnTerminal(file.Bytes,
                                    {request.Raw, !request.NoPage, BbsNameOf(request)}) == 0)
    return 0;
  Complain(std::string("standard output: ") + std::strerror(errno));
  return ExitFailure;
}

// Serves RIP files as well as text, see RenderersFor. The null pointer stands where WritePicture
// asks for the row count, which is not needed here.
int WriteAnsi(const DisplayFile& file, const Request& request, const std::string& out) {
  brevium::tool::WriteWholeFile(
      out, view::AnsiFileOf(file.Bytes, SauceFor(file), nullptr, BbsNameOf(request)));
  return 0;
}

// The picture is drawn from the ANSI export and not from the display file itself, so a change to
// AnsiFileOf shows in the PNG too. The export also reports the row count that the drawing needs.
int WritePicture(const DisplayFile& file, const Request& request, const std::string& out) {
  std::size_t rows = 0;
  const std::string ansi = view::AnsiFileOf(file.Bytes, SauceFor(file), &rows, BbsNameOf(request));
  const view::PictureResult picture = view::RenderAnsiPicture(ansi, rows);
  // A failed drawing ends here, before the output file is touched.
  if (!picture.Ok()) {
    Complain(file.Shown + ": no picture: " + picture.Error);
    return ExitFailure;
  }
  brevium::tool::WriteWholeFile(out, picture.Png);
  return 0;
}

// A RIP screen is shown and pictured as a caller's RIP terminal draws it
// (with --raw as one fed the file itself); its ANSI export is what a
// caller without RIP graphics gets.
struct RipView {
  // Options holds plain pointers to Fonts and Icons of the same object, so a copied or moved
  // RipView would still point into the old one.
  std::optional<rip::TRipFonts> Fonts;
  rip::TIconReader Icons;
  brevium::tool::RipViewOptions Options;
};

// The fonts and icons live as long as the options that point at them.
std::unique_ptr<RipView> RipViewOf(const Request& request) {
  // On the heap the object keeps its address while the pointer to it is returned, so the pointers
  // inside Options stay good.
  auto view = std::make_unique<RipView>();
  if (request.FontsDir) view->Fonts = brevium::tool::LoadTerminalFonts(*request.FontsDir);
  if (request.IconsDir) view->Icons = brevium::tool::IconReaderOf(*request.IconsDir);
  // Filled last, once the fonts and icons are in place. Without a folder the pointer is null.
  view->Options = {request.Raw, BbsNameOf(request), view->Fonts ? &*view->Fonts : nullptr,
                   view->Icons ? &view->Icons : nullptr};
  return view;
}

int ShowRip(const DisplayFile& file, const Request& request) {
  // Held in a local so that the fonts and icons outlive the call that draws with them.
  const auto view = RipViewOf(request);
  return brevium::tool::ShowRipOnTerminal(file.Shown, file.Bytes, view->Options);
}

int WriteRipPicture(const DisplayFile& file, const Request& request, const std::string& out) {
  // The temporary view lives until the end of this statement, so the pointers in Options hold for
  // the whole call. Keeping a copy of Options for a later statement would leave them dangling.
  brevium::tool::WriteRipPictures(out, file.Bytes, RipViewOf(request)->Options);
  return 0;
}

// Any kind but Ripscrip gets the text set; Run has turned binary files away before. The tables are
// static because a reference to them is returned.
const Renderers& RenderersFor(view::FileKind kind) {
  static const Renderers text{ShowText, WriteAnsi, WritePicture};
  static const Renderers rip{ShowRip, WriteAnsi, WriteRipPicture};
  return kind == view::FileKind::Ripscrip ? rip : text;
}

int Run(const Request& request) {
  // Comes first because the settings name the directory of the default newsletter and the author
  // that SauceFor puts in the record.
  brevium::LoadConfig();
  const DisplayFile file = request.File ? brevium::tool::ReadNamedFile(*request.File)
                                        : brevium::tool::ReadNewsletterFile();
  const view::FileKind kind = view::ClassifyFile(file.Name, file.Bytes);
  // Tested before any output is written, so a refused file leaves nothing behind.
  if (kind == view::FileKind::Binary) {
    Complain(file.Shown + ": not a display file (it holds binary data)");
    return ExitFailure;
  }
  const Renderers& renderers = RenderersFor(kind);
  // The screen is used only when no export was asked for; one export of any kind is enough to keep
  // the terminal quiet.
  if (!request.AnsiOut && !request.PngOut && request.TextExports.empty())
    return renderers.Show(file, request);
  // The outputs are made in a fixed order, ANSI, then the text formats, then the picture, whatever
  // the order on the command line. A failure stops the rest, and files finished before it stay.
  if (request.AnsiOut) {
    if (const int status = renderers.Ansi(file, request, *request.AnsiOut); status != 0)
      return status;
  }
  // These writers get the file's bytes directly, with no choice by kind, so a RIP file goes
  // through the same ones as text. Raw reaches them here, while WriteAnsi does not use it.
  for (const TextExport& text : request.TextExports)
    brevium::tool::WriteWholeFile(text.Out,
                                  text.Format->Write(file.Bytes, {file.Name, request.Raw}));
  // The picture is last, so its status can serve as the status of the run.
  if (request.PngOut) return renderers.Picture(file, request, *request.PngOut);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  dos::ReportFileSizeLimitAsWriteError();
  dos::SetDriveVariablePrefix(brevium::DriveVariablePrefix);
  Request request;
  if (const std::optional<int> done = ParseArguments(argc, argv, request)) return *done;
  try {
    // ParseArguments has settled help and usage errors by now; what is thrown from here on
    // concerns files.
    return Run(request);
  } catch (const brevium::tool::ViewFileError& e) {
    Complain(e.what());
  } catch (const dos::DosError& e) {
    // The DOS error text is in code page 437 and Complain wants UTF-8; the message of a
    // ViewFileError is passed on as it is.
    Complain(dos::Cp437ToUtf8(dos::FileErrorText(e)));
  }
  // Reached only after one of the handlers above has printed its line.
  return ExitFailure;
}
