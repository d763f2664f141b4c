#pragma once
// What callers will see of the newsletter being edited, made in memory by
// the writer a save runs, from the text in the editor, the settings in
// memory and the clock of this moment. Nothing is read or written on disk.
#include <string>
#include <string_view>
#include <vector>

#include "caller_screen.h"
#include "config.h"

namespace brevium {

// A row of a preview and the line of the newsletter text it shows,
// counted from 0; -1 for the rows the writer puts around the text.
struct TPreviewRow {
  view::TCallerRow Row;
  int TextLine = -1;
};

struct TPreviewPage {
  std::string Title;  // CP437
  std::vector<TPreviewRow> Rows;
  // A sixel picture shown in place of rows, on a terminal that draws them.
  std::string Picture;
};

// NEWSLTR.BBS as a save would write it now, with `text` for the working
// file, drawn as a caller's screen shows it.
TPreviewPage BbsPreview(std::string_view text, const TNewsConfig& settings = Config);

// "style 7: Computer Paper Look-alike": the style the writer uses for
// `style` (a damaged number as style 1).
std::string BbsStyleTitle(std::uint16_t style);

}  // namespace brevium
