#pragma once
// A Wildcat! display text as one self-contained HTML5 page for the board's
// web site: the 80-column screen in <pre> elements, one per page where the
// caller is asked for a key, code page 437 as Unicode, every cell in its
// VGA colours. Inline CSS, no script, nothing loaded from elsewhere.
#include <string>
#include <string_view>

#include "text_export.h"

namespace view {

std::string HtmlFileOf(std::string_view text, const ExportInfo& info);

}  // namespace view
