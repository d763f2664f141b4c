/*
 * Lets the user change one of five colour settings. The selector is turned into a title and a
 * pointer to a member of Config, and the shared choice dialog does the editing and storing, so one
 * layout serves all five.
 */
#include "color_dialog.h"

#include "choice_dialog.h"
#include "config.h"
#include "news_commands.h"

namespace brevium {

namespace {

// In colour-number order: the entry's index is the colour minus one.
const std::vector<std::string> ColourNames = {
    "Blue",       "Green",     "Cyan",          "Red",        "Magenta",
    "Brown",      "Grey",      "Dark Grey",     "Light Blue", "Light Green",
    "Light Cyan", "Light Red", "Light Magenta", "Yellow",     "White",
};

struct TColourField {
  const char* Title;
  std::uint16_t TNewsConfig::*Field;
};

// The rows stand in the order of the cw values, which serve as the index: cwBorder, 4, gives row
// 3. A new value needs its row at the same place and the upper bound below moved.
const TColourField* FieldFor(std::uint16_t which) {
  static const TColourField fields[] = {
      {"From Label Color", &TNewsConfig::FromLabelColor},
      {"Sysop Name Color", &TNewsConfig::SysopNameColor},
      {"Date/Time Color", &TNewsConfig::DateTimeColor},
      {"Border Color", &TNewsConfig::BorderColor},
      {"Newsletter Color", &TNewsConfig::NewsletterColor},
  };
  if (which < cwFromLabel || which > cwNewsletter) return nullptr;
  return &fields[which - cwFromLabel];
}

}  // namespace

void ExecuteColorDialog(tv::TProgram& program, std::uint16_t which) {
  const TColourField* field = FieldFor(which);
  if (field == nullptr) return;
  const TChoiceDialog shape{
      tv::TRect(0, 0, 40, 20),
      field->Title,
      hcColorDialog,
      tv::TRect(3, 3, 22, 18),
      ColourNames,
      tv::TRect(3, 2, 11, 3),
      "~C~olors",
      {tv::TRect(25, 3, 36, 5), tv::TRect(25, 9, 35, 11), tv::TRect(25, 6, 35, 8)}};
  ExecuteChoiceDialog(program, shape, field->Field);
}

}  // namespace brevium
