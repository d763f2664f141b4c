/*
 * Shows the newsletter in a window with a view for the page and a status view on the bottom frame
 * line. The window keeps the text and a list of makers; the current maker turns the text into a
 * page for the view, whose OnScroll redraws the status. A new text keeps the reader's place, while
 * a change of maker starts at the top. The same window runs modally from RunPreview or sits on the
 * desktop beside an editor.
 */
#include "preview_window.h"

#include <algorithm>
#include <utility>

#include "line_follow.h"
#include "program.h"
#include "rip_text_preview.h"

namespace brevium {

namespace {

// Words on a frame line, a blank on either side.
std::string Padded(std::string_view words) {
  std::string text(1, ' ');
  text += words;
  text += ' ';
  return text;
}

}  // namespace

// The bottom frame line: which rows are in view, and the keys.
class TPreviewStatus : public tv::TView {
 public:
  TPreviewStatus(const tv::TRect& bounds, const TPreviewWindow& window)
      : tv::TView(bounds), Window(window) {
    GrowMode = tv::gfGrowLoY | tv::gfGrowHiY | tv::gfGrowHiX;
  }

  void Draw() override {
    const bool active = Owner && Owner->GetState(tv::sfActive);
    // The frame's own line and colour, as the frame draws it.
    const std::uint8_t colour = MapColor(active ? 2 : 1);
    tv::TDrawBuffer b(std::max(Size.X, 1));
    b.MoveChar(0, active ? 0xCD : 0xC4, colour, Size.X);
    const TPreviewView* view = Window.View;
    if (view && view->RowCount() > 0) {
      const int first = view->TopRow() + 1;
      // From top row 0, 50 rows in a view 20 high read "1-20 of 50"; the minimum stops the count
      // at the last row of a short page.
      const int last = std::min(view->TopRow() + view->Size.Y, view->RowCount());
      b.MoveStr(1,
                Padded(std::to_string(first) + "-" + std::to_string(last) + " of " +
                       std::to_string(view->RowCount())),
                colour);
    }
    if (!Window.KeyHint.empty()) {
      const std::string hint = Padded(Window.KeyHint);
      // Right-aligned with one cell left free. Drawn after the row count, so in a narrow window
      // the hint covers it.
      b.MoveStr(std::max(Size.X - 1 - static_cast<int>(hint.size()), 0), hint, colour);
    }
    WriteLine(0, 0, Size.X, 1, b);
  }

  const tv::TPalette& GetPalette() const override {
    static const tv::TPalette palette("\x01\x02");
    return palette;
  }

 private:
  const TPreviewWindow& Window;
};

namespace {

// The callers' 80 columns, centred where the window is wider, over the
// side frame lines where it is not.
tv::TRect ViewBounds(tv::TPoint size) {
  // A window 100 wide gives columns 10 to 89; one 80 wide gives 0 to 79, over both side frame
  // lines. Rows start at 1 and stop before the last, which leaves the title and status lines free.
  const int width = std::min(size.X, view::ScreenColumns);
  const int x = size.X >= view::ScreenColumns + 2 ? (size.X - view::ScreenColumns) / 2 : 0;
  return tv::TRect(x, 1, x + width, std::max(size.Y - 1, 1));
}

}  // namespace

TPreviewWindow::TPreviewWindow(const tv::TRect& bounds, std::vector<TPreviewMaker> makers,
                               std::string text)
    : tv::TWindow(bounds, std::string(), tv::wnNoNumber),
      Makers(std::move(makers)),
      Text(std::move(text)) {
  Flags = tv::wfClose;
  State &= static_cast<std::uint16_t>(~tv::sfShadow);
  View = Insert(std::make_unique<TPreviewView>(ViewBounds(Size)));
  View->GrowMode = tv::gfGrowHiX | tv::gfGrowHiY;
  Status = Insert(std::make_unique<TPreviewStatus>(
      tv::TRect(1, Size.Y - 1, std::max(Size.X - 1, 1), Size.Y), *this));
  // Set only once Status exists, since the handler uses it without a check, and SetPage below
  // already calls it.
  View->OnScroll = [this] { Status->DrawView(); };
  View->Select();
  if (!Makers.empty()) View->SetPage(Makers[0](Text));
  KeyHint = Makers.size() > 1 ? "Tab: next view  Esc: back" : "Esc: back";
}

TPreviewWindow::~TPreviewWindow() {
  // The subviews outlive this body, so the handler is cut off before they are destroyed. OnGone
  // runs while the window can still be asked for its bounds, which the split view does.
  View->OnScroll = nullptr;
  if (OnGone) OnGone();
}

void TPreviewWindow::Refresh(std::string text) {
  // The old text is kept for the call, because FollowLine compares both texts to find where a line
  // went.
  const std::string before = std::exchange(Text, std::move(text));
  if (Shown < Makers.size())
    View->SetPage(Makers[Shown](Text), [&](int line) { return FollowLine(before, Text, line); });
  // The title comes from the page, so the frame must be drawn again too.
  if (Frame) Frame->DrawView();
}

void TPreviewWindow::ShowNextMaker() {
  if (Makers.size() < 2) return;
  Shown = (Shown + 1) % Makers.size();
  // The empty page clamps the top row to 0 and has no row to anchor on, so the next SetPage stays
  // at 0. It also takes down a picture on show.
  View->SetPage({});  // the new way starts at its top
  View->SetPage(Makers[Shown](Text));
  if (Frame) Frame->DrawView();
}

std::string TPreviewWindow::GetTitle(int maxSize) const {
  std::string title = View ? View->Page().Title : std::string();
  if (maxSize >= 0 && static_cast<int>(title.size()) > maxSize)
    title.resize(static_cast<std::size_t>(maxSize));
  return title;
}

void TPreviewWindow::CloseOrEnd() {
  // A modal window only ends its loop here, as RunPreview still owns it.
  if (GetState(tv::sfModal))
    EndModal(tv::cmCancel);
  else
    Close();  // may destroy this
}

void TPreviewWindow::HandleEvent(tv::TEvent& event) {
  if (event.What == tv::evKeyDown) {
    const std::uint16_t key = event.KeyDown.KeyCode;
    if (key == tv::kbEsc || key == tv::kbF9) {
      // The event is cleared first because CloseOrEnd may destroy the window; no member may be
      // used after it.
      ClearEvent(event);
      CloseOrEnd();
      return;
    }
    if (key == tv::kbTab) {
      ClearEvent(event);
      ShowNextMaker();
      return;
    }
  }
  if (event.What == tv::evCommand && event.Message.Command == tv::cmCancel) {
    ClearEvent(event);
    CloseOrEnd();
    return;
  }
  tv::TWindow::HandleEvent(event);
}

std::vector<TPreviewMaker> PreviewMakers(tv::TProgram* pictures) {
  // The order here is the order Tab follows, and the first maker is the one shown on opening.
  std::vector<TPreviewMaker> makers = {[](std::string_view text) { return BbsPreview(text); }};
  if (!IsOn(Config.RipEnabled)) return makers;
  makers.push_back([](std::string_view text) { return RipTextPreview(text); });
  if (pictures && pictures->DrawsPictures())
    makers.push_back([](std::string_view text) { return RipPicturePreview(text); });
  return makers;
}

void RunPreview(tv::TProgram& program, std::string text) {
  if (!program.DeskTop) return;
  auto window = std::make_unique<TPreviewWindow>(program.DeskTop->GetExtent(),
                                                 PreviewMakers(&program), std::move(text));
  if (std::unique_ptr<TPreviewWindow> valid = program.ValidView(std::move(window))) {
    // ExecView gets a plain pointer; `valid` keeps the window until the picture has been taken
    // down.
    program.DeskTop->ExecView(valid.get());
    // However it ended, a picture goes with it.
    program.ShowPicture({}, {});
  }
}

}  // namespace brevium
