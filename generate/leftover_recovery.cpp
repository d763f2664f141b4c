#include "leftover_recovery.h"

#include <string>

#include "config.h"
#include "file.h"
#include "output_names.h"
#include "path.h"
#include "search.h"

namespace brevium {
namespace {

constexpr int MaxKeptNumber = 999;

// The newsletter file a leftover came from, or empty when that is unclear.
std::string_view OwnerOf(const std::string& dosName) {
  dos::DosFile file = dos::DosFile::OpenRead(dosName);
  char head[2] = {};
  std::size_t got = 0;
  while (got < sizeof head) {
    const std::size_t n = file.Read(head + got, sizeof head - got);
    if (n == 0) break;
    got += n;
  }
  file.Close();
  if (got == 2 && head[0] == '!' && head[1] == '|') return RipNewsletterName;
  if (got >= 1 && head[0] == '@') return BbsNewsletterName;
  return {};
}

// Any entry at all, directories and hidden files included: the rename
// must not fail on a name that only a wider search sees.
bool NameTaken(const std::string& dosName) {
  return !dos::FindFiles(dosName, dos::faAnyFile).empty();
}

std::string KeptName(const std::string& prefix, int number) {
  std::string extension = std::to_string(number);
  extension.insert(0, 3 - extension.size(), '0');
  return prefix + "4759318." + extension;
}

}  // namespace

void RecoverLeftover(const std::string& prefix, std::vector<std::string>& kept) {
  const std::string leftover = prefix + std::string(AppendTempName);
  if (!FileExists(leftover)) return;

  const std::string_view owner = OwnerOf(leftover);
  if (!owner.empty()) {
    const std::string ownerName = prefix + std::string(owner);
    if (!NameTaken(ownerName)) {
      dos::RenameFile(leftover, ownerName);
      return;
    }
  }
  for (int number = 1; number <= MaxKeptNumber; ++number) {
    const std::string candidate = KeptName(prefix, number);
    if (NameTaken(candidate)) continue;
    dos::RenameFile(leftover, candidate);
    kept.push_back(dos::ExpandDosName(candidate));
    return;
  }
  throw dos::DosError(dos::deAccessDenied, dos::FileOp::Rename, dos::ExpandDosName(leftover));
}

}  // namespace brevium
