// The Wildcat! decoder on any display file: no crash, no overrun, and the
// same output whether the bytes come at once or one by one; and the rows
// of a caller's screen drawn from it, at once or line by line.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "caller_screen.h"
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

// The cells of every row, pauses marked, as one text to compare.
std::string Drawn(const std::vector<view::TCallerRow>& rows) {
  std::string out;
  for (const view::TCallerRow& row : rows) {
    out += row.Pause ? 'P' : 'R';
    for (const view::TCell& cell : row.Cells) {
      out += static_cast<char>(cell.Char);
      out += static_cast<char>(cell.Attribute);
    }
  }
  return out;
}

std::string DrawnLineByLine(std::string_view bytes) {
  view::TCallerScreen screen;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size() - 1) + 1;
    screen.Feed(bytes.substr(0, end));
    bytes.remove_prefix(end);
  }
  screen.Finish();
  return Drawn(screen.Rows());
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
  if (Drawn(view::CallerRowsOf(bytes)) != DrawnLineByLine(bytes)) {
    std::fprintf(stderr, "the caller's screen differs when fed line by line\n");
    std::abort();
  }
  return 0;
}
