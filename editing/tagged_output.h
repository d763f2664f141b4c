#pragma once
// A writer's output line by line, each line with the line of the text it
// was written for, so that a preview can tell which rows show which line.
#include <string>
#include <string_view>
#include <vector>

#include "caller_screen.h"
#include "line_stream.h"
#include "newsletter_preview.h"

namespace brevium {

// Notes the line of the text the writer has just read.
class TCountingSource : public LineSource {
 public:
  explicit TCountingSource(LineSource& inner) : Inner(inner) {}
  bool ReadLine(std::string& line, std::size_t keep) override;
  // The line read since the last call, or -1.
  int TakeFresh();

 private:
  LineSource& Inner;
  int Read = 0;
  int Fresh = -1;
};

struct TTaggedLine {
  std::string Bytes;  // with its CR LF
  int TextLine;       // the text line read just before it was begun, or -1
};

// The first output line begun after a line was read is that line's.
class TTaggedSink : public LineSink {
 public:
  explicit TTaggedSink(TCountingSource& source) : Source(source) {}
  void Write(std::string_view bytes) override;
  // The lines written, a last one without line end included.
  std::vector<TTaggedLine> TakeLines();

 private:
  TCountingSource& Source;
  std::vector<TTaggedLine> Lines;
  TTaggedLine Current{{}, -1};
};

// The rows a caller's screen shows for the lines, each row tagged with
// its line's text line.
std::vector<TPreviewRow> CallerRowsOf(const std::vector<TTaggedLine>& lines);

}  // namespace brevium
