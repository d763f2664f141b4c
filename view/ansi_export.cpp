/*
 * Runs a whole text through a fresh decoder into one string and, for a complete file, appends the
 * end mark and a record describing it.
 */
#include "ansi_export.h"

#include <algorithm>
#include <cstdint>

#include "wildcat_decoder.h"

namespace view {

std::string WildcatToAnsi(std::string_view text, std::size_t* rows, std::string_view bbsName) {
  DecodeOptions options;
  options.Output = Target::AnsiFile;
  options.Colours = ColourForm::BoldBlink;
  options.BbsName = std::string(bbsName);
  TWildcatDecoder decoder(options);
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  decoder.Feed(text, out);
  decoder.Finish(out);
  if (rows != nullptr) *rows = decoder.Rows();
  return out;
}

std::string AnsiFileOf(std::string_view text, SauceInfo info, std::size_t* rowsOut,
                       std::string_view bbsName) {
  std::size_t rows = 0;
  std::string file = WildcatToAnsi(text, &rows, bbsName);
  if (rowsOut != nullptr) *rowsOut = rows;
  // Measured before Ctrl+Z and the record are added, so it counts the ANSI form alone. Oversized
  // values are held at the field's maximum: 70000 rows become 65535, while rowsOut keeps the real
  // count.
  info.FileSize = static_cast<std::uint32_t>(std::min<std::size_t>(file.size(), UINT32_MAX));
  info.Lines = static_cast<std::uint16_t>(std::min<std::size_t>(rows, UINT16_MAX));
  file.push_back('\x1A');
  file += SauceRecord(info);
  return file;
}

}  // namespace view
