#pragma once
// Names of the newsletter files and the temporaries beside them.
#include <string>
#include <string_view>

namespace brevium {

// The text between the editor and the generation, in the current directory.
inline constexpr std::string_view WorkingFileName = "BREVIUM";
inline constexpr std::string_view BbsNewsletterName = "NEWSLTR.BBS";
inline constexpr std::string_view RipNewsletterName = "NEWSLTR.RIP";
// Where earlier versions kept the previous newsletter during an appending
// pass; one left by a killed run is put back (leftover_recovery.h).
inline constexpr std::string_view AppendTempName = "4759318.$$$";
// The whole new newsletter while a pass writes it (new issue, then the old
// issues when appending); it takes the old file's place only when
// complete. "$" in the extension keeps these out of the way of the sysop's
// own files; one left by a killed run holds only an unfinished newsletter
// and is removed.
inline constexpr std::string_view BbsTemporaryName = "NEWSLTR.$BB";
inline constexpr std::string_view RipTemporaryName = "NEWSLTR.$RI";

// OutputPrefix: empty for an empty OutputPath, else OutputPath followed by
// one "\" (a path that already ends in a separator gets none). The
// directory part of every output file name.
std::string OutputPrefixOf(std::string_view outputPath);

}  // namespace brevium
