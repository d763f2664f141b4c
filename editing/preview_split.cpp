#include "preview_split.h"

#include <algorithm>

#include "edit_window.h"
#include "editor.h"
#include "preview_window.h"
#include "program.h"

namespace brevium {
namespace {

// The preview's share of the desktop: the lower half, and never so little
// that it shows no row or leaves the editor smaller than it may be.
int PaneTop(const tv::TRect& desk) {
  const int height = desk.B.Y - desk.A.Y;
  const int top = desk.A.Y + height / 2;
  return std::clamp(top, desk.A.Y + tv::TEditWindow::MinEditWinSize.Y, desk.B.Y - 3);
}

}  // namespace

TPreviewSplit::TPreviewSplit(tv::TProgram& program, tv::TWindow& editWindow, tv::TEditor& editor)
    : Program(program),
      EditWindow(editWindow),
      Editor(editor),
      Timer(program, [this] { Refresh(); }) {}

TPreviewSplit::~TPreviewSplit() {
  Editor.OnTextChanged = nullptr;
  if (!Pane) return;
  Pane->OnGone = nullptr;
  // While the desktop itself goes, it destroys the preview in its turn.
  if (tv::TGroup* desk = Pane->Owner) desk->Delete(Pane);
}

void TPreviewSplit::Toggle() {
  if (Pane)
    Close();
  else
    Open();
}

void TPreviewSplit::Open() {
  if (!Program.DeskTop || !EditWindow.Owner) return;
  const tv::TRect desk = Program.DeskTop->GetExtent();
  const int top = PaneTop(desk);
  if (top >= desk.B.Y - 2) return;  // no room for a preview
  auto pane = std::make_unique<TPreviewWindow>(tv::TRect(desk.A.X, top, desk.B.X, desk.B.Y),
                                               PreviewMakers(), Editor.GetText());
  // The keys stay with the editor; the wheel still scrolls the preview.
  pane->Options &= static_cast<std::uint16_t>(~(tv::ofSelectable | tv::ofTopSelect));
  pane->Flags = 0;
  pane->KeyHint = "Ctrl+F9: one window";
  pane = Program.ValidView(std::move(pane));
  if (!pane) return;
  EditWindow.Locate(tv::TRect(desk.A.X, desk.A.Y, desk.B.X, top));
  Pane = Program.DeskTop->Insert(std::move(pane));
  Pane->OnGone = [this] { PaneGone(); };
  Editor.OnTextChanged = [this] { Timer.Start(RestMs); };
  Editor.TrackCursor(false);
}

void TPreviewSplit::Close() {
  if (!Pane) return;
  TPreviewWindow* pane = Pane;
  PaneGone();
  pane->OnGone = nullptr;
  if (tv::TGroup* desk = pane->Owner) desk->Delete(pane);
}

// The editor takes back the preview's place, wherever a resize of the
// screen has put the two.
void TPreviewSplit::PaneGone() {
  tv::TRect whole = EditWindow.GetBounds();
  whole.Union(Pane->GetBounds());
  Pane = nullptr;
  Timer.Stop();
  Editor.OnTextChanged = nullptr;
  if (EditWindow.Owner) EditWindow.Locate(whole);
}

void TPreviewSplit::Refresh() {
  if (Pane) Pane->Refresh(Editor.GetText());
}

}  // namespace brevium
