/*
 * Picks a device attributes reply out of terminal input and frames sixel data with cursor moves,
 * keeping no state, so a growing buffer can be rescanned whole.
 */
#include "sixel_output.h"

namespace tv {

TDeviceAnswer FindDeviceAnswer(std::string_view bytes) {
  TDeviceAnswer answer;
  const std::size_t start = bytes.find("\x1b[?");
  if (start == std::string_view::npos) {
    answer.Around = bytes;
    return answer;
  }
  std::size_t end = start + 3;
  while (end < bytes.size() && (bytes[end] == ';' || (bytes[end] >= '0' && bytes[end] <= '9')))
    ++end;
  // A reply still cut short ends here too, its partial bytes left in Around.
  if (end == bytes.size() || bytes[end] != 'c') {
    answer.Around = bytes;
    return answer;
  }
  answer.Complete = true;
  // The attributes between "?" and "c", one number after another.
  std::string_view list = bytes.substr(start + 3, end - start - 3);
  while (!list.empty()) {
    const std::size_t semicolon = list.find(';');
    // Whole numbers are compared: 62;4;22 matches, 64 does not.
    if (list.substr(0, semicolon) == "4") answer.Sixels = true;
    if (semicolon == std::string_view::npos) break;
    list.remove_prefix(semicolon + 1);
  }
  answer.Around = std::string(bytes.substr(0, start)) + std::string(bytes.substr(end + 1));
  return answer;
}

std::string PictureAt(TPoint cell, std::string_view sixel) {
  // The terminal counts from 1, so cell (0, 0) gives 1;1.
  std::string bytes =
      "\x1b"
      "7\x1b[" +
      std::to_string(cell.Y + 1) + ";" + std::to_string(cell.X + 1) + "H";
  bytes += sixel;
  // Split, or the hex escape would take the 8 as another digit.
  bytes +=
      "\x1b"
      "8";
  return bytes;
}

}  // namespace tv
