/*
 * Joins verb, file name, reason and code into one message; the error's own Reason wins over the
 * general text for its code.
 */
#include "file_error_text.h"

namespace brevium {

std::string FileErrorText(const dos::DosError& error, std::string_view addendum) {
  std::string text = "Error " + dos::OperationVerb(error.Operation) + " file " + error.FileName + ". ";
  text += error.Reason.empty() ? dos::ReasonText(error.Code) : error.Reason;
  text += " (error " + std::to_string(error.Code) + ").";
  if (!addendum.empty()) {
    text += ' ';
    text += addendum;
  }
  return text;
}

}  // namespace brevium
