/*
 * Writes a RIP screen as a PNG held in memory and reads one back, both through libpng. EncodePng
 * packs the pixels and palette, then WritePng drives the library, whose output AppendBytes
 * collects; DecodePngRgb goes the other way through ReadPng and ReadBytes. The public functions
 * own the vectors and the inner ones get them by reference or pointer, so a libpng error that
 * jumps back skips no destructor.
 */
#include "png_encoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace rip {
namespace {

struct TPngSink {
  std::vector<std::uint8_t>* Bytes;
};

// libpng calls this with successive pieces, so the sink may already hold bytes when a later step
// fails; EncodePng then clears them.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* sink = static_cast<TPngSink*>(png_get_io_ptr(png));
  sink->Bytes->insert(sink->Bytes->end(), data, data + length);
}

void NoFlush(png_structp) {}

struct TPngSource {
  const std::vector<std::uint8_t>* Bytes;
  std::size_t At;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* source = static_cast<TPngSource*>(png_get_io_ptr(png));
  // `At` never passes the end, so the subtraction cannot wrap. png_error does not return, so a
  // short source never reaches the copy.
  if (source->Bytes->size() - source->At < length) png_error(png, "short PNG");
  std::memcpy(data, source->Bytes->data() + source->At, length);
  source->At += length;
}

// libpng reports errors by a long jump, so the functions below keep no
// object with a destructor between setjmp and the calls that may jump.
bool WritePng(const std::vector<png_byte>& rows, png_color* palette, TPngSink* sink) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // An error in a later libpng call comes back here with setjmp returning non-zero, and this
  // branch frees what was created. Callbacks must therefore be set after this point.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, sink, AppendBytes, NoFlush);
  png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, palette, 16);
  png_write_info(png, info);
  const int stride = ScreenWidth / 2;
  for (int y = 0; y < ScreenHeight; ++y)
    png_write_row(png, const_cast<png_bytep>(rows.data() + y * stride));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool ReadPng(TPngSource* source, std::vector<png_byte>& rgb) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, source, ReadBytes);
  png_read_info(png, info);
  if (png_get_image_width(png, info) != ScreenWidth ||
      png_get_image_height(png, info) != ScreenHeight) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  // Whatever the stored form, read 8-bit RGB.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  // A row must come to 1920 bytes, as the caller's buffer has just that room for each of the 350
  // rows.
  if (png_get_rowbytes(png, info) != ScreenWidth * 3u) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  for (int y = 0; y < ScreenHeight; ++y)
    png_read_row(png, rgb.data() + y * ScreenWidth * 3, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TRipImage& image) {
  // Two pixels a byte, the left one in the high half.
  std::vector<png_byte> rows(ScreenWidth / 2 * ScreenHeight);
  // Neighbouring colours 3 and 10 give the byte 0x3A; stepping by two relies on an even screen
  // width.
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; x += 2)
      rows[(y * ScreenWidth + x) / 2] =
          static_cast<png_byte>((image.At(x, y) << 4) | (image.At(x + 1, y) & 15));
  png_color palette[16];
  for (int i = 0; i < 16; ++i) {
    const TRgb rgb = EgaColour(image.Palette[i]);
    palette[i] = {rgb.R, rgb.G, rgb.B};
  }
  std::vector<std::uint8_t> bytes;
  TPngSink sink{&bytes};
  if (!WritePng(rows, palette, &sink)) bytes.clear();
  return bytes;
}

bool DecodePngRgb(const std::vector<std::uint8_t>& png, std::vector<TRgb>& pixels) {
  std::vector<png_byte> rgb(ScreenWidth * ScreenHeight * 3);
  TPngSource source{&png, 0};
  if (!ReadPng(&source, rgb)) return false;
  // Reached only after a full read, so a failed decode leaves `pixels` as it was.
  pixels.resize(ScreenWidth * ScreenHeight);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = {rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]};
  return true;
}

}  // namespace rip
