#pragma once
// The lines a help topic shows at a given width: wrapped paragraphs break
// after the last blank that fits (or hard at the width when none does),
// unwrapped ones only at CR. Each paragraph starts a line; each CR ends one.
#include <cstddef>
#include <vector>

#include "help_file.h"

namespace tv {

struct THelpLine {
  std::size_t Start = 0;   // into the topic's Text()
  std::size_t Length = 0;  // CR not included
  friend bool operator==(const THelpLine&, const THelpLine&) = default;
};

std::vector<THelpLine> LayOutTopic(const THelpTopic& topic, int width);

}  // namespace tv
