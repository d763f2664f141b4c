/*
 * Asks once for both files, then tries the BBS name before the RIP name, so the order decides
 * which file is left when a deletion fails.
 */
#include "delete_newsletter_files.h"

#include "config.h"
#include "dos_error.h"
#include "file.h"
#include "message_box.h"
#include "output_names.h"

namespace brevium {

namespace {
constexpr std::string_view DeleteQuestion =
    "Are you sure you want to Delete    the newsletter file(s)?";
}  // namespace

void DeleteNewsletterFiles(tv::TProgram& program, const std::string& outputPrefix) {
  if (tv::MessageBox(program, DeleteQuestion,
                     tv::mfConfirmation | tv::mfYesButton | tv::mfNoButton) != tv::cmYes)
    return;
  try {
    for (std::string_view name : {BbsNewsletterName, RipNewsletterName}) {
      // Nothing is put between the two parts: a prefix naming a directory must bring its own
      // separator.
      const std::string file = outputPrefix + std::string(name);
      // Having just one of the two files is no error.
      if (FileExists(file)) dos::DeleteFile(file);
    }
  } catch (const dos::DosError& error) {
    // The program goes on; the file that failed and any after it stay.
    tv::MessageBox(program, dos::FileErrorText(error), tv::mfError | tv::mfOKButton);
  }
}

}  // namespace brevium
