#pragma once
// A Wildcat! display text with pipe colour codes, as Mystic, Renegade and
// ENiGMA½ read them: |00-|15 foreground, |16-|23 background, |24-|31 the
// bright backgrounds (blink where a terminal has no bright backgrounds).
// The screen is cleared with ANSI's ESC[2J, which all three pass on; a
// pause is left to the board's own paging, as the three have no pause code
// in common (Mystic |PA, Renegade %PA, ENiGMA½ none).
#include <string>
#include <string_view>

#include "text_export.h"

namespace view {

std::string PipeFileOf(std::string_view text, const ExportInfo& info);

}  // namespace view
