/*
 * Builds a dialog from a text and a set of flags, then runs it until it is answered. The flags
 * pick the title and the buttons; the layout turns the text and the button count into rectangles,
 * which are filled with views in the same order. The box is run by the view whose size it was laid
 * out for.
 */
#include "message_box.h"

#include "message_box_layout.h"
#include "program.h"

namespace tv {

namespace {

const char* const Titles[] = {"Warning", "Error", "Information", "Confirm"};

struct ButtonKind {
  std::uint16_t Flag;
  const char* Title;
  std::uint16_t Command;
};

// Table order is the order on screen: with mfYesNoCancel, Yes stands left and becomes the default.
const ButtonKind Buttons[] = {
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
};

// The laid-out lines as a text that wraps to exactly those lines again.
std::string JoinLines(const std::vector<TWrappedLine>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += '\n';
    if (lines[i].Centered) text += CenterMark;
    text += lines[i].Text;
  }
  return text;
}

}  // namespace

std::unique_ptr<TDialog> MakeMessageBox(TPoint desktopSize, std::string_view text,
                                        std::uint16_t flags) {
  int count = 0;
  for (const ButtonKind& k : Buttons) count += (flags & k.Flag) ? 1 : 0;
  const TMessageBoxLayout layout = LayoutMessageBox(text, count, desktopSize);

  // The mask keeps the index within 0 to 3.
  auto box = std::make_unique<TDialog>(layout.Bounds, Titles[flags & 0x3]);
  box->Insert(std::make_unique<TStaticText>(layout.TextBounds, JoinLines(layout.Lines)));
  TButton* first = nullptr;
  std::size_t i = 0;
  for (const ButtonKind& k : Buttons) {
    // The test must match the counting loop above, which decided how many rectangles
    // layout.Buttons holds.
    if (!(flags & k.Flag)) continue;
    TButton* b = box->Insert(std::make_unique<TButton>(layout.Buttons[i++], k.Title, k.Command,
                                                       first ? bfNormal : bfDefault));
    if (!first) first = b;
  }
  if (first) first->Select();
  return box;
}

std::uint16_t MessageBox(TProgram& program, std::string_view text, std::uint16_t flags) {
  TGroup* host = program.DeskTop ? static_cast<TGroup*>(program.DeskTop) : &program;
  std::unique_ptr<TDialog> box = MakeMessageBox(host->Size, text, flags);
  return host->ExecView(box.get());
}

}  // namespace tv
