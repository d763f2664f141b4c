#include "show_information.h"

#include <memory>
#include <string>

#include "dialog.h"
#include "program.h"
#include "text_routines.h"

namespace brevium {

void ShowInformation(tv::TProgram& program) {
  // A box that cannot be had for lack of memory is simply not shown.
  if (program.LowMemory()) return;
  auto dialog = std::make_unique<tv::TDialog>(tv::TRect(10, -6, 70, 10), "Information");
  dialog->Options |= tv::ofCentered;
  // An empty first line, then the product line centred (character 3).
  dialog->Insert(std::make_unique<tv::TStaticText>(tv::TRect(1, 1, 59, 12),
                                                   "\n\x03"
                                                   "Brevium! v" +
                                                       std::string(VersionText) + "\n"));
  dialog->Insert(
      std::make_unique<tv::TButton>(tv::TRect(24, 13, 34, 15), "O~K", tv::cmOK, tv::bfDefault));
  tv::TGroup* host = program.DeskTop ? static_cast<tv::TGroup*>(program.DeskTop) : &program;
  host->ExecView(dialog.get());
}

}  // namespace brevium
