#pragma once
// The change-directory dialog: a directory input line with its history, the
// directory tree, and the buttons "O~K~", "~C~hdir", "~R~evert" and, on
// request, "~H~elp". Chdir and Revert move only the dialog; OK makes the
// line's directory the process's current drive and directory, or says
// "Invalid directory." and stays open.
#include <cstdint>
#include <string>

#include "dialog.h"
#include "dir_list_box.h"

namespace tv {

// TChDirDialog options
enum : std::uint16_t { cdNormal = 0x0000, cdHelpButton = 0x0002 };

class TChDirDialog : public TDialog {
 public:
  TChDirDialog(std::uint16_t options, std::uint16_t historyId);

  void HandleEvent(TEvent& event) override;
  bool Valid(std::uint16_t command) override;

  TInputLine* DirInput = nullptr;
  TDirListBox* DirList = nullptr;
  TButton* OkButton = nullptr;
  TButton* ChDirButton = nullptr;
  std::string OpenedDir;  // where Revert goes back to

 private:
  void ShowDirectory(const std::string& dir, const std::string& focus);
  void ChangeDir(bool fromTree);
  // A typed name as a DOS path: relative to the directory shown.
  std::string TypedPath() const;
  void ReportInvalid();
  std::string ShownText;  // what the dialog last put in the line
};

}  // namespace tv
