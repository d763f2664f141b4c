/*
 * Keeps one process-wide set of faults, which a ScopedFaults object installs and its destructor
 * clears. CheckFault tells the watch of the call, then counts it against the matching faults in
 * list order and throws at the first one that is due. With nothing installed it returns at once.
 */
#include "fault.h"

#include <cstdint>
#include <memory>

#include "cp437.h"

namespace dos {

namespace {

struct Installed {
  std::vector<Fault> Faults;
  // Runs parallel to Faults, index for index.
  std::vector<int> Seen;  // matching calls per fault
  FaultWatch Watch;
  int Triggered = 0;
};

std::unique_ptr<Installed> Current;

std::string LastComponent(const std::string& name) {
  const auto cut = name.find_last_of("\\/:");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

bool Matches(const Fault& fault, FileOp op, const std::string& upperLast) {
  return fault.Op == op && (fault.FileName.empty() || UpperCp437(fault.FileName) == upperLast);
}

}  // namespace

ScopedFaults::ScopedFaults(std::vector<Fault> faults, FaultWatch watch) {
  Current = std::make_unique<Installed>();
  Current->Faults = std::move(faults);
  Current->Watch = std::move(watch);
  Current->Seen.assign(Current->Faults.size(), 0);
}

ScopedFaults::~ScopedFaults() { Current.reset(); }

int ScopedFaults::Triggered() const { return Current != nullptr ? Current->Triggered : 0; }

bool FaultsInstalled() { return Current != nullptr; }

void CheckFault(FileOp op, const std::string& dosName) { CheckFault(op, dosName, std::string()); }

void CheckFault(FileOp op, const std::string& dosName, const std::string& otherName) {
  if (Current == nullptr) return;
  if (Current->Watch) Current->Watch(op, dosName);
  const std::string first = UpperCp437(LastComponent(dosName));
  const std::string second =
      otherName.empty() ? std::string() : UpperCp437(LastComponent(otherName));
  for (std::size_t i = 0; i < Current->Faults.size(); ++i) {
    const Fault& fault = Current->Faults[i];
    const bool onFirst = Matches(fault, op, first);
    const bool onSecond = !otherName.empty() && Matches(fault, op, second);
    if (!onFirst && !onSecond) continue;
    // The count before this call: with Skip 1 and Times 2, seen 0 passes, 1 and 2 throw, and 3
    // onwards passes again. A negative Times never runs out.
    const int seen = Current->Seen[i]++;
    if (seen < fault.Skip) continue;
    if (fault.Times >= 0 && seen >= fault.Skip + fault.Times) continue;
    ++Current->Triggered;
    // Leaves the loop, so faults later in the list do not count this call.
    throw DosError(fault.Code, op, onFirst ? dosName : otherName);
  }
}

}  // namespace dos
