/*
 * Matches two texts line by line from both ends and uses the shared head and tail to carry a line
 * number across an edit.
 */
#include "line_follow.h"

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

#include "file.h"

namespace brevium {
namespace {

std::vector<std::string> LinesOf(std::string_view text) {
  dos::TextReader reader(text);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line, std::numeric_limits<std::size_t>::max())) lines.push_back(line);
  return lines;
}

}  // namespace

int FollowLine(std::string_view before, std::string_view after, int line) {
  const std::vector<std::string> a = LinesOf(before);
  const std::vector<std::string> b = LinesOf(after);
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  std::size_t tail = 0;
  // Excluding the head keeps a line from counting twice: for "x", "x" cut to "x", head is 1 and
  // tail stays 0.
  while (tail < a.size() - head && tail < b.size() - head &&
         a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
    ++tail;
  if (line < 0 || static_cast<std::size_t>(line) < head) return line;
  if (static_cast<std::size_t>(line) >= a.size() - tail &&
      static_cast<std::size_t>(line) < a.size())
    return line + static_cast<int>(b.size()) - static_cast<int>(a.size());
  return line;
}

}  // namespace brevium
