#pragma once
// The fonts and icons of a RIPterm folder (FONTS/*.CHR, RIPTERM.FNT,
// ICONS/*.ICN), for the tests and tools that compare with its pictures.
#include <cctype>
#include <optional>
#include <string>

#include "read_file.h"
#include "rip_fonts.h"
#include "rip_renderer.h"

namespace rip {

struct TRipTermFolder {
  TRipFonts Fonts;
  TIconReader Icons;
};

// Nothing when the folder holds no fonts.
inline std::optional<TRipTermFolder> LoadRipTermFolder(const std::string& dir) {
  auto read = [](const std::string& path) -> std::optional<std::string> {
    std::string bytes = ReadWholeFile(path);
    if (bytes.empty()) return std::nullopt;
    return bytes;
  };
  TRipTermFolder folder;
  folder.Fonts = LoadRipFonts([&](const std::string& name) {
    std::optional<std::string> bytes = read(dir + "/FONTS/" + name);
    return bytes ? bytes : read(dir + "/" + name);
  });
  if (!folder.Fonts.Any()) return std::nullopt;
  // RIPterm's names are upper case; a scene's may be any case, as on DOS.
  folder.Icons = [read, dir](std::string name) {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return read(dir + "/ICONS/" + name);
  };
  return folder;
}

}  // namespace rip
