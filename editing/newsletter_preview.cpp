/*
 * Runs the newsletter writer over text held in memory and turns the lines it emits into a titled
 * page of preview rows.
 */
#include "newsletter_preview.h"

#include <array>

#include "bbs_writer.h"
#include "memory_text_source.h"
#include "safe_settings.h"
#include "tagged_output.h"

namespace brevium {
namespace {

// The styles as the style dialog names them, without its column padding.
constexpr std::array<std::string_view, 7> BbsStyleNames = {
    "Single-Line (Bordered)",
    "Double-Line (Bordered)",
    "Double Horiz. / Single Vert. (side)",
    "Single Horiz. / Double Vert. (side)",
    "Single-Line Top & Bottom",
    "Double-Line Top & Bottom",
    "Computer Paper Look-alike",
};

}  // namespace

std::string BbsStyleTitle(std::uint16_t style) {
  // The result has to lie in 1 to 7, since one less indexes the seven names: style 7 reads entry
  // 6.
  const std::uint16_t shown = ValidBbsStyle(style);
  return "style " + std::to_string(shown) + ": " + std::string(BbsStyleNames[shown - 1u]);
}

TPreviewPage BbsPreview(std::string_view text, const TNewsConfig& settings) {
  MemoryTextSource source(text);
  TCountingSource counting(source);
  // The sink holds the same counting source the writer reads from; handing the writer the plain
  // source would bypass it.
  TTaggedSink sink(counting);
  WriteBbsNewsletter(settings.BbsStyle, counting, sink, settings);
  return {"NEWSLTR.BBS, " + BbsStyleTitle(settings.BbsStyle), CallerRowsOf(sink.TakeLines()), {}};
}

}  // namespace brevium
