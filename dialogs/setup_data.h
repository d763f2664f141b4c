#pragma once
// The record the setup dialog exchanges, and how it comes from and goes
// back to Config.
#include <cstdint>
#include <string>
#include <string_view>

#include "config.h"

namespace brevium {

// Bits of TSetupData::Toggles, in the order of the check boxes.
enum : std::uint16_t {
  stAppendNewsletter = 0x0001,
  stAddNoStop = 0x0002,
  stAddCls = 0x0004,
  stRipEnabled = 0x0008,
};

#pragma pack(push, 1)
// In the order of the controls that own its parts: check boxes, output
// path line, "From" name line.
struct TSetupData {
  std::uint16_t Toggles;
  TConfigString<64> OutputPath;
  TConfigString<32> FromName;
};
#pragma pack(pop)
static_assert(sizeof(TSetupData) == 2 + 65 + 33);

// A copy in which only "a" to "z" are upper-cased; every other byte, the
// letters of the upper half of the code page included, stays.
std::string UpperCaseStr(std::string_view text);

// The record for the current settings: a toggle bit is set only for a byte
// that holds exactly 1.
TSetupData SetupDataFromConfig();

// Stores the record: the toggles as 1 or 0; the output path without one
// trailing backslash, then upper-cased; the "From" name as typed.
// ReservedPath and every other field stay.
void StoreSetupData(const TSetupData& data);

}  // namespace brevium
