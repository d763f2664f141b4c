#include "chdir_dialog.h"

#include "cp437.h"
#include "directories.h"
#include "history.h"
#include "message_box.h"
#include "path.h"
#include "program.h"

namespace tv {

namespace {

constexpr int MaxPathLen = 255;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// The subdirectory of `dir` on the way down to `below`, or empty when
// `below` does not lie under `dir`: the entry to focus after going up.
std::string ChildTowards(const std::string& dir, const std::string& below) {
  const std::string upperDir = dos::UpperCp437(dir);
  const std::string upperBelow = dos::UpperCp437(below);
  if (upperBelow.size() <= upperDir.size() || upperBelow.compare(0, upperDir.size(), upperDir) != 0)
    return {};
  std::size_t from = upperDir.size();
  if (!IsSeparator(dir.back())) {
    if (!IsSeparator(below[from])) return {};
    ++from;
  }
  std::size_t to = from;
  while (to < below.size() && !IsSeparator(below[to])) ++to;
  return below.substr(0, to);
}

}  // namespace

TChDirDialog::TChDirDialog(std::uint16_t options, std::uint16_t historyId)
    : TDialog(TRect(16, 2, 64, 20), "Change Directory") {
  Options |= ofCentered;
  DirInput = Insert(std::make_unique<TInputLine>(TRect(3, 3, 30, 4), MaxPathLen));
  Insert(std::make_unique<TLabel>(TRect(2, 2, 17, 3), "Directory ~n~ame", DirInput));
  // Only a directory that OK went to is kept: never a name the dialog refused.
  History = Insert(std::make_unique<THistory>(TRect(30, 3, 33, 4), DirInput, historyId,
                                              THistoryKeeps::Accepted));
  TScrollBar* bar = Insert(std::make_unique<TScrollBar>(TRect(32, 6, 33, 16)));
  DirList = Insert(std::make_unique<TDirListBox>(TRect(3, 6, 32, 16), bar));
  Insert(std::make_unique<TLabel>(TRect(2, 5, 17, 6), "Directory ~t~ree", DirList));
  OkButton = Insert(std::make_unique<TButton>(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault));
  ChDirButton =
      Insert(std::make_unique<TButton>(TRect(35, 9, 45, 11), "~C~hdir", cmChangeDir, bfNormal));
  Insert(std::make_unique<TButton>(TRect(35, 12, 45, 14), "~R~evert", cmRevert, bfNormal));
  if (options & cdHelpButton)
    Insert(std::make_unique<TButton>(TRect(35, 15, 45, 17), "~H~elp", cmHelp, bfNormal));

  try {
    OpenedDir = dos::GetCurrentDirectory();
  } catch (const dos::DosError&) {
    OpenedDir = "C:\\";  // the current directory is gone: start at a root
  }
  ShowDirectory(OpenedDir, {});
  DirInput->Select();
}

void TChDirDialog::ShowDirectory(const std::string& dir, const std::string& focus) {
  DirList->NewDirectory(dir, focus);
  DirInput->SetText(dir);
  DirInput->SelectAll(DirInput->GetState(sfFocused));
  ShownText = DirInput->Data;
}

std::string TChDirDialog::TypedPath() const {
  const std::string& typed = DirInput->Data;
  if (typed.size() >= 2 && typed[1] == ':') return typed;
  const std::string& dir = DirList->Dir;
  if (!typed.empty() && IsSeparator(typed[0]))
    return dir.size() >= 2 && dir[1] == ':' ? dir.substr(0, 2) + typed : typed;
  if (typed.empty()) return dir;
  return IsSeparator(dir.back()) ? dir + typed : dir + "\\" + typed;
}

void TChDirDialog::ReportInvalid() {
  if (TProgram* p = Program()) MessageBox(*p, "Invalid directory.", mfError | mfOKButton);
}

void TChDirDialog::ChangeDir(bool fromTree) {
  // The tree's entry, unless a path was typed into the line since the
  // dialog last filled it and the tree does not have the focus.
  const bool useTree = fromTree || Current == DirList || DirInput->Data == ShownText;
  const std::string target = useTree ? DirList->PathOf(DirList->Focused) : TypedPath();
  std::string dir;
  try {
    dir = dos::EnterableDirectory(target);
  } catch (const dos::DosError&) {
    ReportInvalid();
    return;
  }
  ShowDirectory(dir, ChildTowards(dir, DirList->Dir));
  DirList->Focus();
}

void TChDirDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.InfoPtr == DirList &&
      (event.Message.Command == cmReceivedFocus || event.Message.Command == cmReleasedFocus)) {
    // Enter in the tree changes to the entry under the cursor.
    ChDirButton->MakeDefault(event.Message.Command == cmReceivedFocus);
    return;
  }
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmRevert: ShowDirectory(OpenedDir, {}); break;
    case cmChangeDir: ChangeDir(event.Message.InfoPtr == DirList); break;
    default: return;
  }
  ClearEvent(event);
}

bool TChDirDialog::Valid(std::uint16_t command) {
  if (command == cmOK) {
    std::string dir;
    try {
      dir = dos::EnterableDirectory(TypedPath());
      dos::ChangeDirectory(dir);
    } catch (const dos::DosError&) {
      ReportInvalid();
      return false;
    }
    // The history keeps the directory as it was entered, in full.
    DirInput->SetText(dir);
    History->Keep();
  }
  return TDialog::Valid(command);
}

}  // namespace tv
