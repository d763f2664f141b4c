#pragma once
// "~S~ave Configuration": the settings to BREVIUM.CFG, a failure in a box.
namespace tv {
class TProgram;
}

namespace brevium {

void SaveConfigCommand(tv::TProgram& program);

}  // namespace brevium
