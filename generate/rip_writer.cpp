#include "rip_writer.h"

#include <string>

#include "bbs_writer.h"
#include "rip_screens.h"
#include "text_routines.h"

namespace brevium {
namespace {

// Characters of escaped text on the first physical line of a broken
// command, before the joining "\": 3 + 2 + 2 + 71 + 1 = 79 columns.
constexpr std::size_t FirstLineText = 71;

bool NeedsEscape(char c) { return c == '!' || c == '|' || c == '\\'; }

std::string Escaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + 8);
  for (char c : text) {
    if (NeedsEscape(c)) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

// True when an escape pair begins at `index` (0-based) of escaped text:
// pairs are found from the start, as the terminal reads them.
bool PairStartsAt(std::string_view escaped, std::size_t index) {
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    const bool pair = escaped[i] == '\\' && i + 1 < escaped.size();
    if (i == index) return pair;
    if (pair) ++i;
    if (i >= index) return false;
  }
  return false;
}

// The text lines of styles 2 and 3, paged.
struct PagedLayout {
  unsigned FirstY;
  unsigned Step;
  int LinesPerPage;
  void (*FirstPageHeader)(LineSink&, const TNewsConfig&);
  void (*NextPageHeader)(LineSink&);
};

void WritePaged(const PagedLayout& layout, LineSource& input, LineSink& output,
                const TNewsConfig& settings) {
  layout.FirstPageHeader(output, settings);
  unsigned y = layout.FirstY;
  int counter = 1;
  std::string text;
  while (ReadNewsletterLine(input, text)) {
    WriteRipText(output, "0K", y, text);
    y += layout.Step;
    ++counter;
    if (counter > layout.LinesPerPage) {
      output.WriteLine("!|@0008@PAUSE@");
      counter = 1;
      y = layout.FirstY;
      layout.NextPageHeader(output);
    }
  }
  output.WriteLine("!|@0008@PAUSE@");
  output.WriteLine("!|w0000270Z10|g010A|#|#|#");
  output.WriteLine("");
  output.WriteLine("@07@@CLS@");
  output.WriteLine("");
}

}  // namespace

void WriteRipText(LineSink& output, std::string_view x, unsigned y, std::string_view text) {
  const std::string escaped = Escaped(text);
  std::string command = "!|@" + std::string(x) + MegaNum2(y);

  // A text of 73 characters whose last two form a pair stays whole.
  const bool breaks = escaped.size() > 72 && !(escaped.size() == 73 && PairStartsAt(escaped, 71));
  output.Write(command);
  if (!breaks) {
    output.WriteLine(escaped);
    return;
  }
  std::size_t cut = FirstLineText;
  if (PairStartsAt(escaped, cut - 1)) --cut;
  const std::string_view view = escaped;
  output.Write(view.substr(0, cut));
  output.WriteLine("\\");
  output.WriteLine(view.substr(cut));
}

void WriteRipNewsletter(std::uint16_t style, LineSource& input, LineSink& output,
                        const TNewsConfig& settings) {
  switch (style) {
    case 1:
      WriteStandardScreen(output);
      WriteBbsNewsletter(settings.BbsStyle, input, output, settings);
      break;
    case 2:
      WritePaged({77, 11, 18, WriteWindowsFirstHeader, WriteWindowsNextHeader}, input, output,
                 settings);
      break;
    case 3:
      WritePaged({26, 20, 13, WritePaperFirstHeader, WritePaperNextHeader}, input, output,
                 settings);
      break;
    default: break;
  }
}

}  // namespace brevium
