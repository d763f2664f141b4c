/*
 * Copies through a temporary file, which takes the target name only after its bytes are written,
 * committed and closed.
 */
#include "file_copy.h"

#include <string>

#include "file.h"

namespace dos {

namespace {

void CopyBytes(DosFile& from, DosFile& to) {
  char chunk[8192];
  for (std::size_t n; (n = from.Read(chunk, sizeof chunk)) != 0;) to.Write(chunk, n);
}

}  // namespace

void CopyFile(std::string_view fromDos, std::string_view toDos, std::string_view temporaryDos) {
  DosFile source = DosFile::OpenRead(fromDos);
  // Empty until the temporary file exists, so the handler deletes only a file made here.
  std::string temporary;
  try {
    {
      DosFile copy = DosFile::CreateTemporary(temporaryDos);
      // CreateTemporary may have chosen a numbered variant, so the rename and the cleanup need the
      // actual name.
      temporary = copy.DosName();
      CopyBytes(source, copy);
      copy.Commit();
      copy.Close();
    }
    source.Close();
    RenameFile(temporary, toDos);
  } catch (const DosError&) {
    if (!temporary.empty()) {
      try {
        DeleteFile(temporary);
      } catch (const DosError&) {
        // Gone already, or it cannot go: the files themselves are intact.
      }
    }
    throw;
  }
}

}  // namespace dos
