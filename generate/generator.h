#pragma once
// The generation run: NEWSLTR.BBS (and NEWSLTR.RIP when RIP is on) from
// the working file, replacing or appending, then the working file deleted.
#include <string>
#include <vector>

namespace brevium {

struct GenerateOptions {
  // DOS name of the text to generate from.
  std::string WorkingFile = "BREVIUM";
  // The program consumes its working file; the command-line tool keeps
  // its input.
  bool DeleteWorkingFile = true;
};

// What a run did. Filled as the run goes, so after a failure it still
// names what was finished and kept.
struct GenerateResult {
  std::vector<std::string> FilesWritten;  // full DOS names of finished files
  // A "4759318.$$$" left by a killed run whose origin was unclear, kept
  // under these new names (full DOS names).
  std::vector<std::string> LeftoversKept;
};

// Reads Config and runs both passes. Throws dos::DosError naming the file
// that failed; the newsletter file of the failing pass is then exactly as
// before the pass, a finished pass stays finished and the working file
// stays.
void GenerateNewsletter(const GenerateOptions& options = {}, GenerateResult* result = nullptr);

}  // namespace brevium
