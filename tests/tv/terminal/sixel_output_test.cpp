// The terminal's answer to the device attributes request, found among the
// keys typed around it, and the bytes of a picture over the cells.
#include "sixel_output.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

struct AnswerCase {
  const char* What;
  std::string Bytes;
  bool Complete;
  bool Sixels;
  std::string Around;
};

TEST(SixelOutput, FindsTheDeviceAnswerAmongTheKeys) {
  const AnswerCase cases[] = {
      {"a VT340 that draws sixels", "\x1b[?63;1;2;4;6;9;15;22c", true, true, ""},
      {"xterm without sixels", "\x1b[?64;1;2;6;9;15;18;21;22c", true, false, ""},
      {"sixels listed last", "\x1b[?62;4c", true, true, ""},
      {"a 4 inside another number", "\x1b[?62;14;24;40c", true, false, ""},
      {"keys typed before and after", "ab\x1b[?62;4;22cc\r", true, true, "abc\r"},
      {"not all of it yet", "x\x1b[?62;4", false, false, "x\x1b[?62;4"},
      {"no answer, only a key", "\x1b[A", false, false, "\x1b[A"},
  };
  for (const AnswerCase& c : cases) {
    const TDeviceAnswer answer = FindDeviceAnswer(c.Bytes);
    EXPECT_EQ(answer.Complete, c.Complete) << c.What;
    EXPECT_EQ(answer.Sixels, c.Sixels) << c.What;
    EXPECT_EQ(answer.Around, c.Around) << c.What;
  }
}

TEST(SixelOutput, APictureGoesToItsCellWithTheCursorSavedAroundIt) {
  EXPECT_EQ(PictureAt({0, 2}, "\x1bPq#0~\x1b\\"),
            "\x1b"
            "7\x1b[3;1H\x1bPq#0~\x1b\\\x1b"
            "8");
}

}  // namespace
}  // namespace tv
