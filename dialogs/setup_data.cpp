/*
 * Translates between Config and the record the setup dialog edits. One table pairs each toggle bit
 * with its Config byte and drives both directions.
 */
#include "setup_data.h"

#include <cstring>

namespace brevium {

namespace {

struct TToggle {
  std::uint16_t Bit;
  std::uint8_t TNewsConfig::*Field;
};

constexpr TToggle Toggles[] = {
    {stAppendNewsletter, &TNewsConfig::AppendNewsletter},
    {stAddNoStop, &TNewsConfig::AddNoStop},
    {stAddCls, &TNewsConfig::AddCls},
    {stRipEnabled, &TNewsConfig::RipEnabled},
};

}  // namespace

std::string UpperCaseStr(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

TSetupData SetupDataFromConfig() {
  TSetupData data;
  // The text setters leave the bytes after the text alone, so these are cleared first.
  std::memset(&data, 0, sizeof data);
  for (const TToggle& t : Toggles)
    if (IsOn(Config.*(t.Field))) data.Toggles |= t.Bit;
  data.OutputPath.Set(Config.OutputPath.Text());
  data.FromName.Set(Config.FromName.Text());
  return data;
}

void StoreSetupData(const TSetupData& data) {
  std::string_view path = data.OutputPath.Text();
  // Only one backslash goes: "C:\OUT\" is stored as "C:\OUT".
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  Config.OutputPath.Set(UpperCaseStr(path));
  Config.FromName.Set(data.FromName.Text());
  // Every toggle byte is rewritten, so one that held 2 was shown as off and becomes 0 unless
  // ticked.
  for (const TToggle& t : Toggles) Config.*(t.Field) = (data.Toggles & t.Bit) ? 1 : 0;
}

}  // namespace brevium
