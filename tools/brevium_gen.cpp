// brevium-gen TEXTFILE (or - for standard input): the newsletter files from a text, for scripts and
// scheduled events, with the very generation code of the program.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "config.h"
#include "cp437.h"
#include "dos_error.h"
#include "file_size_limit.h"
#include "generator.h"
#include "path.h"
#include "posix_text_source.h"
#include "shown_text.h"
#include "text_routines.h"

namespace {

// Not DOS error numbers: a wrong command line and a text that cannot be
// used end with 1; file errors end with their DOS error number.
constexpr int ExitUsage = 1;

constexpr std::string_view HelpText =
    "Usage: brevium-gen [--utf8] TEXTFILE\n"
    "       brevium-gen --help | --version\n"
    "\n"
    "Writes NEWSLTR.BBS, and NEWSLTR.RIP when RIP output is on, from the\n"
    "newsletter text in TEXTFILE, exactly as Brevium does after the text is\n"
    "saved in its editor: same styles, colours, \"From\" name, output\n"
    "directory, replace or append. The settings come from BREVIUM.CFG in the\n"
    "current directory (the built-in defaults when there is none).\n"
    "\n"
    "TEXTFILE is read as code page 437 bytes, lines ending at CR LF or LF;\n"
    "only the first 75 characters of a line are used. It is left in place,\n"
    "and the working file BREVIUM is never touched. \"-\" reads the text from\n"
    "standard input. A TEXTFILE that looks like UTF-8 is still read as code\n"
    "page 437, with a warning on standard error. A directory, or a file with\n"
    "zero bytes in its text (not a text file), is refused.\n"
    "\n"
    "  --utf8     read TEXTFILE as UTF-8 and map it to code page 437; a\n"
    "             character with no code page 437 form takes the plain form\n"
    "             the editor gives it (“ as \", € as EUR), with one\n"
    "             warning; one with no plain form either is refused, naming\n"
    "             its line and column, before any file is written\n"
    "  --help     show this text\n"
    "  --version  show the version\n"
    "\n"
    "Prints the files it wrote. Exit status: 0 when done; the DOS error\n"
    "number (2 file not found, 3 path not found, 5 access denied, 101 disk\n"
    "write error, ...) when a file operation failed, with one line naming\n"
    "the file; 1 for a wrong command line, an input that is no text or a\n"
    "refused character. On a failure the newsletter file being written is\n"
    "left as it was.\n";

// One line on standard error; `why` is UTF-8 and may hold names.
void Complain(const std::string& why) {
  std::fprintf(stderr, "brevium-gen: %s\n", dos::ShownText(why).c_str());
}

void Usage(const std::string& why) {
  Complain(why);
  std::fputs("Try 'brevium-gen --help'.\n", stderr);
}

// What the run kept and wrote, also after a failure.
void PrintReport(const brevium::GenerateResult& result) {
  for (const std::string& name : result.LeftoversKept) {
    std::printf("Kept an earlier 4759318.$$$ as %s\n", dos::ShownCp437(name).c_str());
  }
  for (const std::string& name : result.FilesWritten)
    std::printf("Wrote %s\n", dos::ShownCp437(name).c_str());
  std::fflush(stdout);
}

struct Request {
  bool Utf8 = false;
  const char* TextFile = nullptr;
};

// The command line into `request`; an exit status when the run ends here
// (--help, --version, a wrong command line).
std::optional<int> ParseArguments(int argc, char** argv, Request& request) {
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options && arg == "--") {
      options = false;
    } else if (options && arg == "--help") {
      std::fwrite(HelpText.data(), 1, HelpText.size(), stdout);
      return 0;
    } else if (options && arg == "--version") {
      std::printf("brevium-gen %s\n", std::string(brevium::VersionText).c_str());
      return 0;
    } else if (options && arg == "--utf8") {
      request.Utf8 = true;
    } else if (options && arg.size() > 1 && arg[0] == '-') {
      Usage("unknown option " + std::string(arg));
      return ExitUsage;
    } else if (request.TextFile == nullptr) {
      request.TextFile = argv[i];
    } else {
      Usage("only one TEXTFILE");
      return ExitUsage;
    }
  }
  if (request.TextFile != nullptr) return std::nullopt;
  Usage("no TEXTFILE given");
  return ExitUsage;
}

// "3 characters have no code page 437 form and were written in their
// plain forms (the first, “ on line 1, column 5, as ")".
std::string PlainFormsWarning(const std::string& name, const brevium::tool::Utf8Check& check) {
  const bool one = check.Replaced == 1;
  const brevium::tool::PlainForm& first = *check.FirstPlain;
  std::string character;
  dos::AppendUtf8(character, first.Character);
  return "warning: " + name + ": " + std::to_string(check.Replaced) +
         (one ? " character has" : " characters have") + " no code page 437 form and " +
         (one ? "was written in its plain form ("
              : "were written in their plain forms (the first, ") +
         character + " on line " + std::to_string(first.Line) + ", column " +
         std::to_string(first.Column) + ", as " + dos::Cp437ToUtf8(first.Cp437) + ")";
}

// Refuses a --utf8 text with a character that has neither a code page 437
// form nor a plain one, and warns of those given a plain form. True to go on.
bool CheckUtf8(const brevium::tool::TextInput& input) {
  const std::string& name = input.Path;
  const brevium::tool::Utf8Check check = brevium::tool::CheckUtf8Text(input);
  if (check.Refusal) {
    Complain(name + ", line " + std::to_string(check.Refusal->Line) + ", column " +
             std::to_string(check.Refusal->Column) + ": " + check.Refusal->Why);
    return false;
  }
  if (check.Replaced > 0) Complain(PlainFormsWarning(name, check));
  return true;
}

// Refuses what is no text (a directory, a file with binary data) and a
// --utf8 text that cannot be used; warns of a text that looks like UTF-8
// read without the option. True to go on.
bool CheckText(const brevium::tool::TextInput& input, bool utf8) {
  const std::string& name = input.Path;
  if (brevium::tool::IsDirectory(input)) {
    Complain(name + " is a directory");
    return false;
  }
  if (brevium::tool::HoldsBinaryData(input)) {
    Complain(name + ": not a text file (it holds binary data); nothing was written");
    return false;
  }
  if (utf8) return CheckUtf8(input);
  if (brevium::tool::LooksLikeUtf8(input)) {
    Complain("warning: " + name +
             " looks like UTF-8 but is read as code page 437; use --utf8 to read it as UTF-8");
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  dos::ReportFileSizeLimitAsWriteError();
  dos::SetDriveVariablePrefix(brevium::DriveVariablePrefix);
  Request request;
  if (const std::optional<int> done = ParseArguments(argc, argv, request)) return *done;
  if (const auto problem = dos::CheckDriveMap()) {
    Complain("cannot use " + *problem);
    return ExitUsage;
  }
  brevium::GenerateResult result;
  try {
    const brevium::tool::TextInput input = brevium::tool::OpenTextInput(request.TextFile);
    if (!CheckText(input, request.Utf8)) return ExitUsage;
    brevium::LoadConfig();
    brevium::GenerateOptions generate;
    generate.DeleteWorkingFile = false;
    const bool utf8 = request.Utf8;
    generate.OpenText = [&input, utf8]() -> std::unique_ptr<brevium::TextSource> {
      return std::make_unique<brevium::tool::PosixTextSource>(input, utf8);
    };
    brevium::GenerateNewsletter(generate, &result);
  } catch (const dos::DosError& e) {
    PrintReport(result);
    Complain(dos::Cp437ToUtf8(dos::FileErrorText(e)));
    return e.Code > 0 && e.Code < 256 ? e.Code : 100;
  }
  PrintReport(result);
  return 0;
}
