/*
 * Builds an edit window the size of the desktop and moves it into the desktop, so the returned
 * pointer does not own it.
 */
#include "open_edit_window.h"

#include "news_edit_window.h"
#include "program.h"

namespace brevium {

TNewsEditWindow* OpenEditWindow(tv::TProgram& program, std::string_view fileName, bool visible) {
  if (!program.DeskTop) return nullptr;
  if (fileName.size() > 79) fileName = fileName.substr(0, 79);
  const tv::TRect bounds = program.DeskTop->GetExtent();
  std::unique_ptr<TNewsEditWindow> window;
  // When memory is low, window stays null and ValidView is called with that.
  if (!program.LowMemory()) window = std::make_unique<TNewsEditWindow>(bounds, fileName);
  window = program.ValidView(std::move(window));
  if (!window) return nullptr;
  if (!visible) window->Hide();
  return program.DeskTop->Insert(std::move(window));
}

}  // namespace brevium
