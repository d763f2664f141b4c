#pragma once
// A whole file's bytes, for the tests and tools that compare pictures.
#include <fstream>
#include <sstream>
#include <string>

namespace rip {

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace rip
