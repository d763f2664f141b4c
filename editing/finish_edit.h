#pragma once
// The step that completes an edit, run when the edit window says that a
// close request was made.
#include <cstdint>

namespace tv {
class TProgram;
}

namespace brevium {

// Posted by the newsletter edit window after every close request, whether
// or not the window closed; the next event the program takes.
enum : std::uint16_t { cmNewsletterEditEnded = 1100 };

// After a close request: the commands come back. After a successful save:
// the newsletter is generated from the working file; a failure is shown
// in an error box and the text stays in the working file.
void FinishNewsletterEdit(tv::TProgram& program);

}  // namespace brevium
