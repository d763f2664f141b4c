#pragma once
// Copies the previous newsletter behind a new one: every line ended by
// CR LF, each cut to its first `keep` characters.
#include <cstddef>

#include "file.h"

namespace brevium {

// Reads `from` to its end and appends its lines to `to`. Lines end at
// CR LF, at LF alone or at CR alone (an old issue from a Macintosh keeps
// its lines); a last line without an end still counts. Works on whole blocks, so a 50 MB newsletter
// copies at nearly the speed of the disk. Errors are dos::DosError from
// the reads and writes.
void CopyPreviousNewsletter(dos::DosFile& from, dos::DosFile& to, std::size_t keep,
                            std::size_t blockSize = 65536);

}  // namespace brevium
