/*
 * Finds a RIP terminal's fonts and icons on disk by file name. Every lookup ends in
 * ReadFileOfFolder: LoadTerminalFonts passes it to the font loader as a callback, and IconReaderOf
 * returns it bound to one folder.
 */
#include "rip_resources.h"

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "names.h"
#include "view_files.h"

namespace brevium::tool {

std::optional<std::string> ReadFileOfFolder(const std::string& dir, const std::string& name) {
  // A name with a path in it is no name of this folder.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  // The name in the folder without regard to case.
  std::string found;
  if (dos::detail::FindEntry(dir, name, found) != dos::detail::Lookup::Found) return std::nullopt;
  std::ifstream in(dir + "/" + found, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) return std::nullopt;
  return bytes;
}

rip::TRipFonts LoadTerminalFonts(const std::string& dir) {
  rip::TRipFonts fonts = rip::LoadRipFonts([&dir](const std::string& name) {
    std::optional<std::string> bytes = ReadFileOfFolder(dir, name);
    // Only the cell font file gets a second try in the parent; a stroke font missing from dir
    // stays missing.
    if (!bytes && name == rip::RipTermFontFile) bytes = ReadFileOfFolder(dir + "/..", name);
    return bytes;
  });
  if (!fonts.Any()) throw ViewFileError(dir + ": no RIP fonts there (TRIP.CHR, RIPTERM.FNT ...)");
  return fonts;
}

rip::TIconReader IconReaderOf(const std::string& dir) {
  // Opened only to prove that the folder can be read; the handle closes on return.
  const std::unique_ptr<DIR, int (*)(DIR*)> folder(opendir(dir.c_str()), closedir);
  if (!folder) throw ViewFileError(dir + ": no such folder of icons");
  // dir is captured by value because the reader is used after this call has returned.
  return [dir](const std::string& name) { return ReadFileOfFolder(dir, name); };
}

}  // namespace brevium::tool
