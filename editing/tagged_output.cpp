/*
 * Traces output back to the text it came from. A writer reads through the counting source, which
 * notes the number of each line read; the sink takes that note when it begins an output line, and
 * CallerRowsOf passes it on to the screen rows.
 */
#include "tagged_output.h"

#include <utility>

namespace brevium {

bool TCountingSource::ReadLine(std::string& line, std::size_t keep) {
  if (!Inner.ReadLine(line, keep)) return false;
  Fresh = Read++;
  return true;
}

int TCountingSource::TakeFresh() {
  const int fresh = Fresh;
  Fresh = -1;
  return fresh;
}

void TTaggedSink::Write(std::string_view bytes) {
  // Taking the number also clears it: when one text line yields three output lines, the first gets
  // its number and the others -1.
  if (Current.Bytes.empty()) Current.TextLine = Source.TakeFresh();
  Current.Bytes += bytes;
  if (Current.Bytes.ends_with("\r\n")) Lines.push_back(std::exchange(Current, {{}, -1}));
}

std::vector<TTaggedLine> TTaggedSink::TakeLines() {
  if (!Current.Bytes.empty()) Lines.push_back(std::exchange(Current, {{}, -1}));
  return std::move(Lines);
}

std::vector<TPreviewRow> CallerRowsOf(const std::vector<TTaggedLine>& lines) {
  view::TCallerScreen screen;
  std::vector<int> tags;  // of each row begun
  auto tagUpTo = [&](std::size_t rows, int tag) {
    while (tags.size() < rows) tags.push_back(tag);
  };
  for (const TTaggedLine& line : lines) {
    screen.Feed(line.Bytes);
    // Rows above the cursor that have no tag yet belong to the line just fed, so a line that fills
    // two rows tags both.
    tagUpTo(screen.CursorRow(), line.TextLine);
  }
  screen.Finish();
  std::vector<TPreviewRow> rows;
  rows.reserve(screen.Rows().size());
  for (const view::TCallerRow& row : screen.Rows()) {
    tagUpTo(rows.size() + 1, -1);
    rows.push_back({row, tags[rows.size()]});
  }
  return rows;
}

}  // namespace brevium
