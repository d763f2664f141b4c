// The SAUCE record byte for byte against its published layout.
#include "sauce.h"

#include <gtest/gtest.h>

#include <string>

#include "ansi_export.h"

namespace view {
namespace {

SauceInfo Newsletter() {
  SauceInfo info;
  info.Title = "NEWSLTR.BBS";
  info.Author = "The Sysop";
  info.Year = 2024;
  info.Month = 3;
  info.Day = 7;
  // The bytes of this number and of Lines all differ, so a field written in the wrong byte order
  // cannot pass.
  info.FileSize = 0x012345;
  info.Lines = 0x0107;
  return info;
}

TEST(Sauce, RecordMatchesTheLayout) {
  // Offset: field (size)
  std::string expected;
  expected += "SAUCE";                               // 0: ID (5)
  expected += "00";                                  // 5: version (2)
  expected += "NEWSLTR.BBS" + std::string(24, ' ');  // 7: title (35)
  expected += "The Sysop" + std::string(11, ' ');    // 42: author (20)
  expected += std::string(20, ' ');                  // 62: group (20)
  expected += "20240307";                            // 82: date CCYYMMDD (8)
  // The explicit length keeps the zero byte; built from the literal alone, the string would end
  // before it.
  expected += std::string("\x45\x23\x01\x00", 4);    // 90: file size, little-endian (4)
  expected += '\x01';                                // 94: data type: character (1)
  expected += '\x01';                                // 95: file type: ANSi (1)
  expected += std::string("\x50\x00", 2);            // 96: TInfo1: 80 columns (2)
  expected += std::string("\x07\x01", 2);            // 98: TInfo2: lines (2)
  expected += std::string(4, '\0');                  // 100: TInfo3, TInfo4 (2 + 2)
  expected += '\0';                                  // 104: comment lines (1)
  // Bit 0 asks for bright backgrounds instead of blinking, and the next two bits hold 1 for 8
  // pixel letters: 1 + 2 = 3.
  expected += '\x03';                                // 105: TFlags: iCE colours, 8 px (1)
  // Padded with zero bytes, unlike the title, author and group, which are padded with blanks.
  expected += "IBM VGA" + std::string(15, '\0');     // 106: TInfoS: font name (22)
  // Checks the table above before it is used: a slip in one width would shift the fields after it.
  ASSERT_EQ(expected.size(), 128u);

  const std::string record = SauceRecord(Newsletter());
  EXPECT_EQ(record.size(), SauceRecordSize);
  EXPECT_EQ(record, expected);
}

// The title is 40 characters for a field of 35 and the author 32 for one of 20. The cut falls
// after "Name ", and the blank group field shows that nothing ran over into it.
TEST(Sauce, LongTextsAreCutToTheirFields) {
  SauceInfo info = Newsletter();
  info.Title = std::string(40, 'T');
  info.Author = "A Sysop With A Name Of 32 Chars!";
  const std::string record = SauceRecord(info);
  ASSERT_EQ(record.size(), 128u);
  EXPECT_EQ(record.substr(7, 35), std::string(35, 'T'));
  EXPECT_EQ(record.substr(42, 20), "A Sysop With A Name ");
  EXPECT_EQ(record.substr(62, 20), std::string(20, ' '));
}

// The size and line count passed in must give way to those of the text. The text is 9 + 12 + 4 + 2
// + 4 = 31 bytes, and neither Ctrl+Z nor the record counts towards the size.
TEST(Sauce, AnsiFileEndsWithCtrlZAndTheRecordOfItsText) {
  const std::string file = AnsiFileOf("@CLS@\r\n@0F@Hi\r\n@PAUSE@\r\n", Newsletter());
  const std::string text = "\x1b[2J\x1b[H\r\n\x1b[0;1;37;40mHi\r\n\r\n\x1b[0m";
  ASSERT_EQ(file.size(), text.size() + 1 + 128);
  EXPECT_EQ(file.substr(0, text.size()), text);
  EXPECT_EQ(file[text.size()], '\x1A');
  const std::string record = file.substr(text.size() + 1);
  EXPECT_EQ(record.substr(0, 7), "SAUCE00");
  // Looks at the lowest byte alone, which is enough while the text is shorter than 256 bytes; the
  // next check wants the upper three to be zero.
  EXPECT_EQ(static_cast<unsigned char>(record[90]), text.size());  // file size
  EXPECT_EQ(record.substr(91, 3), std::string(3, '\0'));
  // The cleared row, Hi, and the row whose pause left just its line end; the closing colour reset
  // adds no line.
  EXPECT_EQ(record.substr(98, 2), std::string("\x03\x00", 2));  // three lines
}

}  // namespace
}  // namespace view
