#pragma once
// A copy of a file under a new name, made whole or not at all.
#include <string_view>

namespace dos {

// Makes `toDos` a copy of the file `fromDos`: the bytes go to a temporary
// file made as by DosFile::CreateTemporary(`temporaryDos`, which lies
// beside `toDos`), are forced to the disk, and the complete copy then
// takes the name `toDos` by RenameFile, which never replaces a file (error
// 5 then). Failures are those of the step that failed; no temporary file
// is left behind.
void CopyFile(std::string_view fromDos, std::string_view toDos, std::string_view temporaryDos);

}  // namespace dos
