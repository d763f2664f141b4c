#pragma once
// Online help: the help window on the current help context, from the help
// file "BREVIUM.HLP" of the current directory or, where that cannot be
// read, the copy installed with the program.
#include <optional>
#include <string>
#include <vector>

#include "event.h"

namespace tv {
class TProgram;
}

namespace brevium {

// True from the start of opening help until the help window is gone.
extern bool HelpBusy;

inline constexpr char HelpFileName[] = "BREVIUM.HLP";

// Where the installed copy may lie, in this order: beside the executable,
// then in share/brevium beside its bin directory, then in the data
// directory it was built for.
std::vector<std::string> InstalledHelpFiles();

// The bytes of the help file: "BREVIUM.HLP" of the current directory, else
// the first installed copy (POSIX paths) that can be read. Nothing when
// none can.
std::optional<std::string> ReadHelpFile(const std::vector<std::string>& installed);

// Opens the help window for a cmHelp event, or tells that the help file
// cannot be read. The event is handled unless the file could not be read.
void OpenHelp(tv::TProgram& program, tv::TEvent& event, const std::vector<std::string>& installed);

}  // namespace brevium
