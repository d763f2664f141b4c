/*
 * Checks every argument before answering any, so "--help bogus" prints no help but a complaint and
 * the synopsis on standard error, with status 2. A returned number is the exit status for main; an
 * empty result lets main go on to the console and the full-screen interface.
 */
#include "command_line.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "shown_text.h"
#include "version_text.h"

namespace brevium {
namespace {

constexpr int ExitUsage = 2;

constexpr std::string_view Synopsis =
    "Usage: brevium\n"
    "       brevium --help | --version\n";

constexpr std::string_view Description =
    "\n"
    "The newsletter editor for the sysop of a Wildcat! BBS: type the\n"
    "newsletter in its full-screen editor, and on save it writes NEWSLTR.BBS\n"
    "(and NEWSLTR.RIP when RIP graphics are on). Start it in the directory\n"
    "that holds, or is to hold, its settings file BREVIUM.CFG. It draws on\n"
    "the terminal /dev/tty, so standard input and output may be redirected.\n"
    "F1 in the program, and 'man brevium', tell the rest.\n"
    "\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

void Write(std::string_view text, std::FILE* to) { std::fwrite(text.data(), 1, text.size(), to); }

bool IsKnown(std::string_view arg) { return arg == "--help" || arg == "--version"; }

}  // namespace

std::optional<int> HandleCommandLine(int argc, const char* const* argv) {
  // Also covers an argc of 0; past this line argv[1] exists.
  if (argc < 2) return std::nullopt;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (IsKnown(arg)) continue;
    // An argument without a leading dash, the empty one included, gets the second wording.
    const std::string why = arg.starts_with("-") ? "unknown option " : "takes no arguments: ";
    // The argument may hold control characters, so the whole message goes through ShownText before
    // it reaches the terminal.
    std::fprintf(stderr, "brevium: %s\n", dos::ShownText(why + std::string(arg)).c_str());
    Write(Synopsis, stderr);
    return ExitUsage;
  }
  // The first of them answers, as other programs do.
  if (std::string_view(argv[1]) == "--help") {
    Write(Synopsis, stdout);
    Write(Description, stdout);
  } else {
    std::printf("brevium %s\n", std::string(VersionText).c_str());
  }
  return 0;
}

}  // namespace brevium
