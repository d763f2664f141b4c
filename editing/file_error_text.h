#pragma once
// The text of the error boxes that report a failed file operation.
#include <string>
#include <string_view>

#include "dos_error.h"

namespace brevium {

// "Error <verb> file <DOS path>. <Reason> (error N)." followed by
// `addendum` (with one space before it) when that is not empty.
std::string FileErrorText(const dos::DosError& error, std::string_view addendum = {});

}  // namespace brevium
