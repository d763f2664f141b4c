/*
 * Maps a letter A to Z of either case to its Alt key code and back to upper case, counting from
 * kbAltA.
 */
#include "event.h"

namespace tv {

std::uint16_t AltKeyFor(char letter) {
  if (letter >= 'a' && letter <= 'z') return static_cast<std::uint16_t>(kbAltA + (letter - 'a'));
  if (letter >= 'A' && letter <= 'Z') return static_cast<std::uint16_t>(kbAltA + (letter - 'A'));
  return kbNoKey;
}

char LetterOfAltKey(std::uint16_t keyCode) {
  if (keyCode >= kbAltA && keyCode <= kbAltZ) return static_cast<char>('A' + (keyCode - kbAltA));
  return 0;
}

}  // namespace tv
