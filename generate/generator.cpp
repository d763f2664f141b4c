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
  std::string Target;       // NEWSLTR.BBS or NEWSLTR.RIP with the prefix
  std::string ReplaceTemp;  // where a replacing pass writes
  std::string AppendTemp;   // where an appending pass keeps the old file
  NewsletterWriter Write;
  std::uint16_t Style;
};

std::unique_ptr<TextSource> OpenText(const GenerateOptions& options) {
  if (options.OpenText) return options.OpenText();
  return std::make_unique<DosTextSource>(WorkingFileName);
}

// Closes the text before the output file, as the files were opened.
// `created` tells the caller whether `outputName` is now ours to remove.
void WriteNewsletterFile(const Pass& pass, const GenerateOptions& options,
                         const TNewsConfig& settings, const std::string& outputName,
                         bool& created) {
  std::unique_ptr<TextSource> input = OpenText(options);
  dos::DosFile output = dos::DosFile::Create(outputName);
  created = true;
  FileLineSink sink(output);
  pass.Write(pass.Style, *input, sink, settings);
  sink.Flush();
  // A disk that cannot store the bytes says so here, before the file
  // takes any old one's place.
  output.Commit();
  input->Close();
  output.Close();
}

// The previous content behind the new newsletter, each line cut to 255
// characters.
void AppendPreviousNewsletter(const Pass& pass) {
  dos::DosFile output = dos::DosFile::OpenAppend(pass.Target);
  dos::DosFile previous = dos::DosFile::OpenRead(pass.AppendTemp);
  CopyPreviousNewsletter(previous, output, PreviousLineWidth);
  output.Commit();
  previous.Close();
  output.Close();
}

// Clean-up after a failure must not hide the failure itself.
void DeleteQuietly(const std::string& dosName) {
  try {
    dos::DeleteFile(dosName);
  } catch (const dos::DosError&) {
  }
}

// Should even this fail, the old newsletter stays under the temporary
// name, where the next appending pass finds and restores it.
void ReplaceQuietly(const std::string& fromDos, const std::string& toDos) {
  try {
    dos::ReplaceFile(fromDos, toDos);
  } catch (const dos::DosError&) {
  }
}

// The new file takes the old one's place only when complete.
void ReplaceNewsletter(const Pass& pass, const GenerateOptions& options,
                       const TNewsConfig& settings) {
  bool created = false;
  try {
    WriteNewsletterFile(pass, options, settings, pass.ReplaceTemp, created);
    dos::ReplaceFile(pass.ReplaceTemp, pass.Target);
  } catch (const dos::DosError&) {
    if (created) DeleteQuietly(pass.ReplaceTemp);
    throw;
  }
}

// On failure the old file goes back in place of the unfinished new one in
// one step, so the newsletter file is exactly as before the pass.
void AppendNewsletter(const Pass& pass, const GenerateOptions& options,
                      const TNewsConfig& settings) {
  dos::RenameFile(pass.Target, pass.AppendTemp);
  bool created = false;
  try {
    WriteNewsletterFile(pass, options, settings, pass.Target, created);
    AppendPreviousNewsletter(pass);
    dos::DeleteFile(pass.AppendTemp);
  } catch (const dos::DosError&) {
    ReplaceQuietly(pass.AppendTemp, pass.Target);
    throw;
  }
}

void RunPass(const Pass& pass, const std::string& prefix, const GenerateOptions& options,
             const TNewsConfig& settings, GenerateResult& result) {
  const bool appending = IsOn(settings.AppendNewsletter);
  if (appending) RecoverLeftover(prefix, result.LeftoversKept);
  if (appending && FileExists(pass.Target)) {
    AppendNewsletter(pass, options, settings);
  } else {
    ReplaceNewsletter(pass, options, settings);
  }
  result.FilesWritten.push_back(dos::ExpandDosName(pass.Target));
}

}  // namespace

void GenerateNewsletter(const GenerateOptions& options, GenerateResult* result) {
  const TNewsConfig settings = Config;
  GenerateResult local;
  GenerateResult& report = result != nullptr ? *result : local;
  const std::string prefix = OutputPrefixOf(settings.OutputPath.Text());
  const std::string appendTemp = prefix + std::string(AppendTempName);

  RunPass({prefix + std::string(BbsNewsletterName), prefix + std::string(BbsReplaceTempName),
           appendTemp, WriteBbsNewsletter, settings.BbsStyle},
          prefix, options, settings, report);
  if (IsOn(settings.RipEnabled)) {
    RunPass({prefix + std::string(RipNewsletterName), prefix + std::string(RipReplaceTempName),
             appendTemp, WriteRipNewsletter, settings.RipStyle},
            prefix, options, settings, report);
  }
  if (options.DeleteWorkingFile) dos::DeleteFile(WorkingFileName);
}

}  // namespace brevium
