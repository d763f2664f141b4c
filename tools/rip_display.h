#pragma once
// A RIPscrip newsletter shown by the viewer: as sixel graphics on a
// terminal that draws them, or as PNG pictures. Callers see it as the
// board sends it, macros acted on and a screen at each pause; the raw view
// is the file exactly as a RIP terminal would be fed it.
#include <string>
#include <string_view>
#include <vector>

#include "rip_fonts.h"
#include "rip_image.h"
#include "rip_renderer.h"

namespace brevium::tool {

struct RipViewOptions {
  bool Raw = false;
  std::string BbsName;                      // what "@BBS@" becomes, in code page 437
  const rip::TRipFonts* Fonts = nullptr;    // the terminal's own fonts, if given
  const rip::TIconReader* Icons = nullptr;  // the terminal's icon folder, if given
};

// The screens in order: one at each pause, then the last; one with Raw.
std::vector<rip::TRipImage> CallerScreens(std::string_view file, const RipViewOptions& options);

// Shows the screens in place on a terminal that answers that it draws
// sixels, waiting for a key after each but the last when a person watches;
// elsewhere says so and names --png. Returns the exit status.
int ShowRipOnTerminal(std::string_view shownName, std::string_view file,
                      const RipViewOptions& options);

// The PNG files of the screens (640x350, 16 colours): OUT-1.png ...
// OUT-k.png for the k pauses, OUT.png for the end. Throws ViewFileError
// when one cannot be made or written.
void WriteRipPictures(const std::string& out, std::string_view file, const RipViewOptions& options);

// The name of the picture at pause `page` (from 1): the number goes before
// the extension, "news.png" giving "news-2.png".
std::string PausePictureName(const std::string& out, std::size_t page);

}  // namespace brevium::tool
