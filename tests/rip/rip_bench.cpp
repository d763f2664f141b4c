// Renders each RIP newsletter style many times and prints the time of one
// scene: the slowest of the runs' medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rip_renderer.h"

int main() {
  for (const char* style : {"style1", "style2", "style3"}) {
    std::ifstream in(std::string(RIP_SCENES_DIR) + "/rip_" + style + ".txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string scene = text.str();
    std::vector<double> times;
    for (int run = 0; run < 50; ++run) {
      const auto start = std::chrono::steady_clock::now();
      const rip::TRipImage image = rip::RenderRip(scene);
      const auto end = std::chrono::steady_clock::now();
      if (image.Pixels.empty()) return 1;
      times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("rip_%s: median %.2f ms, worst %.2f ms\n", style, times[times.size() / 2],
                times.back());
  }
  return 0;
}
