// The HTML page and the other boards' files of any display file: no crash,
// no overrun; the page holds one <pre> more than dividers, and no screen
// row is wider than 80 cells.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "html_export.h"
#include "pcboard_export.h"
#include "pipe_export.h"
#include "screen_pages.h"
#include "synchronet_export.h"

namespace {

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

void Fail(const char* why) {
  std::fprintf(stderr, "%s\n", why);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses raw mode.
  const view::ExportInfo info{"NEWSLTR.BBS", (data[0] & 1) != 0};
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string html = view::HtmlFileOf(text, info);
  if (Count(html, "<pre>") != Count(html, "<hr>") + 1) Fail("pages and dividers do not match");
  for (const view::TScreenPage& page : view::ScreenPagesOf(text, info.Raw))
    for (const view::TScreenRow& row : page)
      if (row.size() > view::ScreenColumns) Fail("a screen row wider than 80 cells");
  view::PcboardFileOf(text, info);
  view::PipeFileOf(text, info);
  view::SynchronetFileOf(text, info);
  return 0;
}
