/*
 * Turns stored settings into values the writers can use directly: a colour outside 1 to 15 gives
 * way to the default one, line breaks in the name become blanks, and a style outside 1 to 7
 * becomes 1.
 */
#include "safe_settings.h"

#include "text_routines.h"

namespace brevium {
namespace {

std::string CodeOr(std::uint16_t colour, std::uint16_t fallback) {
  return ColourCode(colour >= 1 && colour <= 15 ? colour : fallback);
}

}  // namespace

NewsletterColours ColoursOf(const TNewsConfig& settings) {
  const TNewsConfig defaults = DefaultConfig();
  return {
      CodeOr(settings.FromLabelColor, defaults.FromLabelColor),
      CodeOr(settings.SysopNameColor, defaults.SysopNameColor),
      CodeOr(settings.DateTimeColor, defaults.DateTimeColor),
      CodeOr(settings.BorderColor, defaults.BorderColor),
      CodeOr(settings.NewsletterColor, defaults.NewsletterColor),
  };
}

std::string FromNameOf(const TNewsConfig& settings) {
  std::string name(settings.FromName.Text());
  // A line break here would split the header line; CR LF becomes two blanks, so the length stays.
  for (char& c : name)
    if (c == '\r' || c == '\n') c = ' ';
  return name;
}

std::uint16_t ValidBbsStyle(std::uint16_t style) {
  return style >= 1 && style <= 7 ? style : std::uint16_t{1};
}

}  // namespace brevium
