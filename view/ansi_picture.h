#pragma once
// An ANSI file as a PNG picture of an 80-column screen in the IBM VGA
// font (8 pixels wide, so 640 pixels across), through libansilove.
#include <optional>
#include <string>
#include <string_view>

namespace view {

// PNG readers refuse pictures taller than a million pixels rows: 62,500
// text rows of 16 pixels.
inline constexpr std::size_t MaxPictureRows = 62500;

struct PictureResult {
  std::string Png;    // the PNG file's bytes when rendering worked
  std::string Error;  // why not, otherwise
  bool Ok() const { return Error.empty(); }
};

// `rows` is the number of text rows the file fills; more than
// MaxPictureRows is refused before anything is rendered.
PictureResult RenderAnsiPicture(std::string_view ansiFile, std::size_t rows);

}  // namespace view
