#pragma once
// The screens a caller's RIP terminal shows while a board sends a scene and
// waits at its pauses for a key: at each pause the screen as the bytes
// before it left it (a command runs once its line has ended), and at the
// end the screen after all of them.
#include <cstddef>
#include <string_view>
#include <vector>

#include "rip_fonts.h"
#include "rip_image.h"
#include "rip_renderer.h"

namespace rip {

// One screen per pause (offsets into `sent`, in order), then the last.
std::vector<TRipImage> RenderRipScreens(std::string_view sent,
                                        const std::vector<std::size_t>& pauses,
                                        const TRipFonts* fonts = nullptr,
                                        const TIconReader* icons = nullptr);

}  // namespace rip
