// Random scenes under the sanitizers: damaged commands, random digits and
// bytes must never crash, hang or draw outside the screen.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rip_renderer.h"

// Declared at global scope with C linkage, so that it names the entry point libFuzzer uses, which
// the last test calls directly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace rip {
namespace {

// A scene of commands with real names and random arguments, mixed with
// raw bytes, continuations and escapes.
std::string RandomScene(std::mt19937& random) {
  static const char* const Names[] = {
      "w",  "v",  "*",  "e",  "E",  "g",  "H",  ">",  "c",  "Q",  "a",  "W",  "m",
      "T",  "@",  "Y",  "=",  "S",  "s",  "#",  "X",  "L",  "R",  "B",  "C",  "O",
      "o",  "A",  "V",  "I",  "i",  "Z",  "P",  "p",  "l",  "F",  "1M", "1K", "1T",
      "1t", "1E", "1C", "1P", "1W", "1I", "1G", "1R", "1F", "1B", "1U", "1D"};
  static const std::string Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // These characters have a meaning in the framing, so one inside the arguments can end a command,
  // break the line or start an escape.
  static const std::string Noise = "|\\!<>^\r\n\x01\x1B az";
  std::string scene;
  const int lines = std::uniform_int_distribution<int>(1, 30)(random);
  for (int line = 0; line < lines; ++line) {
    // About one line in five is raw bytes, which may hold line ends of their own.
    if (random() % 5 == 0) {
      const int length = static_cast<int>(random() % 120);
      for (int i = 0; i < length; ++i) scene += static_cast<char>(random() % 256);
      scene += "\r\n";
      continue;
    }
    scene += "!";
    const int commands = std::uniform_int_distribution<int>(1, 8)(random);
    for (int c = 0; c < commands; ++c) {
      scene += "|";
      scene += Names[random() % std::size(Names)];
      // The count, 0 to 39, ignores what the command needs, so arguments come out both too short
      // and too long.
      const int digits = static_cast<int>(random() % 40);
      for (int d = 0; d < digits; ++d) {
        // Mostly small numbers, sometimes huge ones, sometimes noise.
        const auto pick = random() % 10;
        // Six in ten digits are 0 to 3, which keeps a two-digit number at or below 3 * 36 + 3 =
        // 111, well on the screen. Full-range digits reach ZZ = 1295, beyond it.
        if (pick < 6)
          scene += Digits[random() % 4];
        else if (pick < 9)
          scene += Digits[random() % Digits.size()];
        else
          scene += Noise[random() % Noise.size()];
      }
    }
    // A backslash before the line end makes the next line continue this command.
    scene += random() % 7 == 0 ? "\\\r\n" : "\r\n";
  }
  return scene;
}

TEST(RandomInput, ScenesNeverBreakTheRenderer) {
  // The fixed seed repeats the same scenes on each run with the same standard library. One
  // generator serves all rounds, so each scene depends on those before it.
  std::mt19937 random(20260101);
  for (int round = 0; round < 400; ++round) {
    const std::string scene = RandomScene(random);
    const TRipImage image = RenderRip(scene);
    ASSERT_EQ(image.Pixels.size(), std::size_t(ScreenWidth * ScreenHeight));
    for (std::uint8_t p : image.Pixels) ASSERT_LT(p, 16) << "round " << round;
  }
}

TEST(RandomInput, FuzzEntryTakesRandomBytes) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::string bytes(random() % 600, '\0');
    for (char& c : bytes) c = static_cast<char>(random() % 256);
    // Odd rounds open with a command start, so their bytes reach the command parser instead of
    // mostly passing as plain text.
    if (round % 2) bytes = "!|" + bytes;
    EXPECT_EQ(
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
        0);
  }
}

}  // namespace
}  // namespace rip
