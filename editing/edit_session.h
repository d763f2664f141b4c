#pragma once
// What the program sets up for editing when it starts, and the rescue of
// the typed text when the process is told to end.
namespace tv {
class TProgram;
}

namespace brevium {

// Stores NewsEditorDialog as the editor's callback; the boxes it shows
// run on `program`.
void InstallEditorCallback(tv::TProgram& program);
void ForgetEditorCallback();
tv::TProgram* EditingProgram();

// The hidden clipboard window and the editor's clipboard; none when it
// cannot be had.
void CreateClipboard(tv::TProgram& program);

// A hang-up or termination while the newsletter edit window holds changed
// text: the text goes to the working file (nothing is generated), so the
// next "~C~reate a newsletter" can offer it again.
void SaveEditTextOnHangUp(tv::TProgram& program);

}  // namespace brevium
