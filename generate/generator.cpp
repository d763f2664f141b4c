#include "generator.h"

#include <cstdint>
#include <string>

#include "bbs_writer.h"
#include "config.h"
#include "file.h"
#include "file_streams.h"
#include "leftover_recovery.h"
#include "output_names.h"
#include "path.h"
#include "previous_copy.h"
#include "rip_writer.h"

namespace brevium {
namespace {

using NewsletterWriter = void (*)(std::uint16_t, LineSource&, LineSink&, const TNewsConfig&);

// Lines of the previous newsletter are cut to this when copied back.
constexpr std::size_t PreviousLineWidth = 255;

struct Pass {
  std::string Target;     // NEWSLTR.BBS or NEWSLTR.RIP with the prefix
  std::string Temporary;  // where the pass writes the whole new file
  NewsletterWriter Write;
  std::uint16_t Style;
};

std::unique_ptr<TextSource> OpenText(const GenerateOptions& options) {
  if (options.OpenText) return options.OpenText();
  return std::make_unique<DosTextSource>(WorkingFileName);
}

// The new newsletter into `output`; the text is closed before the output
// file, as the files were opened.
void WriteNewIssue(const Pass& pass, const GenerateOptions& options, const TNewsConfig& settings,
                   dos::DosFile& output) {
  std::unique_ptr<TextSource> input = OpenText(options);
  FileLineSink sink(output);
  pass.Write(pass.Style, *input, sink, settings);
  sink.Flush();
  input->Close();
}

// The previous content behind the new issue, each line cut to 255
// characters. The new file takes the mode and owner of the very file
// whose bytes it copied, so it never shows them to anyone the old file
// did not, whatever is under the name by the time it is replaced.
void AppendPreviousIssues(const Pass& pass, dos::DosFile& output) {
  dos::DosFile previous = dos::DosFile::OpenRead(pass.Target);
  CopyPreviousNewsletter(previous, output, PreviousLineWidth);
  output.TakePermissionsFrom(previous);
  previous.Close();
}

// Clean-up after a failure must not hide the failure itself.
void DeleteQuietly(const std::string& dosName) {
  try {
    dos::DeleteFile(dosName);
  } catch (const dos::DosError&) {
  }
}

// The whole new file (new issue, then the old file's lines when
// appending) is written under a temporary name and takes the old one's
// place in one rename, so a kill at any moment leaves the old file or the
// new one. Failures name the file the sysop knows, not the temporary one.
void WriteNewsletter(const Pass& pass, const GenerateOptions& options, const TNewsConfig& settings,
                     bool appending) {
  std::string temporary;
  try {
    {
      dos::DosFile output = dos::DosFile::CreateTemporary(pass.Temporary);
      temporary = output.DosName();
      WriteNewIssue(pass, options, settings, output);
      if (appending) AppendPreviousIssues(pass, output);
      // A disk that cannot store the bytes says so here, before the file
      // takes the old one's place.
      output.Commit();
      output.Close();
    }
    dos::ReplaceFile(
        temporary, pass.Target,
        appending ? dos::ReplacedPermissions::AlreadyGiven : dos::ReplacedPermissions::FromOldFile);
  } catch (const dos::DosError& error) {
    if (!temporary.empty()) DeleteQuietly(temporary);
    if (error.FileName != temporary && error.FileName != dos::ExpandDosName(pass.Temporary)) throw;
    throw dos::DosError(error.Code, error.Operation, dos::ExpandDosName(pass.Target), error.Reason);
  }
}

void RunPass(const Pass& pass, const std::string& prefix, const GenerateOptions& options,
             const TNewsConfig& settings, GenerateResult& result) {
  const bool appending = IsOn(settings.AppendNewsletter);
  if (appending) RecoverLeftover(prefix, result.LeftoversKept);
  WriteNewsletter(pass, options, settings, appending && FileExists(pass.Target));
  result.FilesWritten.push_back(dos::ExpandDosName(pass.Target));
}

}  // namespace

void GenerateNewsletter(const GenerateOptions& options, GenerateResult* result) {
  const TNewsConfig settings = Config;
  GenerateResult local;
  GenerateResult& report = result != nullptr ? *result : local;
  const std::string prefix = OutputPrefixOf(settings.OutputPath.Text());

  RunPass({prefix + std::string(BbsNewsletterName), prefix + std::string(BbsTemporaryName),
           WriteBbsNewsletter, settings.BbsStyle},
          prefix, options, settings, report);
  if (IsOn(settings.RipEnabled)) {
    RunPass({prefix + std::string(RipNewsletterName), prefix + std::string(RipTemporaryName),
             WriteRipNewsletter, settings.RipStyle},
            prefix, options, settings, report);
  }
  if (options.DeleteWorkingFile) dos::DeleteFile(WorkingFileName);
}

}  // namespace brevium
