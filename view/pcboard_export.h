#pragma once
// A Wildcat! display text as a PCBoard display file: @X colour codes
// (background, then foreground, in hexadecimal: @X1F is white on blue),
// @CLS@, @CLREOL@ and @PAUSE@, code page 437. PCBoard-style boards and
// ansilove (-t pcb) read it.
#include <string>
#include <string_view>

#include "text_export.h"

namespace view {

std::string PcboardFileOf(std::string_view text, const ExportInfo& info);

}  // namespace view
