#include "save_recovery.h"

#include <string>

#include "config.h"
#include "dos_error.h"
#include "file.h"
#include "file_editor.h"
#include "output_names.h"
#include "search.h"

namespace brevium {

namespace {

// An ordinary file of a save (it follows the user's own links, as the
// save does) with at least one byte in it.
bool HoldsText(const std::string& name) {
  const std::vector<dos::SearchRec> found = dos::FindFiles(name, dos::faArchive);
  if (found.empty() || found.front().Size == 0) return false;
  try {
    dos::CheckNotForeignLink(name, dos::FileOp::Rename);
  } catch (const dos::DosError&) {
    return false;
  }
  return true;
}

void DeleteQuietly(const std::string& name) {
  try {
    dos::DeleteFile(name);
  } catch (const dos::DosError&) {
  }
}

}  // namespace

void RecoverInterruptedSave() {
  const std::string working(WorkingFileName);
  if (FileExists(working)) return;
  const std::string temporary = tv::TFileEditor::TemporaryName(working);
  const std::string backup = tv::TFileEditor::BackupName(working);
  if (HoldsText(temporary))
    dos::RenameFile(temporary, working);
  else if (HoldsText(backup))
    dos::RenameFile(backup, working);
}

void DiscardSaveLeftovers() {
  const std::string working(WorkingFileName);
  DeleteQuietly(tv::TFileEditor::TemporaryName(working));
  DeleteQuietly(tv::TFileEditor::BackupName(working));
}

}  // namespace brevium
