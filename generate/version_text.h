#pragma once
// The version every program of Brevium shows: on the console, in the
// information box, in the newsletter footer and after --version. Header
// only, so that the help compiler can show it without the writers.
#include <string_view>

namespace brevium {

inline constexpr std::string_view VersionText = "3.90 -> v4";

}  // namespace brevium
