/*
 * Plays a byte stream through one parser and one renderer that both live across the pauses, so
 * each screen builds on the one before it, and copies the picture at every stop.
 */
#include "rip_screens.h"

#include <algorithm>

#include "rip_parser.h"
#include "rip_renderer.h"

namespace rip {

std::vector<TRipImage> RenderRipScreens(std::string_view sent,
                                        const std::vector<std::size_t>& pauses,
                                        const TRipFonts* fonts, const TIconReader* icons) {
  TRipParser parser;
  TRipRenderer renderer(fonts, icons);
  TRipCommand command;
  auto drawPending = [&] {
    while (parser.Pop(command)) renderer.Execute(command);
  };
  std::vector<TRipImage> screens;
  screens.reserve(pauses.size() + 1);
  std::size_t done = 0;
  for (std::size_t pause : pauses) {
    // Clamping to the range from `done` to the end keeps substr in range: an offset that runs
    // backwards feeds an empty slice, and one past the end takes the remaining bytes.
    pause = std::clamp(pause, done, sent.size());
    parser.Feed(sent.substr(done, pause - done));
    done = pause;
    drawPending();
    screens.push_back(renderer.Image());
  }
  parser.Feed(sent.substr(done));
  parser.Finish();
  drawPending();
  screens.push_back(renderer.Image());
  return screens;
}

}  // namespace rip
