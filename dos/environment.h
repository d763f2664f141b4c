#pragma once
// The process environment, read in one place so tests can set it.
#include <optional>
#include <string>
#include <string_view>

namespace dos {

// The value of an environment variable, or nothing when it is not set.
std::optional<std::string> GetEnv(std::string_view name);

}  // namespace dos
