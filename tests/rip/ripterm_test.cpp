// Scenes of our own, a few commands each over every command the renderer
// draws, and the callers' view of a 30-line newsletter in the three
// styles, each drawn and compared pixel by pixel with the picture RIPterm
// 1.54 drew from the same bytes (kept beside it in ripterm/, made with
// RIPterm's render.sh under DOSBox). The counts are the pixels that may
// still differ, nearly all of them in the glyphs of fonts that are not
// RIPterm's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "png_encoder.h"
#include "read_file.h"
#include "rip_renderer.h"

namespace rip {
namespace {

struct Scene {
  const char* name;
  int differing;  // at most, with the built-in fonts
};

const Scene kScenes[] = {
    {"ansi_colours", 230},
    {"ansi_colours_more", 201},
    {"ansi_cursor", 64},
    {"ansi_erase", 2591},
    {"ansi_erase_line_colour", 1171},
    {"ansi_erase_screen", 38},
    {"ansi_erase_window", 44},
    {"ansi_reset_windows", 10},
    {"ansi_then_rip", 167},
    {"arc", 117},
    {"bar_custom", 0},
    {"bar_patterns", 0},
    {"bezier", 1292},
    {"button_clip", 1536},
    {"button_labels", 2518},
    {"button_plain", 620},
    {"callers_style1", 10158},
    {"callers_style1_page1", 10158},
    {"callers_style2", 45},
    {"callers_style2_page1", 2453},
    {"callers_style2_page2", 1520},
    {"callers_style3", 217},
    {"callers_style3_page1", 1922},
    {"callers_style3_page2", 1659},
    {"callers_style3_page3", 661},
    {"circle", 725},
    {"clipboard", 0},
    {"colours", 0},
    {"copy_columns", 0},
    {"copy_region", 0},
    {"erase_view", 0},
    {"flood", 0},
    {"font0", 3589},
    {"line_basic", 0},
    {"line_custom", 0},
    {"line_styles", 0},
    {"lowercase", 568},
    {"mouse_region", 0},
    {"oval", 963},
    {"ovalpie", 459},
    {"palette", 0},
    {"pie", 261},
    {"pixel", 0},
    {"poly", 165},
    {"rect", 267},
    {"region_pitch", 5985},
    {"region_pitch_fonts", 8090},
    {"region_screen_edge", 904},
    {"region_text", 5903},
    {"state_after_reset", 120},
    {"state_at_start", 439},
    {"state_first_drawing", 54},
    {"state_kept_by_reset", 894},
    {"state_region_after_reset", 19},
    {"stroke01", 6369},
    {"stroke02", 754},
    {"stroke03", 5767},
    {"stroke04", 5690},
    {"stroke05", 3867},
    {"stroke06", 3842},
    {"stroke07", 5947},
    {"stroke08", 5997},
    {"stroke09", 12951},
    {"stroke10", 15670},
    {"stroke_wide", 17145},
    {"strokeup01", 235},
    {"strokeup03", 336},
    {"text_edge", 1978},
    {"text_move", 1004},
    {"thirty_style1", 8556},
    {"thirty_style2", 1549},
    {"thirty_style3", 732},
    {"tw_commands", 55},
    {"tw_scroll", 819},
    {"tw_sizes", 3636},
    {"tw_wrap_colour", 522},
    {"viewport", 582},
    {"window_erase", 125},
    {"window_hidden_and_back", 97},
    {"window_past_the_grid", 7},
    {"xor", 19},
};

int DifferingPixels(const TRipImage& image, const std::vector<TRgb>& kept) {
  int differing = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      differing += !(image.RgbAt(x, y) == kept[y * kScreenWidth + x]);
  return differing;
}

TEST(RipTermPictures, EachSceneAgreesWithRipTerm) {
  for (const Scene& scene : kScenes) {
    const std::string base = std::string(RIP_RIPTERM_DIR) + "/" + scene.name;
    const std::string bytes = ReadWholeFile(base + ".rip");
    const std::string png = ReadWholeFile(base + ".png");
    std::vector<TRgb> kept;
    ASSERT_FALSE(bytes.empty()) << scene.name;
    ASSERT_TRUE(DecodePngRgb({png.begin(), png.end()}, kept)) << scene.name;
    EXPECT_LE(DifferingPixels(RenderRip(bytes), kept), scene.differing) << scene.name;
  }
}

}  // namespace
}  // namespace rip
