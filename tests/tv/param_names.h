#pragma once
// Readable names for the cases of parameterised tests: gtest allows
// letters, digits and '_' only, and each name of a suite once.
#include <cctype>
#include <string>
#include <string_view>

namespace testutil {

// The words of `text` joined by '_' (at most `most` characters), then the
// case's index, so that two cases never share a name.
inline std::string CaseName(std::string_view text, std::size_t index, std::size_t most = 32) {
  std::string name;
  for (char c : text) {
    if (name.size() >= most) break;
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return (name.empty() ? "Empty" : name) + "_" + std::to_string(index);
}

}  // namespace testutil
