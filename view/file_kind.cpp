/*
 * Sorts a file by its bytes first and its name second: binary data outranks a ".RIP" name.
 */
#include "file_kind.h"

#include <cctype>

#include "dos_text.h"

namespace view {
namespace {

bool HasRipExtension(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  return tail[0] == '.' && std::toupper(static_cast<unsigned char>(tail[1])) == 'R' &&
         std::toupper(static_cast<unsigned char>(tail[2])) == 'I' &&
         std::toupper(static_cast<unsigned char>(tail[3])) == 'P';
}

}  // namespace

FileKind ClassifyFile(std::string_view name, std::string_view bytes) {
  if (dos::HoldsBinaryData(bytes)) return FileKind::Binary;
  // With no end byte, find gives npos and substr keeps everything.
  const std::string_view text = bytes.substr(0, bytes.find(dos::EndOfTextByte));
  // Leading line ends are skipped, so "\r\n!|" still counts as RIPscrip; a text of line ends alone
  // gives npos.
  const std::size_t start = text.find_first_not_of("\r\n");
  if (HasRipExtension(name) || (start != std::string_view::npos && text.substr(start, 2) == "!|"))
    return FileKind::Ripscrip;
  return FileKind::WildcatText;
}

}  // namespace view
