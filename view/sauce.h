#pragma once
// The SAUCE record: the 128-byte metadata trailer that ANSI viewers and
// boards read at the end of an ANSI file (after a Ctrl+Z).
#include <cstdint>
#include <string>
#include <string_view>

namespace view {

inline constexpr std::size_t SauceRecordSize = 128;

// TFlags bits of a character file.
inline constexpr std::uint8_t SauceIceColours = 0x01;  // bright backgrounds, not blink
inline constexpr std::uint8_t SauceEightPixelFont = 0x02;

struct SauceInfo {
  std::string Title;   // CP437, at most 35 characters kept
  std::string Author;  // at most 20
  std::string Group;   // at most 20
  int Year = 1980, Month = 1, Day = 1;
  std::uint32_t FileSize = 0;  // bytes before the Ctrl+Z
  std::uint16_t Columns = 80;
  std::uint16_t Lines = 0;
  std::uint8_t Flags = SauceIceColours | SauceEightPixelFont;
  std::string Font = "IBM VGA";  // at most 22
};

// The record of an ANSI character file (data type 1, file type 1), 128
// bytes, text fields padded with blanks, the font name with zeros.
std::string SauceRecord(const SauceInfo& info);

}  // namespace view
