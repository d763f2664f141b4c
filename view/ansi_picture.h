#pragma once
// An ANSI file as a PNG picture of an 80-column screen in the IBM VGA
// font (8 pixels wide, so 640 pixels across), through libansilove.
#include <optional>
#include <string>
#include <string_view>

namespace view {

struct PictureResult {
  std::string Png;    // the PNG file's bytes when rendering worked
  std::string Error;  // why not, otherwise
  bool Ok() const { return Error.empty(); }
};

PictureResult RenderAnsiPicture(std::string_view ansiFile);

}  // namespace view
