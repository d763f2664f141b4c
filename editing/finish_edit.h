#pragma once
// The step that completes an edit, run when the edit window says that a
// close request was made.
namespace tv {
class TProgram;
}

namespace brevium {

// After a close request: the commands come back. After a successful save:
// the newsletter is generated from the working file; a failure is shown
// in an error box and the text stays in the working file.
void FinishNewsletterEdit(tv::TProgram& program);

}  // namespace brevium
