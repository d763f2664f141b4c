// view_screen_dump [--raw] FILE: the screen the decoder lays out for a
// display file, as JSON on standard output, for the test that compares it
// with what a browser shows of the HTML page: a list of pages, each a list
// of rows, each row its cells as code page 437 byte, PC attribute, byte,
// attribute ...
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "screen_pages.h"

int main(int argc, char** argv) {
  const bool raw = argc == 3 && std::string_view(argv[1]) == "--raw";
  if (argc != (raw ? 3 : 2)) {
    std::fputs("usage: view_screen_dump [--raw] FILE\n", stderr);
    return 2;
  }
  std::ifstream in(argv[argc - 1], std::ios::binary);
  if (!in) {
    std::fputs("view_screen_dump: cannot read the file\n", stderr);
    return 1;
  }
  const std::string text(std::istreambuf_iterator<char>(in), {});
  std::string json = "[";
  const char* pageSep = "";
  for (const view::TScreenPage& page : view::ScreenPagesOf(text, raw)) {
    json += pageSep;
    json += '[';
    const char* rowSep = "";
    for (const view::TScreenRow& row : page) {
      json += rowSep;
      json += '[';
      const char* cellSep = "";
      for (const view::TCell& cell : row) {
        json += cellSep + std::to_string(cell.Char) + ',' + std::to_string(cell.Attribute);
        cellSep = ",";
      }
      json += ']';
      rowSep = ",";
    }
    json += ']';
    pageSep = ",";
  }
  json += "]\n";
  std::fwrite(json.data(), 1, json.size(), stdout);
  return 0;
}
