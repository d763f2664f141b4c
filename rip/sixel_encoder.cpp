/*
 * Turns a 16-colour picture into a sixel escape sequence by way of libsixel, and tells from a
 * terminal's reply whether it can show one. The encoder asks for a table of library calls that is
 * filled on the first request and shared from then on. The library hands its output back in
 * pieces, which a callback joins in one string. The reply check is plain text parsing and needs no
 * library.
 */
#include "sixel_encoder.h"

#include <dlfcn.h>
#include <sixel.h>

#include <vector>

namespace rip {
namespace {

// Only a RIP screen shown on a sixel terminal needs libsixel: it is loaded
// then, so the viewer starts without it and the package only recommends it.
constexpr const char* LibraryName = "libsixel.so.1";

// Taking each pointer's type from the declaration in sixel.h lets the compiler check the calls
// although the program does not link to the library.
struct Sixel {
  decltype(&sixel_output_new) OutputNew;
  decltype(&sixel_output_unref) OutputUnref;
  decltype(&sixel_dither_new) DitherNew;
  decltype(&sixel_dither_unref) DitherUnref;
  decltype(&sixel_dither_set_palette) SetPalette;
  decltype(&sixel_dither_set_pixelformat) SetPixelFormat;
  decltype(&sixel_encode) Encode;
};

template <typename Call>
bool Find(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

// The library's calls, or nothing with `why` set. Loaded once per process
// and kept: its code stays in use until the process ends.
const Sixel* LoadSixel(std::string& why) {
  static Sixel calls{};
  static std::string failure;
  // The initialiser of a local static runs once even when threads race for it, so a failed load is
  // not tried again and its message stays for later calls.
  static const bool loaded = [] {
    // RTLD_NOW resolves the library's symbols here, so an unresolved function shows as a load
    // error and not in the middle of an encode.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      failure =
          std::string("cannot load ") + LibraryName + " (Debian package libsixel1): " + dlerror();
      return false;
    }
    const bool all = Find(library, "sixel_output_new", calls.OutputNew) &&
                     Find(library, "sixel_output_unref", calls.OutputUnref) &&
                     Find(library, "sixel_dither_new", calls.DitherNew) &&
                     Find(library, "sixel_dither_unref", calls.DitherUnref) &&
                     Find(library, "sixel_dither_set_palette", calls.SetPalette) &&
                     Find(library, "sixel_dither_set_pixelformat", calls.SetPixelFormat) &&
                     Find(library, "sixel_encode", calls.Encode);
    if (!all) failure = std::string(LibraryName) + " lacks the calls the encoder uses";
    return all;
  }();
  why = failure;
  return loaded ? &calls : nullptr;
}

// The write callback: `priv` is the string that was passed to OutputNew.
int AppendSixel(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return size;
}

}  // namespace

std::string EncodeSixel(const TRipImage& image, std::string& why) {
  const Sixel* sixel = LoadSixel(why);
  if (sixel == nullptr) return {};
  // Set ahead of the work so that each early return below reports it; only success clears it.
  why = "the sixel encoder failed";
  std::string out;
  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  if (SIXEL_FAILED(sixel->OutputNew(&output, AppendSixel, &out, nullptr))) return {};
  if (SIXEL_FAILED(sixel->DitherNew(&dither, 16, nullptr))) {
    sixel->OutputUnref(output);
    return {};
  }
  unsigned char palette[16 * 3];
  for (int i = 0; i < 16; ++i) {
    const TRgb rgb = EgaColour(image.Palette[i]);
    palette[i * 3] = rgb.R;
    palette[i * 3 + 1] = rgb.G;
    palette[i * 3 + 2] = rgb.B;
  }
  sixel->SetPalette(dither, palette);
  sixel->SetPixelFormat(dither, SIXEL_PIXELFORMAT_PAL8);
  // A copy, because sixel_encode wants a pointer to writable pixels and the image is const.
  std::vector<unsigned char> pixels(image.Pixels.begin(), image.Pixels.end());
  const SIXELSTATUS status =
      sixel->Encode(pixels.data(), ScreenWidth, ScreenHeight, 8, dither, output);
  // Both objects are released before the status is looked at, so a failed encode does not leak
  // them.
  sixel->DitherUnref(dither);
  sixel->OutputUnref(output);
  if (SIXEL_FAILED(status)) return {};
  why.clear();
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
    // Whole items are compared, so 14 or 42 does not pass for 4; without a semicolon, substr takes
    // the rest of the list as the last item.
    if (list.substr(0, semicolon) == "4") return true;
    if (semicolon == std::string_view::npos) break;
    list.remove_prefix(semicolon + 1);
  }
  return false;
}

}  // namespace rip
