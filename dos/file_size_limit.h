#pragma once
// Past the file size limit (RLIMIT_FSIZE, "ulimit -f") the kernel sends
// SIGXFSZ, whose default action ends the process without a word and
// leaves its temporary file behind.
namespace dos {

// Ignores SIGXFSZ for the rest of the process, so that a write past the
// limit fails with EFBIG instead: a disk write error, as on a full disk,
// which the caller reports and recovers from. Called first thing by every
// program that writes files.
void ReportFileSizeLimitAsWriteError();

}  // namespace dos
