#include "sixel_encoder.h"

#include <sixel.h>

#include <vector>

namespace rip {
namespace {

int AppendSixel(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

std::string EncodeSixel(const TRipImage& image) {
  std::string out;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&output, AppendSixel, &out, nullptr))) return {};
  if (SIXEL_FAILED(sixel_dither_new(&dither, 16, nullptr))) {
    sixel_output_unref(output);
    return {};
  }
  unsigned char palette[16 * 3];
  for (int i = 0; i < 16; ++i) {
    const TRgb rgb = EgaColour(image.palette[i]);
    palette[i * 3] = rgb.r;
    palette[i * 3 + 1] = rgb.g;
    palette[i * 3 + 2] = rgb.b;
  }
  sixel_dither_set_palette(dither, palette);
  sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
  std::vector<unsigned char> pixels(image.pixels.begin(), image.pixels.end());
  const SIXELSTATUS status =
      sixel_encode(pixels.data(), kScreenWidth, kScreenHeight, 8, dither, output);
  sixel_dither_unref(dither);
  sixel_output_unref(output);
  if (SIXEL_FAILED(status)) return {};
  return out;
}

bool ReportsSixel(std::string_view reply) {
  const std::size_t start = reply.find("\x1B[?");
  if (start == std::string_view::npos) return false;
  const std::size_t end = reply.find('c', start);
  if (end == std::string_view::npos) return false;
  std::string_view list = reply.substr(start + 3, end - start - 3);
  while (!list.empty()) {
    const std::size_t semicolon = list.find(';');
    if (list.substr(0, semicolon) == "4") return true;
    if (semicolon == std::string_view::npos) break;
    list.remove_prefix(semicolon + 1);
  }
  return false;
}

}  // namespace rip
