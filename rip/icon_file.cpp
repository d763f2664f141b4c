/*
 * Turns icon bytes into a clipboard image with one colour number per pixel, and completes icon
 * names. ParseIcon checks the size against the screen and against the byte count before it
 * allocates or reads any pixel, since its loops test no bounds.
 */
#include "icon_file.h"

namespace rip {

std::optional<TClipboard> ParseIcon(std::string_view bytes) {
  if (bytes.size() < 4) return std::nullopt;
  auto word = [&](std::size_t at) {
    return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
  };
  const int width = word(0) + 1;
  const int height = word(2) + 1;
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8;
  // A picture larger than the screen is no icon of a RIP screen.
  if (width > ScreenWidth || height > ScreenHeight) return std::nullopt;
  // The first check keeps this subtraction from wrapping; bytes beyond the image are ignored.
  if (bytes.size() - 4 < rowBytes * 4 * static_cast<std::size_t>(height)) return std::nullopt;
  TClipboard icon;
  icon.Width = width;
  icon.Height = height;
  icon.Pixels.assign(static_cast<std::size_t>(width) * height, 0);
  constexpr int Planes[4] = {8, 4, 2, 1};  // the order of the planes in a row
  for (int y = 0; y < height; ++y) {
    const std::size_t row = 4 + rowBytes * 4 * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x) {
      std::uint8_t value = 0;
      for (int p = 0; p < 4; ++p) {
        // Pixel x = 10 lies in the second byte of each plane, at bit 5, as the top bit is
        // leftmost.
        const auto byte = static_cast<unsigned char>(bytes[row + rowBytes * p + x / 8]);
        if ((byte >> (7 - x % 8)) & 1) value |= static_cast<std::uint8_t>(Planes[p]);
      }
      icon.Pixels[static_cast<std::size_t>(y) * width + x] = value;
    }
  }
  return icon;
}

std::string IconFileName(std::string_view name) {
  std::string file(name);
  if (file.find('.') == std::string::npos) file += ".ICN";
  return file;
}

}  // namespace rip
