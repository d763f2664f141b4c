/*
 * Keeps one fixed table from command names to the shape of their arguments and looks names up in
 * it. The table is built at the first lookup and not changed afterwards, so a returned pointer
 * stays valid until the program ends. A name that is not listed gives null, which the caller has
 * to test for.
 */
#include "command_shapes.h"

#include <map>
#include <string>

namespace rip {
namespace {

// The round brackets matter: with braces the vector would hold the two numbers count and 2.
std::vector<int> Twos(int count) { return std::vector<int>(count, 2); }

// The inner lists give the digits of each argument, so "w" takes 2+2+2+2+1+1 = 10. Keys of levels
// 1 and 9 begin with the level digit. The transparent std::less<> lets find take a string_view
// without building a string.
const std::map<std::string, TCommandShape, std::less<>>& Shapes() {
  static const std::map<std::string, TCommandShape, std::less<>> shapes = {
      // Level 0: windows, colours and styles.
      {"w", {{2, 2, 2, 2, 1, 1}}},
      {"v", {Twos(4)}},
      {"*", {}},
      {"e", {}},
      {"E", {}},
      {"g", {Twos(2)}},
      {"H", {}},
      {">", {}},
      {"c", {Twos(1)}},
      {"Q", {Twos(16)}},
      {"a", {Twos(2)}},
      // One digit, as the RIP terminals in use read it (W00 and W01 both
      // leave copy mode; W1 is XOR).
      {"W", {{1}}},
      {"m", {Twos(2)}},
      {"T", {{}, false, true}},
      {"@", {Twos(2), false, true}},
      {"Y", {Twos(4)}},
      {"=", {{2, 4, 2}}},
      {"S", {Twos(2)}},
      {"s", {Twos(9)}},
      {"#", {}},
      // Level 0: drawing.
      {"X", {Twos(2)}},
      {"L", {Twos(4)}},
      {"R", {Twos(4)}},
      {"B", {Twos(4)}},
      {"C", {Twos(3)}},
      {"O", {Twos(6)}},
      {"o", {Twos(4)}},
      {"A", {Twos(5)}},
      {"V", {Twos(6)}},
      {"I", {Twos(5)}},
      {"i", {Twos(6)}},
      {"Z", {Twos(9)}},
      {"P", {{}, true}},
      {"p", {{}, true}},
      {"l", {{}, true}},
      {"F", {Twos(3)}},
      // Level 1.
      {"1M", {{2, 2, 2, 2, 2, 1, 1, 5}, false, true}},
      {"1K", {}},
      {"1T", {Twos(5)}},
      {"1t", {{1}, false, true}},
      {"1E", {}},
      {"1C", {{2, 2, 2, 2, 1}}},
      {"1P", {{2, 2, 2, 1}}},
      {"1W", {{1}, false, true}},
      {"1I", {{2, 2, 2, 1, 2}, false, true}},
      {"1G", {Twos(6)}},
      {"1R", {{8}, false, true}},
      {"1F", {{2, 4}, false, true}},
      {"1B", {{2, 2, 2, 4, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 6}}},
      {"1U", {{2, 2, 2, 2, 2, 1, 1}, false, true}},
      {"1D", {{3, 2}, false, true}},
      {"1\x1B", {{1, 3}, false, true}},
      // Level 9.
      {"9\x1B", {{1, 1, 2, 4}, false, true}},
  };
  return shapes;
}

}  // namespace

const TCommandShape* FindCommandShape(std::string_view name) {
  const auto& shapes = Shapes();
  const auto found = shapes.find(name);
  return found == shapes.end() ? nullptr : &found->second;
}

}  // namespace rip
