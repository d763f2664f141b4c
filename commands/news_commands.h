#pragma once
// The program's own commands and help contexts, shared by its modules.
#include <cstdint>

namespace brevium {

enum : std::uint16_t {
  cmInformation = 50,
  cmCreateNewsletter = 100,
  cmDeleteNewsletter = 102,
  cmFromLabelColor = 150,
  cmSysopNameColor = 151,
  cmDateTimeColor = 152,
  cmBorderColor = 153,
  cmNewsletterColor = 154,
  cmNewsletterStyle = 155,
  cmRipSetup = 160,
  cmSetup = 165,
  cmSaveConfig = 170,
  cmShell = 175,
  cmChangeDirectory = 180,
  // Posted by the newsletter edit window after every close request,
  // whether or not the window closed; the next event the program takes.
  cmNewsletterEditEnded = 1100,
};

enum : std::uint16_t {
  hcNewsletterMenu = 1,
  hcOptionsMenu = 2,
  hcUtilitiesMenu = 3,
  hcNewsletterEditor = 4,
  hcColorDialog = 5,
  hcBbsStyleDialog = 6,
  hcRipStyleDialog = 7,
  hcSetupDialog = 8,
  hcChangeDirectory = 9,
};

}  // namespace brevium
