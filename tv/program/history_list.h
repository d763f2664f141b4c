#pragma once
// What was entered into the input lines during the run, one list per
// history number: newest first, each text once.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class THistoryList {
 public:
  // Puts text in front of its list (an older copy goes); empty text is not kept.
  void Add(std::uint16_t id, std::string_view text);
  // The list of a history number, newest first (empty when none).
  const std::vector<std::string>& Entries(std::uint16_t id) const;

 private:
  std::map<std::uint16_t, std::vector<std::string>> Lists;
};

}  // namespace tv
