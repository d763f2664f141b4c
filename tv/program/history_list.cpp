/*
 * Keeps the texts entered under each number, moving a repeated one to the front.
 */
#include "history_list.h"

#include <algorithm>

namespace tv {

void THistoryList::Add(std::uint16_t id, std::string_view text) {
  if (text.empty()) return;
  std::vector<std::string>& list = Lists[id];
  list.erase(std::remove(list.begin(), list.end(), text), list.end());
  list.insert(list.begin(), std::string(text));
}

const std::vector<std::string>& THistoryList::Entries(std::uint16_t id) const {
  // Static, so the reference returned for an unknown number stays valid.
  static const std::vector<std::string> none;
  const auto it = Lists.find(id);
  return it == Lists.end() ? none : it->second;
}

}  // namespace tv
