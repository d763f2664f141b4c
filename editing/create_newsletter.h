#pragma once
// "~C~reate a newsletter": the edit window on the working file.
namespace tv {
class TProgram;
}

namespace brevium {

inline constexpr const char* LineLengthWarning =
    "When entering your newsletter,     DO NOT go beyond 255 characters!";
inline constexpr const char* KeptTextQuestion =
    "A newsletter text from an earlier edit was kept. Continue editing it?";

void CreateNewsletter(tv::TProgram& program);

}  // namespace brevium
