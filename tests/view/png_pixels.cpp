/*
 * Decodes a PNG held in memory into RGB rows with libpng's simplified API: the header is read
 * first, which gives the size of the buffer that the second call fills.
 */
#include "png_pixels.h"

#include <png.h>

namespace view::testing {

PngPixels DecodePng(const std::string& png) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  PngPixels pixels;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
    pixels.Error = std::string("not a PNG: ") + image.message;
    return pixels;
  }
  // Must be set before PNG_IMAGE_SIZE, which depends on it: 640 by 16 pixels need 30720 bytes.
  image.format = PNG_FORMAT_RGB;
  pixels.Width = static_cast<int>(image.width);
  pixels.Height = static_cast<int>(image.height);
  pixels.Rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.Rgb.data(), 0, nullptr)) {
    // Drops the size and any pixels already read, so that a failure carries only its error.
    pixels = {};
    pixels.Error = std::string("PNG unreadable: ") + image.message;
  }
  return pixels;
}

}  // namespace view::testing
