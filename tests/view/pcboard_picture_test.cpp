// The PCBoard file as ansilove (-t pcb) draws it, pixel for pixel against
// ansilove's picture of the ANSI file of the same text: the @X codes say
// what the SGR sequences say.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ansi_export.h"
#include "pcboard_export.h"
#include "png_pixels.h"
#include "temp_dir.h"

namespace view {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The ansilove command on PATH, or nothing.
std::string FindAnsilove() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/ansilove";
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

// The texts drawn: the generated newsletters of the seven styles, with and
// without tabs, and a sheet of every colour pair and character. ansilove
// draws PCBoard's @PAUSE@ as text, so the pauses are left out of all.
std::vector<std::pair<std::string, std::string>> Texts() {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const fs::directory_entry& entry : fs::directory_iterator(BREVIUM_GOLDEN_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("bbs_", 0) != 0) continue;
    std::string text = ReadFile(entry.path());
    for (std::size_t at; (at = text.find("@PAUSE@\r\n")) != std::string::npos;) text.erase(at, 9);
    texts.emplace_back(name, text);
  }
  std::string sheet = "@CLS@\r\n";
  const char hex[] = "0123456789ABCDEF";
  for (int background = 0; background < 16; ++background) {
    for (int foreground = 0; foreground < 16; ++foreground)
      sheet += std::string("@") + hex[background] + hex[foreground] + "@\xDB" + "A";
    sheet += "\r\n";
  }
  sheet += "@07@";
  for (int byte = 1; byte < 256; ++byte)
    if (std::string_view("@\r\n\t\x1A\x1B").find(static_cast<char>(byte)) == std::string::npos)
      sheet += static_cast<char>(byte);
  sheet += "\r\n@1F@tab\there@POS:40@pos\r\n" + std::string(85, 'y') + "\r\n";
  texts.emplace_back("colour sheet", sheet);
  return texts;
}

TEST(PcboardPicture, AnsiloveDrawsItAsItDrawsTheAnsiFile) {
  const std::string ansilove = FindAnsilove();
  if (ansilove.empty()) GTEST_SKIP() << "ansilove is not installed";
  const testutil::ScratchDirectory scratch("brevium-pcb");
  ASSERT_FALSE(scratch.Path().empty());
  const fs::path dir = scratch.Path();
  std::size_t files = 0, pixels = 0, differences = 0;
  for (const auto& [name, text] : Texts()) {
    WriteFile(dir / "news.ans", AnsiFileOf(text, SauceInfo{}));
    WriteFile(dir / "news.pcb", PcboardFileOf(text, {}));
    // -i: bright backgrounds, as the SAUCE record asks.
    const std::string draw = "cd '" + dir.string() + "' && '" + ansilove +
                             "' -q -i -o ans.png news.ans >/dev/null && '" + ansilove +
                             "' -q -t pcb -o pcb.png news.pcb >/dev/null";
    ASSERT_EQ(std::system(draw.c_str()), 0) << name;
    const testing::PngPixels ansi = testing::DecodePng(ReadFile(dir / "ans.png"));
    const testing::PngPixels pcb = testing::DecodePng(ReadFile(dir / "pcb.png"));
    ASSERT_EQ(ansi.Error, "") << name;
    ASSERT_EQ(pcb.Error, "") << name;
    EXPECT_EQ(pcb.Width, 640) << name;
    ASSERT_EQ(pcb.Height, ansi.Height) << name;
    ASSERT_EQ(pcb.Rgb.size(), ansi.Rgb.size()) << name;
    std::size_t different = 0;
    for (std::size_t i = 0; i < ansi.Rgb.size(); i += 3)
      different += ansi.Rgb[i] != pcb.Rgb[i] || ansi.Rgb[i + 1] != pcb.Rgb[i + 1] ||
                   ansi.Rgb[i + 2] != pcb.Rgb[i + 2];
    EXPECT_EQ(different, 0u) << name;
    ++files;
    pixels += ansi.Rgb.size() / 3;
    differences += different;
  }
  std::printf("PCBoard against ANSI in ansilove: %zu files, %zu pixels, %zu different\n", files,
              pixels, differences);
  EXPECT_EQ(files, 15u);
}

}  // namespace
}  // namespace view
