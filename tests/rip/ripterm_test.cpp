// Scenes of our own, a few commands each over every command the renderer
// draws, and the callers' view of a 30-line newsletter in the three
// styles, each drawn and compared pixel by pixel with the picture RIPterm
// 1.54 drew from the same bytes (kept beside it in ripterm/, made with
// RIPterm's render.sh under DOSBox). The counts are the pixels that may
// still differ: with the built-in fonts nearly all of them in glyphs,
// with RIPterm's own fonts (read from its folder beside the project when
// it is there) few.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "png_encoder.h"
#include "read_file.h"
#include "rip_renderer.h"
#include "ripterm_folder.h"

namespace rip {
namespace {

struct Scene {
  const char* Name;
  int Differing;         // at most, with the built-in fonts
  int DifferingInFonts;  // at most, in the terminal's own fonts
};

const Scene Scenes[] = {
    {"ansi_colours", 230, 0},
    {"ansi_colours_more", 201, 0},
    {"ansi_cursor", 64, 0},
    {"ansi_erase", 2591, 0},
    {"ansi_erase_line_colour", 1171, 64},
    {"ansi_erase_screen", 38, 0},
    {"ansi_erase_window", 44, 0},
    {"ansi_reset_windows", 10, 0},
    {"ansi_then_rip", 167, 0},
    {"arc", 117, 117},
    {"bar_custom", 0, 0},
    {"bar_patterns", 0, 0},
    {"bezier", 1265, 1265},
    {"button_clip", 928, 884},
    {"button_label_fonts", 4766, 458},
    {"button_label_places", 1384, 192},
    {"button_labels", 2491, 28},
    {"button_plain", 620, 87},
    {"callers_style1", 7293, 10},
    {"callers_style1_page1", 7293, 10},
    {"callers_style2", 45, 6},
    {"callers_style2_page1", 2453, 256},
    {"callers_style2_page2", 1520, 207},
    {"callers_style3", 217, 19},
    {"callers_style3_page1", 1922, 186},
    {"callers_style3_page2", 1659, 170},
    {"callers_style3_page3", 661, 79},
    {"circle", 725, 725},
    {"clipboard", 0, 0},
    {"colours", 0, 0},
    {"copy_columns", 0, 0},
    {"copy_region", 0, 0},
    {"erase_view", 0, 0},
    {"flood", 0, 0},
    {"font0", 3589, 0},
    {"icons", 17662, 60},
    {"line_basic", 0, 0},
    {"line_custom", 0, 0},
    {"line_styles", 0, 0},
    {"lines_both_ways", 0, 0},
    {"lowercase", 570, 0},
    {"mouse_region", 0, 0},
    {"outlines_in_black", 743, 103},
    {"oval", 963, 963},
    {"ovalpie", 459, 459},
    {"palette", 0, 0},
    {"pie", 252, 252},
    {"pixel", 0, 0},
    {"poly", 105, 105},
    {"rect", 0, 0},
    {"region_pitch", 5976, 770},
    {"region_pitch_fonts", 8059, 0},
    {"region_screen_edge", 904, 770},
    {"region_text", 5891, 1569},
    {"state_after_reset", 80, 80},
    {"state_at_start", 80, 80},
    {"state_first_drawing", 54, 0},
    {"state_kept_by_reset", 891, 306},
    {"state_region_after_reset", 19, 0},
    {"stroke01", 6370, 0},
    {"stroke02", 754, 0},
    {"stroke03", 5768, 0},
    {"stroke04", 5653, 0},
    {"stroke05", 3798, 0},
    {"stroke06", 3823, 0},
    {"stroke07", 5931, 0},
    {"stroke08", 6000, 0},
    {"stroke09", 12945, 0},
    {"stroke10", 15657, 0},
    {"stroke_wide", 16930, 14},
    {"strokeup01", 235, 1},
    {"strokeup03", 336, 0},
    {"text_edge", 1975, 6},
    {"text_move", 1004, 96},
    {"thirty_style1", 5689, 10},
    {"thirty_style2", 1549, 197},
    {"thirty_style3", 732, 72},
    {"tw_commands", 55, 0},
    {"tw_scroll", 819, 384},
    {"tw_sizes", 3636, 0},
    {"tw_wrap_colour", 522, 64},
    {"viewport", 582, 582},
    {"window_erase", 125, 88},
    {"window_hidden_and_back", 97, 0},
    {"window_past_the_grid", 7, 0},
    {"xor", 19, 0},
};

int DifferingPixels(const TRipImage& image, const std::vector<TRgb>& kept) {
  int differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      differing += !(image.RgbAt(x, y) == kept[y * ScreenWidth + x]);
  return differing;
}

// Each scene drawn (in `fonts` and with `icons` when given) and compared
// with its picture.
void ExpectAgreement(const TRipFonts* fonts, const TIconReader* icons) {
  for (const Scene& scene : Scenes) {
    const std::string base = std::string(RIP_RIPTERM_DIR) + "/" + scene.Name;
    const std::string bytes = ReadWholeFile(base + ".rip");
    const std::string png = ReadWholeFile(base + ".png");
    std::vector<TRgb> kept;
    ASSERT_FALSE(bytes.empty()) << scene.Name;
    ASSERT_TRUE(DecodePngRgb({png.begin(), png.end()}, kept)) << scene.Name;
    EXPECT_LE(DifferingPixels(RenderRip(bytes, fonts, icons), kept),
              fonts != nullptr ? scene.DifferingInFonts : scene.Differing)
        << scene.Name;
  }
}

TEST(RipTermPictures, EachSceneAgreesWithRipTerm) { ExpectAgreement(nullptr, nullptr); }

TEST(RipTermPictures, EachSceneAgreesWithRipTermInItsOwnFontsAndIcons) {
  const std::optional<TRipTermFolder> folder = LoadRipTermFolder(RIP_TERMINAL_DIR);
  if (!folder) GTEST_SKIP() << "no RIPterm folder at " << RIP_TERMINAL_DIR;
  ExpectAgreement(&folder->Fonts, &folder->Icons);
}

}  // namespace
}  // namespace rip
