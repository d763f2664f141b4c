#include "file_editor.h"

#include <cstring>

#include "file.h"
#include "file_copy.h"
#include "group.h"
#include "path.h"

namespace tv {

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         TIndicator* indicator, std::string_view fileName)
    : TEditor(bounds, hScrollBar, vScrollBar, indicator) {
  if (!fileName.empty()) {
    FileName = dos::ExpandDosName(fileName);
    IsValid = LoadFile();
  }
}

namespace {

std::string WithExtension(const std::string& fileName, std::string_view extension) {
  const std::size_t slash = fileName.find_last_of("\\:");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = fileName.find('.', nameStart);
  return fileName.substr(0, dot == std::string::npos ? fileName.size() : dot) +
         std::string(extension);
}

}  // namespace

std::string TFileEditor::BackupName(const std::string& fileName) {
  return WithExtension(fileName, ".BAK");
}

std::string TFileEditor::TemporaryName(const std::string& fileName) {
  return WithExtension(fileName, ".$$$");
}

bool TFileEditor::LoadFile() {
  std::string text;
  try {
    dos::DosFile file;
    try {
      file = dos::DosFile::OpenRead(FileName);
    } catch (const dos::DosError& e) {
      // A file that is not there yet is a new, empty text; one that is
      // there but cannot be opened must not be mistaken for that.
      if (e.Code == dos::deFileNotFound || e.Code == dos::dePathNotFound) return SetText({});
      throw;
    }
    char chunk[8192];
    for (std::size_t n; (n = file.Read(chunk, sizeof chunk)) != 0;) {
      if (text.size() + n > TTextBuffer::MaxSize) {
        EditorDialog(edOutOfMemory, nullptr);
        return false;
      }
      text.append(chunk, n);
    }
    file.Close();
  } catch (const dos::DosError&) {
    EditorDialog(edReadError, NameInfo());
    return false;
  }
  return SetText(text);
}

namespace {

void DeleteQuietly(const std::string& fileName) {
  try {
    dos::DeleteFile(fileName);
  } catch (const dos::DosError&) {
  }
}

// Keeps the file's present text under `backup` too, while the file itself
// keeps its name until the new text replaces it in one rename: a kill at
// any moment of the save leaves the old text or the new one under the
// file's name. A second name for the same file where the file system has
// them, else a complete copy. False when there is no backup.
bool MakeBackup(const std::string& fileName, const std::string& backup) {
  try {
    dos::LinkFile(fileName, backup);
    return true;
  } catch (const dos::DosError& e) {
    if (e.Code == dos::deFileNotFound) return false;  // a first save: nothing to keep
  }
  try {
    dos::CopyFile(fileName, backup, WithExtension(fileName, ".$BK"));
    return true;
  } catch (const dos::DosError&) {
    return false;
  }
}

}  // namespace

bool TFileEditor::SaveFile() {
  const std::string backup = BackupName(FileName);
  const bool backups = (EditorFlags & efBackupFiles) != 0;
  // The backup is a courtesy: its failures are no reason not to save. A
  // stale one goes first; the new one is made once the new text is
  // complete beside the file.
  if (backups) DeleteQuietly(backup);
  bool backedUp = false;
  auto makeBackup = [&] { backedUp = MakeBackup(FileName, backup); };
  int failed = -1;
  try {
    dos::WriteWholeFile(FileName, TemporaryName(FileName), GetText(),
                        backups ? std::function<void()>(makeBackup) : nullptr);
  } catch (const dos::DosError& e) {
    failed = e.Operation == dos::FileOp::Create ? edCreateError : edWriteError;
  }
  if (failed >= 0) {
    // The file is as it was: the save changed nothing, and leaves nothing.
    if (backedUp) DeleteQuietly(backup);
    EditorDialog(failed, NameInfo());
    return false;
  }
  Modified = false;
  UpdateStatus();
  return true;
}

bool TFileEditor::Save() { return FileName.empty() ? SaveAs() : SaveFile(); }

bool TFileEditor::SaveAs() {
  char name[80];
  const std::size_t n = std::min(FileName.size(), sizeof name - 1);
  std::memcpy(name, FileName.data(), n);
  name[n] = '\0';
  if (EditorDialog(edSaveAs, name) == cmCancel) return false;
  name[sizeof name - 1] = '\0';
  if (name[0] == '\0') return false;
  FileName = dos::ExpandDosName(name);
  if (Owner) Message(Owner, evBroadcast, cmUpdateTitle, nullptr);
  const bool saved = SaveFile();
  if (IsClipboard()) FileName.clear();
  return saved;
}

bool TFileEditor::Valid(std::uint16_t command) {
  if (command == cmValid) return IsValid;
  if (!Modified) return true;
  const int request = FileName.empty() ? edSaveUntitled : edSaveModify;
  switch (EditorDialog(request, NameInfo())) {
    case cmYes: return Save();
    case cmNo:
      Modified = false;
      UpdateStatus();
      return true;
    default: return false;
  }
}

void TFileEditor::HandleEvent(TEvent& event) {
  TEditor::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmSave: Save(); break;
    case cmSaveAs: SaveAs(); break;
    default: return;
  }
  ClearEvent(event);
}

}  // namespace tv
