// The Wildcat! decoder on any display file: no crash, no overrun, and the
// same output whether the bytes come at once or one by one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "wildcat_decoder.h"

namespace {

std::string Decoded(const view::DecodeOptions& options, std::string_view bytes, bool oneByOne) {
  view::TWildcatDecoder decoder(options);
  std::string out;
  if (oneByOne) {
    // What a call keeps back comes again at the front of the next one.
    std::string waiting;
    for (char c : bytes) {
      waiting += c;
      waiting.erase(0, decoder.Feed(waiting, out).Used);
    }
    decoder.Feed(waiting, out);
  } else {
    decoder.Feed(bytes, out);
  }
  decoder.Finish(out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the output, the colour form, raw mode and the
  // wrap column.
  view::DecodeOptions options;
  options.Output = (data[0] & 1) ? view::Target::Terminal : view::Target::AnsiFile;
  options.Colours = (data[0] & 6) == 0   ? view::ColourForm::BoldBlink
                    : (data[0] & 6) == 2 ? view::ColourForm::Aixterm
                                         : view::ColourForm::None;
  options.Raw = (data[0] & 8) != 0;
  options.WrapColumn = (data[0] & 16) ? 0 : 80;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (Decoded(options, bytes, false) != Decoded(options, bytes, true)) {
    std::fprintf(stderr, "the decoder wrote another text when fed byte by byte\n");
    std::abort();
  }
  return 0;
}
