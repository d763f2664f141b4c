/*
 * Makes the output path ready for appending file names: "C:\NEWS" becomes "C:\NEWS\".
 */
#include "output_names.h"

namespace brevium {

std::string OutputPrefixOf(std::string_view outputPath) {
  std::string prefix(outputPath);
  if (!prefix.empty() && prefix.back() != '\\' && prefix.back() != '/') prefix += '\\';
  return prefix;
}

}  // namespace brevium
