#pragma once
// What the terminal backend needs for sixel pictures: the terminal's
// answer to the device attributes request picked out of the bytes it
// sends, and the bytes that put a picture over the cells.
#include <string>
#include <string_view>

#include "geometry.h"

namespace tv {

// The primary device attributes request.
inline constexpr std::string_view AskDeviceAttributes = "\x1b[c";

// Bytes from the terminal: its answer "ESC [ ? 62 ; 4 ; 22 c" and what
// came around it (keys typed meanwhile).
struct TDeviceAnswer {
  bool Complete = false;
  bool Sixels = false;  // attribute 4 is listed
  std::string Around;   // the other bytes, in order
};
TDeviceAnswer FindDeviceAnswer(std::string_view bytes);

// The picture at `cell` (0-based), the cursor saved around it so that
// the frame after it finds the cursor where the last frame left it.
std::string PictureAt(TPoint cell, std::string_view sixel);

}  // namespace tv
