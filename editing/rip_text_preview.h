#pragma once
// The RIP newsletter as text: what its screens show in writing, screen
// after screen, in the colours the RIP screen draws it in, as a preview
// page. The scene is made in memory by the writer a save runs and drawn
// by the RIP renderer, whose picture gives each row its background.
#include <string>
#include <string_view>

#include "config.h"
#include "newsletter_preview.h"

namespace brevium {

// NEWSLTR.RIP as a save would write it now, with `text` for the working
// file: every text command and button label where the screen shows it,
// rows in the order of the screen, the text window's text (the BBS
// newsletter of RIP style 1) as the board sends it; each pause a divider.
TPreviewPage RipTextPreview(std::string_view text, const TNewsConfig& settings = Config);

// The RIP screen itself as callers' RIP terminals draw it (the last
// screen of a paged newsletter), as a sixel picture.
TPreviewPage RipPicturePreview(std::string_view text, const TNewsConfig& settings = Config);

// "RIP style 2: Windows Clone".
std::string RipStyleTitle(std::uint16_t style);

}  // namespace brevium
