// rip_agree [--terminal RIPTERM] SCENE.rip...: draws each scene (in the
// fonts and with the icons of a RIPterm folder when given) and compares it pixel by pixel
// with the picture of the same name beside it (SCENE.png, drawn by the RIP
// terminal), printing one line per scene: the share of pixels that agree
// and the median time of a drawing. Ends with the mean and the minimum.
// Not a test: it measures how close the renderer is.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "png_encoder.h"
#include "read_file.h"
#include "rip_renderer.h"
#include "ripterm_folder.h"

namespace {

double MedianDrawMs(const std::string& scene, const rip::TRipFonts* fonts,
                    const rip::TIconReader* icons) {
  std::vector<double> times;
  for (int run = 0; run < 15; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const rip::TRipImage image = rip::RenderRip(scene, fonts, icons);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    if (image.Pixels.empty()) break;
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<double> shares;
  int first = 1;
  std::optional<rip::TRipTermFolder> folder;
  if (argc > 2 && std::string(argv[1]) == "--terminal") {
    folder = rip::LoadRipTermFolder(argv[2]);
    if (!folder) {
      std::fprintf(stderr, "%s: no RIPterm fonts there\n", argv[2]);
      return 1;
    }
    first = 3;
  }
  const rip::TRipFonts* given = folder ? &folder->Fonts : nullptr;
  const rip::TIconReader* icons = folder ? &folder->Icons : nullptr;
  for (int i = first; i < argc; ++i) {
    const std::string path = argv[i];
    const std::string scene = rip::ReadWholeFile(path);
    const std::string picture = path.substr(0, path.rfind('.')) + ".png";
    const std::string png = rip::ReadWholeFile(picture);
    std::vector<rip::TRgb> kept;
    if (!rip::DecodePngRgb({png.begin(), png.end()}, kept)) {
      std::fprintf(stderr, "%s: no picture of 640x350\n", picture.c_str());
      return 1;
    }
    const rip::TRipImage image = rip::RenderRip(scene, given, icons);
    int same = 0;
    for (int y = 0; y < rip::ScreenHeight; ++y)
      for (int x = 0; x < rip::ScreenWidth; ++x)
        same += image.RgbAt(x, y) == kept[y * rip::ScreenWidth + x];
    const double share = 100.0 * same / double(rip::ScreenWidth * rip::ScreenHeight);
    shares.push_back(share);
    const std::string name = path.substr(path.rfind('/') + 1);
    std::printf("%-28s %8.3f %%  %7.3f ms  %6d differ\n", name.c_str(), share,
                MedianDrawMs(scene, given, icons), rip::ScreenWidth * rip::ScreenHeight - same);
  }
  if (shares.empty()) return 0;
  double sum = 0;
  for (double s : shares) sum += s;
  std::printf("mean %.3f %%, minimum %.3f %% over %zu scenes\n",
              sum / static_cast<double>(shares.size()),
              *std::min_element(shares.begin(), shares.end()), shares.size());
  return 0;
}
