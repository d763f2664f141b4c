#pragma once
// The generation run: NEWSLTR.BBS (and NEWSLTR.RIP when RIP is on) from
// the working file, replacing or appending, then the working file deleted.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "line_stream.h"

namespace brevium {

struct GenerateOptions {
  // Opens the newsletter text for one pass at its first line; called once
  // per pass. Empty: the working file "BREVIUM" of the current directory.
  std::function<std::unique_ptr<TextSource>()> OpenText;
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

// Reads Config and runs both passes.
//
// On failure it throws dos::DosError and does nothing more: Code is the
// DOS error number, Operation the failed step (Open, Create, Append, Read,
// Write, Close, Rename, Replace or Delete; dos::OperationVerb gives its
// verb), FileName the full DOS name of the file, Reason the reason text.
// The newsletter file of the failing pass is then exactly as before the
// pass, a pass that finished stays finished, the RIP pass does not run
// after a failed BBS pass, and the working file "BREVIUM" is not deleted.
// `result` (when given) names what was finished and kept before the
// failure.
void GenerateNewsletter(const GenerateOptions& options = {}, GenerateResult* result = nullptr);

}  // namespace brevium
