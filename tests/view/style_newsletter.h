#pragma once
// A newsletter of one style written by the generation, with the default
// settings and the clock at 7 March 2024, 09:05:04.
#include <string>
#include <vector>

namespace view::testing {

std::string StyleNewsletter(int style, const std::string& text);
// The same with a working file of these lines.
std::string StyleNewsletter(int style, const std::vector<std::string>& lines);

}  // namespace view::testing
