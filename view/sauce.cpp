/*
 * Builds the record by appending fixed-width fields in order, so each one's offset depends on the
 * widths before it: 7 + 35 + 20 + 20 + 8 + 4 + 2 + 8 + 2 + 22 = 128 bytes.
 */
#include "sauce.h"

#include <algorithm>
#include <cstdio>

namespace view {
namespace {

constexpr std::uint8_t CharacterData = 1;
constexpr std::uint8_t AnsiFile = 1;

// Cuts or pads to exactly `width` bytes: a title of 40 keeps 35, one of 10 gets 25 blanks.
void PutText(std::string& record, std::string_view text, std::size_t width, char pad) {
  const std::size_t n = std::min(text.size(), width);
  record.append(text.substr(0, n));
  record.append(width - n, pad);
}

void PutLittleEndian(std::string& record, std::uint32_t value, int bytes) {
  // Lowest byte first: 300 in two bytes is 2C 01.
  for (int i = 0; i < bytes; ++i) record.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

}  // namespace

std::string SauceRecord(const SauceInfo& info) {
  std::string record;
  record.reserve(SauceRecordSize);
  record += "SAUCE00";
  PutText(record, info.Title, 35, ' ');
  PutText(record, info.Author, 20, ' ');
  PutText(record, info.Group, 20, ' ');
  char date[16];
  // Clamping keeps the date at eight digits; a longer or negative number would shift the later
  // fields.
  std::snprintf(date, sizeof date, "%04d%02d%02d", std::clamp(info.Year, 0, 9999),
                std::clamp(info.Month, 0, 99), std::clamp(info.Day, 0, 99));
  record += date;
  PutLittleEndian(record, info.FileSize, 4);
  record.push_back(static_cast<char>(CharacterData));
  record.push_back(static_cast<char>(AnsiFile));
  PutLittleEndian(record, info.Columns, 2);
  PutLittleEndian(record, info.Lines, 2);
  PutLittleEndian(record, 0, 2);  // TInfo3, TInfo4: unused for ANSI
  PutLittleEndian(record, 0, 2);
  record.push_back(0);  // no comment block
  record.push_back(static_cast<char>(info.Flags));
  // A font name of 22 characters fills the field and leaves no closing zero.
  PutText(record, info.Font, 22, '\0');
  return record;
}

}  // namespace view
