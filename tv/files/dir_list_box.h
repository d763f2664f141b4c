#pragma once
// The directory tree of a change-directory dialog, in DOS form: the drive
// root, each directory from the root down to the current one indented one
// step further, then the current directory's subdirectories by name. The
// current directory is drawn as selected; Space, Enter (through the
// dialog's default button) or a double click asks the owner to change to
// the entry (cmChangeDir with InfoPtr this).
#include <string>
#include <vector>

#include "list_viewer.h"

namespace tv {

// Commands of the change-directory dialog (above 255: never disabled).
enum : std::uint16_t { cmChangeDir = 1005, cmRevert = 1006 };

class TDirListBox : public TListViewer {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* vScrollBar);

  // Shows the tree of `dir` (a full DOS directory name) and focuses the
  // entry whose path is `focus`, or `dir` itself.
  void NewDirectory(const std::string& dir, const std::string& focus = {});
  // The full DOS name of an entry.
  const std::string& PathOf(int item) const;

  std::string GetText(int item, int maxLen) const override;
  bool IsSelected(int item) const override;
  void SelectItem(int item) override;

  std::string Dir;       // the directory shown, full DOS name
  int CurrentEntry = 0;  // its entry

 private:
  struct Entry {
    std::string Text;  // tree lines and name, CP437
    std::string Path;
  };
  std::vector<Entry> Entries;
};

}  // namespace tv
