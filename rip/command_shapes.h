#pragma once
// The argument layout of every RIPscrip command the parser knows.
#include <string_view>
#include <vector>

namespace rip {

struct TCommandShape {
  std::vector<int> Widths;  // fixed-width numbers, in order
  bool PointList = false;   // then a 2-digit count and that many x,y pairs
  bool HasText = false;     // then a text argument to the end
};

// The shape of the command named by its level digits and character, or
// null for a command this parser does not know.
const TCommandShape* FindCommandShape(std::string_view name);

}  // namespace rip
