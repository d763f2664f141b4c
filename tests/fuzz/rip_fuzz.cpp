// Fuzz target: any bytes as a RIPscrip scene, through the parser and the
// renderer, and the picture through the PNG encoder.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "png_encoder.h"
#include "rip_renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view scene(reinterpret_cast<const char*>(data), size);
  const rip::TRipImage image = rip::RenderRip(scene);
  // Encoding a small share of the inputs keeps the fuzzer fast.
  if (size % 64 == 1) rip::EncodePng(image);
  return 0;
}
