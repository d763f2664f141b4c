#pragma once
// TFileEditor: an editor on a file. The name is kept as the full DOS path;
// loading, saving and the backup copy report their failures through
// EditorDialog with that path.
#include <string>
#include <string_view>

#include "editor.h"

namespace tv {

class TFileEditor : public TEditor {
 public:
  // An empty name makes an untitled editor; otherwise the file is loaded
  // (a file that does not exist gives an empty text).
  TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              TIndicator* indicator, std::string_view fileName);

  std::string FileName;  // full upper-case DOS path, CP437; empty: untitled

  bool LoadFile();
  // Writes the text to FileName: whole to a temporary file, which then
  // takes the file's place in one rename, so a failed save leaves the
  // earlier file as it was and a killed one the earlier file or the new.
  // With efBackupFiles the earlier file is kept under BackupName as well,
  // where that can be done. True when all of the text was written.
  virtual bool SaveFile();
  bool Save();    // SaveAs when untitled
  bool SaveAs();  // asks edSaveAs for the name
  // cmValid: whether the text could be had. Any other command with a
  // modified text asks edSaveModify (edSaveUntitled): cmYes saves, cmNo
  // drops the changes, any other answer keeps the editor.
  bool Valid(std::uint16_t command) override;
  void HandleEvent(TEvent& event) override;

  // The directory and name of fileName with ".BAK" for its extension.
  static std::string BackupName(const std::string& fileName);
  // The same with ".$$$": where a save writes before the text takes the
  // file's place.
  static std::string TemporaryName(const std::string& fileName);

 private:
  void* NameInfo() { return const_cast<char*>(FileName.c_str()); }
};

}  // namespace tv
