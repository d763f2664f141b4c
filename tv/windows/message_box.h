#pragma once
// The standard message box: a titled box with a wrapped text and up to four
// buttons, run modally on the desktop; it answers the command of the button
// pressed, cmCancel for Esc or the close icon.
#include <cstdint>
#include <memory>
#include <string_view>

#include "dialog.h"

namespace tv {

class TProgram;

// Kind (the title) in the low bits, buttons above.
enum : std::uint16_t {
  mfWarning = 0x0000,
  mfError = 0x0001,
  mfInformation = 0x0002,
  mfConfirmation = 0x0003,

  mfYesButton = 0x0100,
  mfNoButton = 0x0200,
  mfOKButton = 0x0400,
  mfCancelButton = 0x0800,

  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};

// The box for a desktop of the given size, placed in the desktop's
// coordinates, its first button focused. text is CP437.
std::unique_ptr<TDialog> MakeMessageBox(TPoint desktopSize, std::string_view text,
                                        std::uint16_t flags);

// Runs the box on the program's desktop and returns the answer.
std::uint16_t MessageBox(TProgram& program, std::string_view text, std::uint16_t flags);

}  // namespace tv
