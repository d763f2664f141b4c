/*
 * Shows one help topic as lines broken to the view's width and moves a selection among its cross
 * references. SwitchToTopic loads a topic and resets the selection and scroll position, then
 * LayOut builds the lines that Draw, PlaceOf and RefAt use to turn text positions into cells and
 * back. References are kept as text positions, so a new width changes the lines but not the
 * selection. FollowSelected pushes the place it leaves onto Visited, and GoBack pops it.
 */
#include "help_viewer.h"

#include <algorithm>

namespace tv {

namespace {
const TPalette ViewerPalette("\x06\x07\x08");
}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                         std::unique_ptr<THelpFile> file, std::uint16_t context)
    : TScroller(bounds, hScrollBar, vScrollBar), File(std::move(file)) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  SwitchToTopic(context);
}

const TPalette& THelpViewer::GetPalette() const { return ViewerPalette; }

void THelpViewer::SwitchToTopic(std::uint16_t context) {
  CurrentContext = context;
  CurrentTopic = File ? File->GetTopic(context) : THelpTopic{};
  TopicText = CurrentTopic.Text();
  SelectedRef = CurrentTopic.CrossRefs.empty() ? -1 : 0;
  Delta = {0, 0};
  // Without this, LayOut would return early at an unchanged width and keep the old topic's lines.
  LaidOutWidth = -1;
  LayOut();
}

void THelpViewer::LayOut() {
  if (LaidOutWidth == Size.X) return;
  LaidOutWidth = Size.X;
  TopicLines = LayOutTopic(CurrentTopic, Size.X);
  SetLimit(HorizontalRange, static_cast<int>(TopicLines.size()));
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
  TScroller::ChangeBounds(bounds);
  // LayOut compares with Size.X, so it has to follow the base class call that applies the new
  // bounds.
  LayOut();
}

// A CR lies in no line's Length and counts as the end of the line before it. With lines {0, 5} and
// {6, 4}, position 5 gives column 5 of row 0, and position 6 gives column 0 of row 1. Positions
// past the end fall on the last line.
TPoint THelpViewer::PlaceOf(std::size_t position) const {
  for (std::size_t i = 0; i < TopicLines.size(); ++i) {
    const THelpLine& line = TopicLines[i];
    const bool last = i + 1 == TopicLines.size();
    if (position >= line.Start &&
        (position < line.Start + line.Length || last || position < TopicLines[i + 1].Start))
      return {static_cast<int>(position - line.Start), static_cast<int>(i)};
  }
  return {0, 0};
}

int THelpViewer::RefAtPosition(std::size_t position) const {
  const auto& refs = CurrentTopic.CrossRefs;
  for (std::size_t i = 0; i < refs.size(); ++i) {
    // Offset counts from 1, text positions from 0: Offset 5 with Length 3 covers positions 4 to 6.
    const std::size_t start = std::size_t(refs[i].Offset - 1);
    if (position >= start && position < start + refs[i].Length) return static_cast<int>(i);
  }
  return -1;
}

int THelpViewer::RefAt(TPoint local) const {
  const int row = Delta.Y + local.Y;
  const int column = Delta.X + local.X;
  if (row < 0 || row >= static_cast<int>(TopicLines.size()) || column < 0) return -1;
  const THelpLine& line = TopicLines[std::size_t(row)];
  // Cells right of a line's end belong to no text, even when a reference goes on in the next line.
  if (std::size_t(column) >= line.Length) return -1;
  return RefAtPosition(line.Start + std::size_t(column));
}

void THelpViewer::SelectRef(int index) {
  const auto& refs = CurrentTopic.CrossRefs;
  if (index < 0 || index >= static_cast<int>(refs.size())) return;
  SelectedRef = index;
  const THelpCrossRef& ref = refs[std::size_t(index)];
  const TPoint at = PlaceOf(std::size_t(ref.Offset - 1));
  TPoint to = Delta;
  if (at.Y < Delta.Y) to.Y = at.Y;
  // Scrolls just far enough to put the reference on the bottom row: row 12 in a view 10 high gives
  // 12 - 10 + 1 = 3.
  if (at.Y >= Delta.Y + Size.Y) to.Y = at.Y - Size.Y + 1;
  if (at.X < Delta.X) to.X = at.X;
  // A reference wider than the view is shown from its start: at column 30, 25 long, in a view 20
  // wide, min(30, 35) is 30.
  if (at.X + ref.Length > Delta.X + Size.X) to.X = std::min(at.X, at.X + ref.Length - Size.X);
  ScrollTo(to.X, to.Y);
  DrawView();
}

void THelpViewer::FollowSelected() {
  if (SelectedRef < 0) return;
  if (Visited.size() == MaxVisits) Visited.erase(Visited.begin());
  // Saved before SwitchToTopic, which overwrites all three values.
  Visited.push_back({CurrentContext, Delta, SelectedRef});
  SwitchToTopic(CurrentTopic.CrossRefs[std::size_t(SelectedRef)].Ref);
  DrawView();
}

bool THelpViewer::GoBack() {
  if (Visited.empty()) return false;
  const TVisit visit = Visited.back();
  Visited.pop_back();
  SwitchToTopic(visit.Context);
  // SwitchToTopic has reset the selection and scroll position, so both are restored after it; an
  // index the topic does not have leaves the default selection.
  if (visit.SelectedRef < static_cast<int>(CurrentTopic.CrossRefs.size()))
    SelectedRef = visit.SelectedRef;
  ScrollTo(visit.Delta.X, visit.Delta.Y);
  DrawView();
  return true;
}

void THelpViewer::Draw() {
  LayOut();
  const std::uint8_t normal = MapColor(1);
  const std::uint8_t reference = MapColor(2);
  const std::uint8_t selected = MapColor(3);
  TDrawBuffer b(std::max(Size.X, 1));
  for (int y = 0; y < Size.Y; ++y) {
    b.MoveChar(0, ' ', normal, Size.X);
    const int row = Delta.Y + y;
    if (row < static_cast<int>(TopicLines.size())) {
      const THelpLine& line = TopicLines[std::size_t(row)];
      for (int x = 0; x < Size.X; ++x) {
        const std::size_t column = std::size_t(Delta.X + x);
        if (column >= line.Length) break;
        const std::size_t position = line.Start + column;
        std::uint8_t ch = static_cast<std::uint8_t>(TopicText[position]);
        // The wrapping looks for ' ' alone, so a hard blank is no break point; it becomes a blank
        // only here, on screen.
        if (ch == helpformat::HardBlank) ch = ' ';
        const int ref = RefAtPosition(position);
        const std::uint8_t attr = ref < 0 ? normal : ref == SelectedRef ? selected : reference;
        b.MoveChar(x, ch, attr, 1);
      }
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

void THelpViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  const int refs = static_cast<int>(CurrentTopic.CrossRefs.size());
  switch (event.What) {
    case evKeyDown:
      switch (event.KeyDown.KeyCode) {
        case kbTab:
          if (refs > 0) SelectRef((SelectedRef + 1) % refs);
          break;
        case kbShiftTab:
          // Adding refs keeps the remainder from going negative: with 3 references and the first
          // selected, (0 + 3 - 1) % 3 selects index 2.
          if (refs > 0) SelectRef((SelectedRef + refs - 1) % refs);
          break;
        case kbEnter: FollowSelected(); break;
        case kbAltF1: GoBack(); break;
        case kbHome: ScrollTo(0, 0); break;
        case kbEnd: ScrollTo(0, Limit.Y); break;
        // Other keys leave here uncleared, so other views can still use them.
        default: return;
      }
      ClearEvent(event);
      break;
    case evMouseDown: {
      const int ref = RefAt(MakeLocal(event.Mouse.Where));
      if (ref >= 0) {
        // Selecting comes first because FollowSelected goes by SelectedRef, not by the mouse
        // position.
        SelectRef(ref);
        if (event.Mouse.EventFlags & meDoubleClick) FollowSelected();
      }
      ClearEvent(event);
      break;
    }
    default: break;
  }
}

}  // namespace tv
