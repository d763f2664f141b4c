#pragma once
// The colour dialog: one of the five colours of the BBS newsletter.
#include <cstdint>

#include "program.h"

namespace brevium {

// Which colour field of Config the dialog edits.
enum : std::uint16_t {
  cwFromLabel = 1,
  cwSysopName = 2,
  cwDateTime = 3,
  cwBorder = 4,
  cwNewsletter = 5,
};

// Lets the sysop pick colour 1 to 15 for the field `which` selects (1 to
// 5; any other value does nothing). Only that field may change.
void ExecuteColorDialog(tv::TProgram& program, std::uint16_t which);

}  // namespace brevium
