#pragma once
// The program's answers to the editor's questions: error boxes and the
// save question; searches are refused.
#include <cstdint>

namespace brevium {

std::uint16_t NewsEditorDialog(int dialog, void* info);

}  // namespace brevium
