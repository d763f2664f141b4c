#pragma once
// A RIPscrip newsletter shown by the viewer: as sixel graphics on a
// terminal that draws them, or as a PNG picture.
#include <string>
#include <string_view>

namespace brevium::tool {

// Shows the RIP screen in place on a terminal that answers that it draws
// sixels; elsewhere says so and names --png. Returns the exit status.
int ShowRipOnTerminal(std::string_view shownName, std::string_view scene);

// The PNG file of the RIP screen (640x350, 16 colours). Throws
// ViewFileError when it cannot be made or written.
void WriteRipPicture(const std::string& out, std::string_view scene);

}  // namespace brevium::tool
