#pragma once
// "~Alt-I~ Information": the product line in a box.
namespace tv {
class TProgram;
}

namespace brevium {

void ShowInformation(tv::TProgram& program);

}  // namespace brevium
