#pragma once
// A RIP terminal's own folders, read for the viewer: its stroke fonts
// (*.CHR, and the cell fonts of RIPTERM.FNT beside the folder) and its
// icons. Names are matched without regard to case, as DOS matched them.
#include <optional>
#include <string>

#include "rip_fonts.h"
#include "rip_renderer.h"

namespace brevium::tool {

// The bytes of the file of a folder whose name is `name` in any case;
// nothing when there is none or it cannot be read.
std::optional<std::string> ReadFileOfFolder(const std::string& dir, const std::string& name);

// The fonts of a font folder (RIPTERM.FNT is looked for in it and in its
// parent, where RIPterm keeps it). Throws ViewFileError when the folder
// holds none.
rip::TRipFonts LoadTerminalFonts(const std::string& dir);

// A reader of the icons of an icon folder. Throws ViewFileError when the
// folder cannot be opened.
rip::TIconReader IconReaderOf(const std::string& dir);

}  // namespace brevium::tool
