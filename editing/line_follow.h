#pragma once
// Where a line of a text stands after the text was edited, found by the
// lines the two texts share at their start and at their end: a line in
// either part is the same line, wherever it has moved to. Lines end as
// the working file's lines do.
#include <string_view>

namespace brevium {

// The line (from 0) of `after` that line `line` of `before` became; a
// line inside the edited part keeps its number.
int FollowLine(std::string_view before, std::string_view after, int line);

}  // namespace brevium
