/*
 * Turns a directory name into the flat list of rows that draws its tree. NewDirectory rebuilds
 * Entries whole; GetText, IsSelected and PathOf then read it by row number. Choosing a row changes
 * nothing here: it posts a command, and the dialog answers by calling NewDirectory with the
 * directory it entered.
 */
#include "dir_list_box.h"

#include "cp437.h"
#include "directories.h"
#include "group.h"

namespace tv {

namespace {

// Tree lines: a directory on the way down with more below it, one with
// nothing below, a subdirectory with others after it, the last one.
constexpr std::string_view PathDir = "\xC0\xC4\xC2";
constexpr std::string_view EndDir = "\xC0\xC4\xC4";
constexpr std::string_view MiddleDir = "\xC3\xC4\xC4";
constexpr std::string_view LastDir = "\xC0\xC4\xC4";
constexpr int Step = 2;

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// "C:\" of "C:\SRV\BBS"; the separators of the rest.
std::string RootOf(const std::string& dir) {
  if (dir.size() >= 2 && dir[1] == ':') return dir.substr(0, 2) + "\\";
  return dir.empty() || IsSeparator(dir[0]) ? dir.substr(0, 1) : std::string();
}

std::vector<std::string> ComponentsOf(std::string_view rest) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : rest) {
    // Doubled and trailing separators add no empty part: "SRV\\BBS\" gives "SRV" and "BBS".
    if (IsSeparator(c)) {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string Join(const std::string& dir, const std::string& name, char separator) {
  // A root already ends in its separator, so "C:\" and "SRV" join to "C:\SRV" without a second
  // one.
  if (!dir.empty() && IsSeparator(dir.back())) return dir + name;
  return dir + separator + name;
}

}  // namespace

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* vScrollBar)
    : TListViewer(bounds, nullptr, vScrollBar) {}

void TDirListBox::NewDirectory(const std::string& dir, const std::string& focus) {
  Dir = dir;
  Entries.clear();
  const std::string root = RootOf(dir);
  const char separator = root.find(':') != std::string::npos ? '\\' : '/';
  const std::vector<std::string> parts = ComponentsOf(std::string_view(dir).substr(root.size()));
  // Read before the rows are built, because the last row of the way down is drawn differently when
  // something hangs below it.
  const std::vector<std::string> children = dos::SubdirectoryNames(dir);

  Entries.push_back({root.empty() ? dir : root, root.empty() ? dir : root});
  std::string path = Entries.front().Path;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    path = Join(path, parts[i], separator);
    // For "C:\SRV\BBS" without subdirectories, SRV gets PathDir because BBS follows, and BBS gets
    // EndDir.
    const bool more = i + 1 < parts.size() || !children.empty();
    Entries.push_back(
        {std::string(Step * i, ' ') + std::string(more ? PathDir : EndDir) + parts[i], path});
  }
  // The row pushed last is the directory itself: 2 for "C:\SRV\BBS", 0 for a bare root. The
  // subdirectories come after it, so this has to be taken before they are added.
  CurrentEntry = int(Entries.size()) - 1;
  const std::string indent(Step * parts.size(), ' ');
  for (std::size_t i = 0; i < children.size(); ++i) {
    const bool last = i + 1 == children.size();
    Entries.push_back({indent + std::string(last ? LastDir : MiddleDir) + children[i],
                       Join(dir, children[i], separator)});
  }

  // A focus that is empty or matches no row leaves the cursor on the directory itself. Paths are
  // compared in CP437 upper case, so case does not matter.
  int focused = CurrentEntry;
  const std::string wanted = dos::UpperCp437(focus);
  for (std::size_t i = 0; i < Entries.size() && !focus.empty(); ++i)
    if (dos::UpperCp437(Entries[i].Path) == wanted) focused = int(i);
  TopItem = 0;
  Focused = focused;
  SetRange(int(Entries.size()));
}

const std::string& TDirListBox::PathOf(int item) const {
  static const std::string none;
  // A row out of range gives a static empty string, so the reference stays valid. A reference to a
  // real row lasts only until the next NewDirectory clears Entries.
  return item >= 0 && item < int(Entries.size()) ? Entries[std::size_t(item)].Path : none;
}

std::string TDirListBox::GetText(int item, int maxLen) const {
  if (item < 0 || item >= int(Entries.size())) return {};
  // A negative maxLen is raised to 0 first; cast to size_t as it is, it would become huge and let
  // the whole text through.
  return Entries[std::size_t(item)].Text.substr(0, std::size_t(std::max(maxLen, 0)));
}

bool TDirListBox::IsSelected(int item) const { return item == CurrentEntry; }

// The row number is not passed on: the dialog knows the list by InfoPtr and takes the path of
// Focused when the command reaches it.
void TDirListBox::SelectItem(int) {
  TEvent e = TEvent::Command(cmChangeDir, this);
  PutEvent(e);
}

}  // namespace tv
