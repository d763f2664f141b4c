#pragma once
// RIP icons (.ICN files, as RIP terminals keep them in their ICONS folder):
// an image as Borland's graphics stores one, its width and height less
// one, then each row as four bit planes, intensity, red, green and blue.
#include <optional>
#include <string>
#include <string_view>

#include "rip_button.h"

namespace rip {

// The image of an icon file; nothing when the bytes are no such image.
std::optional<TClipboard> ParseIcon(std::string_view bytes);

// The file an icon name stands for: ".ICN" is added to a name without an
// extension, as RIP terminals assume it.
std::string IconFileName(std::string_view name);

}  // namespace rip
