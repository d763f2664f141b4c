#pragma once
// The history list behind an input line: an arrow icon beside the line;
// a click on it, or Down or Alt+Down in the line, drops down what was
// entered under the same history number during the run (newest first) and
// puts the chosen entry into the line. The drop-down covers the line and
// the icon, framed all round. The line's text is kept when it loses the
// focus and when a button of the dialog is pressed, or, for a line whose
// dialog judges what it takes, only when the dialog accepts it.
#include <cstdint>
#include <memory>
#include <string>

#include "input_line.h"
#include "view.h"

namespace tv {

class THistoryList;

// What a history keeps of its line.
enum class THistoryKeeps {
  Entered,   // whatever was entered
  Accepted,  // what the dialog accepted and handed to Keep()
};

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, std::uint16_t historyId,
           THistoryKeeps keeps = THistoryKeeps::Entered);

  void Draw() override;
  const TPalette& GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  // Keeps the line's text now, whatever the history keeps on its own.
  void Keep();

  TInputLine* Link;  // back link: a sibling
  std::uint16_t HistoryId;
  THistoryKeeps Keeps;

 private:
  THistoryList* Store();
  void Record();
  bool AsksForTheList(const TEvent& event) const;
  bool AsksToKeep(const TEvent& event) const;
  TRect DropDownBounds() const;
  void DropDown();
};

}  // namespace tv
