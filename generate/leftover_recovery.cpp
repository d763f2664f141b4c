#include "leftover_recovery.h"

#include <string>

#include "config.h"
#include "file.h"
#include "output_names.h"
#include "path.h"
#include "search.h"

namespace brevium {
namespace {

bool StartsLikeRipScene(const std::string& dosName) {
  dos::DosFile file = dos::DosFile::OpenRead(dosName);
  char head[2] = {};
  std::size_t got = 0;
  while (got < sizeof head) {
    const std::size_t n = file.Read(head + got, sizeof head - got);
    if (n == 0) break;
    got += n;
  }
  file.Close();
  return got == 2 && head[0] == '!' && head[1] == '|';
}

// Any entry at all, directories and hidden files included: the rename
// must not fail on a name that only a wider search sees.
bool NameTaken(const std::string& dosName) { return !dos::FindFiles(dosName, dos::faAnyFile).empty(); }

std::string KeptName(const std::string& prefix, int number) {
  std::string extension = std::to_string(number);
  extension.insert(0, 3 - extension.size(), '0');
  return prefix + "4759318." + extension;
}

}  // namespace

void RecoverLeftover(const std::string& prefix, std::vector<std::string>& kept) {
  const std::string leftover = prefix + std::string(AppendTempName);
  if (!FileExists(leftover)) return;

  const std::string owner =
      prefix + std::string(StartsLikeRipScene(leftover) ? RipNewsletterName : BbsNewsletterName);
  if (!NameTaken(owner)) {
    dos::RenameFile(leftover, owner);
    return;
  }
  for (int number = 1; number <= 999; ++number) {
    const std::string candidate = KeptName(prefix, number);
    if (NameTaken(candidate)) continue;
    dos::RenameFile(leftover, candidate);
    kept.push_back(dos::ExpandDosName(candidate));
    return;
  }
  throw dos::DosError(dos::deAccessDenied, dos::FileOp::Rename, dos::ExpandDosName(leftover));
}

}  // namespace brevium
