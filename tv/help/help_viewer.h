#pragma once
// THelpViewer: shows one help topic, its cross references highlighted, and
// follows them. Tab and Shift+Tab select the next and previous reference,
// Enter or a double click follows the selected one; the keys the scroll
// bars do not take, Home and End, and the wheel scroll.
#include <memory>
#include <vector>

#include "help_file.h"
#include "help_layout.h"
#include "scroller.h"

namespace tv {

class THelpViewer : public TScroller {
 public:
  // Shows `context` of `file`; the viewer owns the file.
  THelpViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
              std::unique_ptr<THelpFile> file, std::uint16_t context);

  // Columns the topics can be scrolled over.
  static constexpr int HorizontalRange = 78;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void ChangeBounds(const TRect& bounds) override;
  // Normal text, cross reference, selected cross reference: 6 to 8 of the window.
  const TPalette& GetPalette() const override;

  // Shows the topic of a context from the top, its first reference selected.
  void SwitchToTopic(std::uint16_t context);

  const THelpTopic& Topic() const { return CurrentTopic; }
  const std::vector<THelpLine>& Lines() const { return TopicLines; }
  int Selected() const { return SelectedRef; }  // index into the references, -1: none

 private:
  void LayOut();
  void SelectRef(int index);
  void FollowSelected();
  // The reference whose text lies under a cell of the view, or -1.
  int RefAt(TPoint local) const;
  int RefAtPosition(std::size_t position) const;  // a position of the topic's text
  // The line and column where a text position is shown.
  TPoint PlaceOf(std::size_t position) const;

  std::unique_ptr<THelpFile> File;
  THelpTopic CurrentTopic;
  std::string TopicText;
  std::vector<THelpLine> TopicLines;
  int SelectedRef = -1;
  int LaidOutWidth = -1;
};

}  // namespace tv
