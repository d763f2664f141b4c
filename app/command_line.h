#pragma once
// The program's command line: it takes no arguments, but answers --help
// and --version as terminal programs do, before the terminal is touched.
#include <optional>

namespace brevium {

// The exit status when the run ends with the command line (0 after
// --help or --version, 2 after anything else); nothing when the
// full-screen program is to start.
std::optional<int> HandleCommandLine(int argc, const char* const* argv);

}  // namespace brevium
