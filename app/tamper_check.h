#pragma once
// The check that the executable is as built.

namespace brevium {

// True when the running executable still carries the digest the build
// stamped into it.
bool ExecutableIsIntact();

}  // namespace brevium
