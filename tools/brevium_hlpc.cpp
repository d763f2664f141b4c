// brevium-hlpc SOURCE OUTPUT: compiles a help source into a help file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "file_size_limit.h"
#include "help_compiler.h"
#include "shown_text.h"
#include "version_text.h"

namespace {

// Errors in the source end with 1, a bad call or file with 2, so a build script can tell them
// apart.
constexpr int ExitErrors = 1;
constexpr int ExitUsage = 2;

constexpr std::string_view HelpText =
    "Usage: brevium-hlpc [--cp437] SOURCE OUTPUT\n"
    "       brevium-hlpc --help | --version\n"
    "\n"
    "Compiles a help source into a help file (signature FBHF, an index with\n"
    "one slot per context number) for Brevium's F1 help.\n"
    "\n"
    "The source language:\n"
    "  .topic Name[=Number][, Name[=Number]...]   starts a topic; a name\n"
    "        without a number takes the previous number plus 1 (first 3)\n"
    "  ; comment                                  (also ends a paragraph)\n"
    "  paragraphs are separated by blank lines; each blank line before a\n"
    "  paragraph shows as an empty line. A paragraph whose first line\n"
    "  starts with a blank is shown as written, others are wrapped.\n"
    "  {text} links to the topic named text, {text:Name} shows text and\n"
    "  links to Name, {{ is a literal brace.\n"
    "\n"
    "SOURCE is UTF-8 and mapped to code page 437 (--cp437: it already is).\n"
    "Errors are printed as SOURCE:LINE: message; then nothing is written\n"
    "and the exit status is 1 (2 for a wrong command line or a file that\n"
    "cannot be read or written).\n"
    "\n"
    "  --cp437    the source is code page 437\n"
    "  --help     show this text\n"
    "  --version  show the version\n";

// One line on standard error; `why` is UTF-8 and may hold names.
void Complain(const std::string& why) {
  std::fprintf(stderr, "brevium-hlpc: %s\n", dos::ShownText(why).c_str());
}

// Hands back the exit status, so a caller can complain and leave with one return statement.
int Usage(const std::string& why) {
  Complain(why);
  std::fputs("Try 'brevium-hlpc --help'.\n", stderr);
  return ExitUsage;
}

std::string Failed(const char* what, const std::string& name, int err) {
  return std::string(what) + " " + name + ": " + std::strerror(err);
}

bool ReadFile(const std::string& name, std::string& bytes) {
  // Binary mode leaves CR LF as it is; the compiler takes the CR off itself. An empty file is no
  // failure and gives an empty string.
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// The output appears whole or not at all.
bool WriteFile(const std::string& name, const std::string& bytes) {
  // The temporary file stands beside the output, so the rename below stays within one directory. A
  // file already there under that name is overwritten.
  const std::string temporary = name + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing here writes out what is still buffered, so a full disk shows in the stream's state
    // at the check below; left to the destructor, that failure would go unseen. The check also
    // catches a file that did not open, because a failed stream stays failed.
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      return false;
    }
  }
  // On POSIX the rename puts the new file in the old one's place in one step; until then an
  // earlier output stays whole.
  if (std::rename(temporary.c_str(), name.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  dos::ReportFileSizeLimitAsWriteError();
  hlpc::TSourceEncoding encoding = hlpc::TSourceEncoding::Utf8;
  std::string names[2];
  // Both the number of names seen and the slot for the next one: 0 for the source, 1 for the
  // output.
  int count = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      std::fwrite(HelpText.data(), 1, HelpText.size(), stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("brevium-hlpc %s\n", std::string(brevium::VersionText).c_str());
      return 0;
    }
    if (arg == "--cp437") {
      encoding = hlpc::TSourceEncoding::Cp437;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return Usage("unknown option " + std::string(arg));
    } else if (count < 2) {
      // A lone "-" is one character long, so it is no option and lands here as a file name.
      names[count++] = std::string(arg);
    } else {
      return Usage("too many file names");
    }
  }
  if (count != 2) return Usage("a source and an output file are needed");

  std::string source;
  if (!ReadFile(names[0], source)) {
    Complain(Failed("cannot read", names[0], errno));
    return ExitUsage;
  }
  const hlpc::TCompileResult result = hlpc::CompileHelp(source, encoding);
  // The messages quote the source, in code page 437.
  for (const hlpc::TCompileError& e : result.Errors) {
    std::fprintf(stderr, "%s:%d: %s\n", dos::ShownText(names[0]).c_str(), e.Line,
                 dos::ShownCp437(e.Message).c_str());
  }
  // Leaving before WriteFile keeps the output of an earlier run untouched when the source has
  // errors.
  if (!result.Errors.empty()) return ExitErrors;
  if (!WriteFile(names[1], result.Bytes)) {
    Complain(Failed("cannot write", names[1], errno));
    return ExitUsage;
  }
  return 0;
}
