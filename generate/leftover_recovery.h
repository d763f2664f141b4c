#pragma once
// A "4759318.$$$" left in the output directory by a run that was killed
// while appending holds a previous newsletter: it is never deleted or
// written over.
#include <string>
#include <vector>

namespace brevium {

// Makes the temporary name free before an appending pass. A leftover that
// plainly is a RIP scene (it starts with "!|") or a BBS newsletter (it
// starts with "@", as every one does) and whose newsletter file is missing
// is renamed back to it. Any other leftover (its newsletter file is there,
// or it is empty or foreign) is kept under the first free name
// "4759318.001" to ".999", whose full DOS name is added to `kept`. Throws
// dos::DosError when neither works.
void RecoverLeftover(const std::string& prefix, std::vector<std::string>& kept);

}  // namespace brevium
