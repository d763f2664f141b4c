#pragma once
// A PNG file's pixels as RGB rows, for tests that look at pictures.
#include <string>
#include <vector>

namespace view::testing {

struct PngPixels {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Rgb;  // three bytes a pixel, row after row
  std::string Error;               // why the file could not be read; empty when it could
};

PngPixels DecodePng(const std::string& png);

}  // namespace view::testing
