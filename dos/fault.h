#pragma once
// The seam every file operation goes through: tests make a chosen
// operation on a chosen file fail with a chosen DOS error number.
#include <functional>
#include <string>
#include <vector>

#include "dos_error.h"

namespace dos {

struct Fault {
  FileOp Op;
  std::string FileName;  // last component, case-insensitive; empty = any file
  int Code;              // DOS error number to report
  int Skip = 0;          // matching calls that succeed before the failure
  int Times = 1;         // failures after the skipped calls (-1: every time)
};

// Told of every operation that consults the seam, before any fault is
// matched: the operation and the full DOS name of its (first) file. Lets a
// test stop a process at a chosen step of a sequence of operations.
using FaultWatch = std::function<void(FileOp, const std::string&)>;

// Installs faults (and a watch) for the lifetime of this object. Not nested.
class ScopedFaults {
 public:
  explicit ScopedFaults(std::vector<Fault> faults, FaultWatch watch = {});
  ~ScopedFaults();
  ScopedFaults(const ScopedFaults&) = delete;
  ScopedFaults& operator=(const ScopedFaults&) = delete;
  int Triggered() const;  // failures reported so far
};

// True while faults are installed; lets frequent callers skip the work of
// forming a full name that only the seam would read.
bool FaultsInstalled();

// Called by every operation of dos/ before it acts: throws the installed
// DosError when a fault matches (`dosName` is the full DOS name).
void CheckFault(FileOp op, const std::string& dosName);
// For operations on two files (rename, replace): a fault on either name
// matches, and the call counts once.
void CheckFault(FileOp op, const std::string& dosName, const std::string& otherName);

}  // namespace dos
